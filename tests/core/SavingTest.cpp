/*
 * Tests saving and loading from the live record to the bytes on disk and back. A test changes
 * pd(), calls SaveGameData, kills the game and starts it again, so that what pd() then holds comes
 * from the file; other tests put a prepared file in place before the start. Disk faults are
 * brought in through SaveFile::systemCalls, a table of replaceable file operations that outlives
 * any one test. Bad files must be set aside under a numbered name, while files that cannot be read
 * or moved must stop the game and stay as they are.
 */
#include "core/Gfun.h"
#include "core/RecordLimits.h"
#include "core/SaveFiles.h"
#include "core/save/DataBank.h"
#include "core/save/PdFields.h"
#include "core/save/SaveFile.h"
#include "support/Actions.h"
#include "support/FullLogs.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::DateTime;
using testing::HasSubstr;

class Saving : public testing::Test
{
protected:
    // The table is static, so a fault left in it would reach the next test. This body runs before
    // `game` is destroyed, so the game also shuts down with the plain calls.
    ~Saving() override { SaveFile::systemCalls = {}; }

    static Pd& pd() { return Gfun::Ins().pd; }

    // With no save on disk this ends in a new game.
    void RestartWithoutSaving()
    {
        game.Kill();
        game.Start();
        game.WaitForFade();
    }

    /// Runs `fault` in place of the file operation with that number, and counts the operations in `calls`.
    void BreakFileOperation(int number, const std::function<void()>& fault)
    {
        calls = 0;
        // Starting from a fresh table keeps a second call from wrapping the wrappers of the first.
        auto& system = SaveFile::systemCalls = {};
        system.write = [](int file, const void* bytes, size_t count) {
            return ::write(file, bytes, std::min<size_t>(count, 100'000)); // short writes, to fail half-way
        };
        // Replaces an operation by one that counts itself and then calls the copy kept in `real`.
        // All wrappers share `calls`, so the numbers run across the different operations in the
        // order the save makes them. With number 2, operations 0 and 1 go through, the third runs
        // `fault` and returns -1, and later ones go through again. The short write must be
        // installed before this, or it would replace the counting one.
        const auto wrap = [&](auto& call) {
            call = [=, this, real = call](auto... arguments) -> decltype(call(arguments...)) {
                if (calls++ != number)
                    return real(arguments...);
                fault();
                return -1;
            };
        };
        wrap(system.open), wrap(system.makeTemporary), wrap(system.write), wrap(system.fsync), wrap(system.close),
            wrap(system.rename);
        renameNumber = -1;
        // Wraps the counting rename once more and reads `calls` before that raises it, so
        // renameNumber is the very number that the rename compares with `number`.
        system.rename = [this, inner = system.rename](const char* from, const char* to) {
            renameNumber = calls;
            return inner(from, to);
        };
    }

    /// The names in the save's folder.
    std::set<std::string> Beside() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(game.SaveFile().parent_path()))
            names.insert(entry.path().filename());
        return names;
    }

    /// Writes the live record as it stands, past the game's own check, as only another program would.
    static void SaveUnchecked()
    {
        // Store keeps a reference to the record instead of a copy, as TheStoreKeepsRecordsByKey
        // shows, so the key is removed again once the file is written.
        DataBank& bank = DataBank::Open();
        bank.Store("Pd", pd());
        bank.Save("Pd");
        bank.Remove("Pd");
    }

    // Starts the game from bytes that it must refuse, and checks that they were moved aside
    // unchanged, that the player and the log were told, and that a new game began. Callers put exp
    // 7 into their records, so that exp 0 here proves that nothing of the record was taken.
    void ExpectSetAside(const std::string& bytes)
    {
        StartFromFile(game, bytes);
        // Files set aside earlier in the same test stay where they are, so the third call expects
        // the ending 3.
        const std::string aside = game.SaveFile().string() + ".unreadable-" + std::to_string(++setAsideCount);
        EXPECT_TRUE(ReadFile(aside) == bytes);
        EXPECT_FALSE(exists(game.SaveFile()));
        EXPECT_TRUE(game.Shows(aside));
        // Taking the errors out leaves the log empty for the next call and for later checks that
        // it is empty.
        EXPECT_THAT(std::exchange(game.log.errors, {}), testing::Contains(HasSubstr("cannot be read")));
        EXPECT_EQ(pd().KelpoStatus.exp, 0);
        EXPECT_EQ(pd().soubiItemData[SlotMaeashi].id, ItemSkinClaws);
        // The notice covers the start button until it is closed.
        game.Tap("SheetAction1");
        EXPECT_TRUE(game.CanTap("StartButton"));
    }

    Game game;
    // Also the number that the next operation will get.
    int calls = 0;
    int renameNumber = -1; ///< of the operation that put the new file in place, once it was reached
    int setAsideCount = 0;
};

/// Once a generous time has passed, reads from the pipe until it is destroyed: a save that opened the pipe would wait
/// for a reader for ever, and so goes on, and the test fails instead of hanging.
class PipeReader
{
public:
    // The thread gets its own copy of the path, as the caller's may be gone before it is used.
    explicit PipeReader(const std::filesystem::path& pipe) : thread([this, pipe] { Read(pipe); }) {}
    // The thread holds `this`, so a copy would have no claim to it.
    PipeReader(const PipeReader&) = delete;
    ~PipeReader()
    {
        {
            // Setting the flag under the mutex keeps the change from falling between the thread's
            // look at it and its going to sleep, where the notification would be lost and the join
            // would take the full 30 seconds. The inner block frees the mutex before the join, as
            // the thread needs it to wake.
            const std::lock_guard lock(mutex);
            isDone = true;
        }
        woken.notify_one();
        thread.join();
    }

private:
    void Read(const std::filesystem::path& pipe)
    {
        std::unique_lock lock(mutex);
        // True means that the save finished in time, so the pipe is never opened.
        if (woken.wait_for(lock, 30s, [this] { return isDone.load(); }))
            return;
        lock.unlock();
        // Without O_NONBLOCK, opening would wait for a writer and reading for data, and the loop
        // could not notice isDone.
        const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        char bytes[1 << 16];
        while (!isDone)
            if (read(reader, bytes, sizeof bytes) <= 0)
                std::this_thread::sleep_for(1ms);
        close(reader);
    }

    std::mutex mutex;
    std::condition_variable woken;
    // Atomic because the reading loop looks at it without the mutex.
    std::atomic<bool> isDone = false;
    // Must stay the last member: the thread starts as soon as it is constructed and uses the three
    // members above.
    std::thread thread;
};

// The added 16 makes zlib read and write the gzip wrapper in place of its own.
constexpr int GzipWindow = 16 + MAX_WBITS;

std::string Gunzip(std::string packed)
{
    // 64 MiB, to hold all of the text, since inflate is called just once; a longer text would fail
    // the Z_STREAM_END check.
    std::string text(64 << 20, '\0');
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(packed.data()),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = reinterpret_cast<Bytef*>(text.data()),
                    .avail_out = static_cast<uInt>(text.size())};
    inflateInit2(&stream, GzipWindow);
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    // Nothing may follow the end of the gzip data.
    EXPECT_EQ(stream.avail_in, 0u);
    text.resize(stream.total_out);
    inflateEnd(&stream);
    return text;
}

// With every optional part of the header.
std::string Gzip(std::string text, int level)
{
    // Level 0 stores the text without shrinking it, so the header and the block marks need room
    // beyond its size.
    std::string packed(text.size() + 1024, '\0');
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(text.data()),
                    .avail_in = static_cast<uInt>(text.size()),
                    .next_out = reinterpret_cast<Bytef*>(packed.data()),
                    .avail_out = static_cast<uInt>(packed.size())};
    Bytef name[] = "Pd.json";
    Bytef extra[] = {'K', 'Q', 1, 0, 7};
    // zlib keeps a pointer to this header and reads it during deflate, so it and the arrays it
    // points to must live until then.
    gz_header header{.time = 1, .extra = extra, .extra_len = sizeof extra, .name = name, .comment = name, .hcrc = 1};
    deflateInit2(&stream, level, Z_DEFLATED, GzipWindow, 8, Z_DEFAULT_STRATEGY);
    deflateSetHeader(&stream, &header);
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

TEST_F(Saving, TheWholeRecordComesBack)
{
    FillLogs(120);
    Gfun::Ins().GetItemAtItemId(ItemWindCap, 12);
    pd().gameSwitch[SwAllTakara] = SwitchOn;
    pd().boukenKiroku[StaircaseOfLight].getTakara[10].fGet = true;
    pd().TalkWait = TalkWaitFast;
    pd().EndTime = game.clock.now + 90min;
    // Play time is saved in whole minutes, so the 59 seconds are expected to be lost.
    pd().kirokuPlayTimeSpan = 59min + 59s;
    // Only the text is set here; loading has to derive rirekiStartTime from it.
    pd().strRirekiStartTime[LogEntryCount] = "2024/03/04 05:06:07";
    Gfun::Ins().SaveGameData();
    const Pd saved = pd();

    RestartWithoutSaving();
    EXPECT_TRUE(pd().ToString() == saved.ToString());
    EXPECT_TRUE(pd().arrayBD == saved.arrayBD);
    // The start time was never set, and must come back as the empty DateTime and not as a failed
    // load.
    EXPECT_EQ(pd().strStartTime, "0001/01/01 00:00:00");
    EXPECT_EQ(pd().StartTime, DateTime());
    // Compared as text, because the saved form goes no finer than seconds.
    EXPECT_EQ(pd().EndTime.ToString(), saved.EndTime.ToString());
    EXPECT_EQ(pd().rirekiStartTime[LogEntryCount].ToString(), "2024/03/04 05:06:07");
    EXPECT_EQ(pd().kirokuPlayTimeSpan, 59min);
}

TEST_F(Saving, OtherToolsReadAndWriteTheFile)
{
    Gfun::Ins().SaveGameData();
    // Unpacks with zlib directly, so that a mistake shared by both halves of Compressor cannot
    // hide.
    const std::string json = Gunzip(Cryptor::Decrypt(ReadFile(game.SaveFile())));
    EXPECT_TRUE("Pd " + json == pd().ToString());
    EXPECT_TRUE(json.starts_with(R"({"useLanguage":"en","NowPhase":"StartPhase","gameSwitch":[0,0,)"));
    EXPECT_TRUE(json.ends_with(R"(0,0],"isShowTrueEnding":false,"isShowMuzuiTrueEnding":false})"));
    int rows = 0;
    // Searching from one past the last hit finds each row once. Beginning at 1 misses none, as the
    // text was just seen to open with another member.
    for (size_t at = 0; (at = json.find(R"({"dnum":)", at + 1)) != std::string::npos;)
        ++rows;
    EXPECT_EQ(rows, 21'000);

    // Level 0 stores the text as it is and 9 packs it hardest. The unknown member is skipped, and
    // members that are left out keep the values of a new game, such as maxHP 50.
    for (const int level : {0, 9}) {
        StartFromFile(game, Cryptor::Encrypt(Gzip(R"({ "fleas": [1], "KelpoStatus": { "exp": 7 } })", level)));
        EXPECT_EQ(pd().KelpoStatus.exp, 7);
        EXPECT_EQ(pd().KelpoStatus.maxHP, 50);
        EXPECT_EQ(pd().boukenKiroku[Cave].getTakara[7].itemId, ItemRaggedPuzzle);
    }

    // as some editors write it
    StartFromJson(game, "\xEF\xBB\xBF{\"KelpoStatus\":{\"exp\":8}}");
    EXPECT_EQ(pd().KelpoStatus.exp, 8);
    // The byte-order mark before the text must be skipped without an error.
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST_F(Saving, EachFileOperationMayFail)
{
    std::set<int> outcomes;
    bool hasFailed = true;
    // Fails operation 0, then 1 and so on, until a save ends before it reaches the number. If a
    // save took 9 operations, 0 to 8 would each fail once and round 9 would be the undisturbed one
    // that ends the loop.
    for (int number = 0; hasFailed; ++number) {
        SCOPED_TRACE(number);
        StartFromJson(game, R"({"nowBoukenKillNum":1})");
        pd().nowBoukenKillNum = 2;
        BreakFileOperation(number, [] { errno = ENOSPC; });
        Gfun::Ins().SaveGameData();
        game.Step();
        hasFailed = number < calls;
        // Once the new file is in place, the save is made, whatever fails after.
        const bool isLost = hasFailed && (renameNumber < 0 || number <= renameNumber);
        EXPECT_EQ(game.Shows("could not be saved"), isLost);
        EXPECT_EQ(std::exchange(game.log.errors, {}).size(), hasFailed ? 1u : 0u);
        // A failed save must also take its temporary file away.
        EXPECT_EQ(Beside(), std::set<std::string>{"Pd.dat"});

        RestartWithoutSaving();
        EXPECT_EQ(pd().nowBoukenKillNum, isLost ? 1 : 2);
        outcomes.insert(pd().nowBoukenKillNum);
    }
    // Proves that the loop met both a lost save and a made one, so the checks above did not all
    // take the same branch.
    EXPECT_EQ(outcomes, (std::set{1, 2}));
}

TEST_F(Saving, AKillAtAnyMomentLeavesTheOldGameOrTheNew)
{
    StartFromJson(game, R"({"nowBoukenKillNum":1})");
    // Any value but 0 lets the loop begin; a child that saves without being killed sets it to 0
    // and ends it.
    int status = 1;
    for (int number = 0; status != 0; ++number) {
        // Raised before the fork, so that the child saves the new number while the file still
        // holds `before`.
        const int before = pd().nowBoukenKillNum++;
        if (fork() == 0) {
            BreakFileOperation(number, [] { raise(SIGKILL); });
            Gfun::Ins().SaveGameData();
            // Leaves without running destructors, which would otherwise close the parent's game a
            // second time from the child.
            _exit(0);
        }
        wait(&status);
        // as if the game started again an hour later, when what the kill left is stale
        for (const auto& entry : std::filesystem::directory_iterator(game.SaveFile().parent_path()))
            SetLastChange(entry.path(), std::time(nullptr) - 3600);
        RestartWithoutSaving();
        ASSERT_THAT(pd().nowBoukenKillNum, testing::AnyOf(before, before + 1)) << number;
        // Any other end of the child, such as a crash, is a failure and not a kill that was asked
        // for.
        ASSERT_TRUE(status == 0 || WTERMSIG(status) == SIGKILL);
    }
    EXPECT_GT(pd().nowBoukenKillNum, 1);
    // The last child saves undisturbed and clears away the files of the killed ones, which were
    // made an hour old above.
    EXPECT_EQ(Beside(), std::set<std::string>{"Pd.dat"}) << "what the kills left";
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST_F(Saving, AFailingDiskIsToldOnceAndPlayGoesOn)
{
    game.WaitForFade();
    // The comma sets errno first and then returns -1, as a failing system call does.
    SaveFile::systemCalls.write = [](int, const void*, size_t) { return errno = ENOSPC, -1; };
    Gfun::Ins().SaveGameData();
    Gfun::Ins().SaveGameData();
    // A single tap must do, although two saves failed; the step gives a second message the chance
    // to appear. Both failures are still logged.
    game.Tap("SheetAction1");
    game.Step();
    EXPECT_TRUE(game.CanTap("StartButton"));
    EXPECT_EQ(game.log.errors.size(), 2u);
}

// Another user might put these in a folder that others may write to.
TEST_F(Saving, WhatStandsBesideTheSaveIsNeitherOpenedNorRemoved)
{
    namespace fs = std::filesystem;
    const fs::path folder = game.SaveFile().parent_path();
    const fs::path elsewhere = game.directory.path / "elsewhere";
    // The two links lead to `elsewhere`, so a save that wrote through either name would change the
    // words in it.
    const std::pair<const char*, std::function<void(const fs::path&)>> planted[] = {
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a second name of another file", [&](const fs::path& at) { fs::create_hard_link(elsewhere, at); }},
        {"a link to another file", [&](const fs::path& at) { fs::create_symlink(elsewhere, at); }},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
    };
    const std::time_t now = std::time(nullptr);
    const std::time_t hourAgo = now - 3600;
    // Every round saves a different number, so the reload at its end shows that this round's save
    // was written.
    int mark = 0;
    // where the temporary file always was, and a name such as it has now
    for (const std::string name : {"Pd.dat.tmp", ".Pd.dat-Kelpo1"}) {
        for (const auto& [what, plant] : planted) {
            SCOPED_TRACE(what + (" at " + name));
            fs::remove_all(folder);
            fs::create_directories(folder);
            WriteFile(elsewhere, "someone's own words");
            plant(folder / name);
            SetLastChange(folder / name, hourAgo); // as old as any leftover that goes
            // symlink_status looks at the link itself, where status would follow it to the target.
            const fs::file_type type = fs::symlink_status(folder / name).type();
            pd().nowBoukenKillNum = ++mark;
            {
                // The block ends the reader, and joins its thread, before anything is checked.
                std::optional<PipeReader> reader;
                if (type == fs::file_type::fifo)
                    reader.emplace(folder / name);
                Gfun::Ins().SaveGameData();
            }
            game.Step();

            EXPECT_FALSE(game.Shows("could not be saved"));
            EXPECT_THAT(std::exchange(game.log.errors, {}), testing::IsEmpty());
            EXPECT_EQ(fs::symlink_status(folder / name).type(), type);
            EXPECT_TRUE(ReadFile(elsewhere) == "someone's own words");
            EXPECT_EQ(Beside(), (std::set<std::string>{name, "Pd.dat"}));
            // Guards against the planted thing itself having been renamed into the save's place.
            ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(game.SaveFile())));
            RestartWithoutSaving();
            EXPECT_EQ(pd().nowBoukenKillNum, mark);
        }
    }

    // What saves cut short have left goes with the next one once it is stale; nothing else does. Where there are no
    // locks, another copy of the game may be writing one that changed in the last minute.
    const std::pair<const char*, std::time_t> changes[] = {
        {"an hour ago", hourAgo}, {"just now", now}, {"a minute ahead", now + 60}};
    for (const auto& [when, time] : changes) {
        SCOPED_TRACE(when);
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::set<std::string> kept = {"Pd.dat"};
        // The last three names each miss the pattern of a leftover in one point: five characters
        // after the dash, no leading dot, or a character that is neither letter nor digit.
        for (const auto& [name, isLeftover] : {std::pair{"Pd.dat.tmp", true},
                                               {".Pd.dat-Kelpo1", true},
                                               {".Pd.dat-Kelpo", false},
                                               {"Pd.dat-Kelpo1", false},
                                               {".Pd.dat-Kelpo!", false}}) {
            WriteFile(folder / name, "half a save");
            SetLastChange(folder / name, time);
            // Pd.dat.tmp from an hour ago goes, but the same name changed just now or dated a
            // minute ahead stays, as do the names that miss the pattern at any age.
            if (!isLeftover || time != hourAgo)
                kept.insert(name);
        }
        // Giving a file to another user takes the superuser, so this part is left out otherwise.
        // The name fits a leftover, yet the file must stay at any age because of its owner.
        if (geteuid() == 0) {
            WriteFile(folder / ".Pd.dat-Other1", "another user's");
            ASSERT_EQ(chown((folder / ".Pd.dat-Other1").c_str(), 65534, 65534), 0);
            SetLastChange(folder / ".Pd.dat-Other1", time);
            kept.insert(".Pd.dat-Other1");
        }
        Gfun::Ins().SaveGameData();
        EXPECT_EQ(Beside(), kept);
    }
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST_F(Saving, ASaveIsMadeOnceItIsInPlaceThoughItsFolderCannotBeSynced)
{
    namespace fs = std::filesystem;
    const fs::path folder = game.SaveFile().parent_path();
    fs::create_directories(folder);
    pd().nowBoukenKillNum = 5;
    // Write and execute are enough to create and rename files in the folder.
    fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec); // so it cannot be opened to be synced
    {
        // Permissions do not hold back the superuser, so the save is made while `user` lives.
        const OrdinaryUser user;
        Gfun::Ins().SaveGameData();
    }
    // Given back before the restart, and so that the folder can be listed and deleted again.
    fs::permissions(folder, fs::perms::owner_all);
    game.Step();
    EXPECT_FALSE(game.Shows("could not be saved"));
    EXPECT_THAT(game.log.errors, testing::ElementsAre(HasSubstr("its folder cannot be synced")));
    RestartWithoutSaving();
    EXPECT_EQ(pd().nowBoukenKillNum, 5);
}

TEST_F(Saving, DamagedFilesAreSetAside)
{
    pd().KelpoStatus.exp = 7;
    Gfun::Ins().SaveGameData();
    const std::string good = ReadFile(game.SaveFile());
    std::string flipped = good;
    // One changed bit in the middle leaves length and beginning intact.
    flipped[good.size() / 2] ^= 4;
    // Valid JSON followed by more blanks than MaxInflatedBytes, so its size is the only ground for
    // refusing it. The loop still runs when `size` equals the limit, which takes the total past
    // it.
    const std::string bomb = Compressor::Compress([blanks = std::string(1 << 20, ' ')](const ByteSink& sink) {
        sink("{}");
        for (size_t size = 0; size <= Compressor::MaxInflatedBytes; size += blanks.size())
            sink(blanks);
    });

    // The truncated file is cut to about half and to whole 16-byte blocks, 1000 bytes becoming
    // 496, so that its length alone does not give it away.
    const std::pair<const char*, std::string> files[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 32 * 16)},
        {"flipped", flipped},
        {"another key", Cryptor::Encrypt(Cryptor::Decrypt(good), "another key", "KelpoQuestSaveIV")},
        {"no gzip", Cryptor::Encrypt("{}")},
        {"inflates without end", Cryptor::Encrypt(bomb)},
        {"a broken byte-order mark", EncodeSave("\xEF\xBB{}")},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        ExpectSetAside(bytes);
    }
}

TEST_F(Saving, RecordsThatWouldBeIndexedOutOfRangeAreSetAside)
{
    // Each fault takes one list, count, id or level just outside what the game can index, and
    // leaves the rest of the record good.
    const std::function<void(Pd&)> faults[] = {
        [](Pd& pd) { pd.arrayBD[20].boukenData.pop_back(); },
        [](Pd& pd) { pd.arrayID[SidDougu].haveItemData.clear(); },
        [](Pd& pd) { pd.boukenKiroku[Lighthouse].getTakara.pop_back(); },
        [](Pd& pd) { pd.haveItemNum[SidAtama] = MaxItemRows + 1; },
        [](Pd& pd) { pd.arrayID[SidNone].haveItemData[32].id = MaxItemId + 1; },
        [](Pd& pd) { pd.soubiItemData[SlotMaeashi].sid = SidNoItem; },
        [](Pd& pd) { pd.KelpoStatus.lv = 100; },
        [](Pd& pd) { pd.SelectDanjonNumber = 11; },
        [](Pd& pd) { pd.PrevMokuhyouKaisou[Cave] = 6; },
        [](Pd& pd) { pd.nowBoukenGetItemId[1] = -1; },
        [](Pd& pd) { pd.rirekiTurn[1] = MaxLogRows + 1; },
        [](Pd& pd) { pd.arrayBD[3].boukenData[5].showOnSw = SwitchTableSize; },
        [](Pd& pd) { pd.arrayBD[3].boukenData[5].soubiData.Dougu2.id = 255; },
    };
    for (const auto& fault : faults) {
        // The distance from the start of the array is the index of the fault, which names the
        // failing entry.
        SCOPED_TRACE(&fault - faults);
        // Set anew in each round, because ExpectSetAside ends in a new game; for the same reason
        // the faults do not add up.
        pd().KelpoStatus.exp = 7;
        fault(pd());
        SaveUnchecked();
        ExpectSetAside(ReadFile(game.SaveFile()));
    }
    // A fixed list may also come too short from the text itself.
    ExpectSetAside(EncodeSave(R"({"KelpoStatus":{"exp":7},"gameSwitch":[0,0,0]})"));
}

// Picking such an item for a synthesis indexed the equipment by its sid, or spent tools or materials for gear.
TEST_F(Saving, ItemsOutsideTheirCategoryAreSetAside)
{
    // Takes the real item with that id and changes only its sid, so that nothing but the category
    // is wrong.
    const auto item = [](int id, int sid) {
        Gdb::ItemData item = Gdb::Ins().itemData[id];
        item.sid = sid;
        return item;
    };
    // Covers a right item with a wrong sid, an item whose sid fits the list but whose id does not,
    // a row beyond the count, and the same faults in worn equipment, the quest's copy and the log.
    const std::function<void(Pd&)> faults[] = {
        [&](Pd& pd) { pd.arrayID[SidAtama].haveItemData[1] = item(ItemSkinCap, SidKichouhin); },
        [&](Pd& pd) { pd.arrayID[SidAtama].haveItemData[1] = item(ItemSkinCap, SidDougu); },
        [&](Pd& pd) { pd.arrayID[SidAtama].haveItemData[1] = item(ItemKariKari, SidAtama); },
        [&](Pd& pd) { pd.arrayID[SidAtama].haveItemData[ItemListSize - 1].sid = SidZairyo; },
        [&](Pd& pd) { pd.soubiItemData[SlotAtama] = item(ItemSkinCap, SidKichouhin); },
        [&](Pd& pd) { pd.soubiItemData[SlotDougu2] = item(ItemSkinCap, SidAtama); },
        [&](Pd& pd) { pd.tmpSoubiData.Karada = item(ItemSkinPoncho, SidZairyo); },
        [&](Pd& pd) { pd.arrayBD[3].boukenData[5].soubiData.Maeashi = item(ItemSkinCap, SidMaeashi); },
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(&fault - faults);
        pd().KelpoStatus.exp = 7;
        // Makes row 1 count as held, so that a fault there is in use.
        pd().haveItemNum[SidAtama] = 1;
        fault(pd());
        SaveUnchecked();
        ExpectSetAside(ReadFile(game.SaveFile()));
    }
}

TEST_F(Saving, NumbersThatWouldOverflowTheGamesSumsAreSetAside)
{
    // 2147483647 is the largest int. It can be read without trouble, but adding 1 to it would
    // overflow, so the limits must refuse it before the game starts adding.
    for (const char* json : {R"({"KelpoStatus":{"exp":7},"soubiItemData":[{},{"atk":2147483647},{},{},{},{},{}]})",
                             R"({"KelpoStatus":{"exp":7},"tmpKelpoStatus":{"maxHP":2147483647,"hoseiMaxHP":1}})",
                             R"({"KelpoStatus":{"exp":7},"onboroPlayCount":2147483647})"})
        ExpectSetAside(EncodeSave(json));
}

// The check of loading holds the working copy of a quest under way or back to the cat's own limits, as the return
// makes it the cat. An idle game's copy was never written, as in every new game's save.
TEST_F(Saving, AQuestsWorkingCopyIsCheckedAsTheCatOnceItIsInUse)
{
    for (const char* json : {R"({"KelpoStatus":{"exp":7},"fBoukenchu":true,"tmpKelpoStatus":{"lv":0}})",
                             R"({"KelpoStatus":{"exp":7},"fBoukenBack":true,"tmpKelpoStatus":{"lv":0}})"})
        ExpectSetAside(EncodeSave(json));
    // The same level 0 is accepted when neither quest flag is set.
    StartFromJson(game, R"({"KelpoStatus":{"exp":7},"tmpKelpoStatus":{"lv":0}})");
    EXPECT_EQ(pd().KelpoStatus.exp, 7);
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

// Counts that a save holds at the largest value that loading takes stay there, and the next start takes them again.
TEST_F(Saving, CountsStopAtTheLimitsOfLoading)
{
    using RecordLimits::LargestCount;
    game.EnterHome();
    pd().kirokuPlayTimeSpan = std::chrono::minutes(LargestCount);
    // One quest would raise these counts further, so all of them start at the limit.
    for (Gdb::ArrayBoukenKiroku& records : pd().boukenKiroku)
        records.boukenNum = records.killNezumiNum = records.getTakaraNum = LargestCount;
    actions::ChooseDestination(game, Cave, 1);
    actions::Depart(game);
    actions::WelcomeBack(game);
    game.Restart();

    // A count past its limit would have made the start set the save aside under this name.
    EXPECT_FALSE(exists(game.SaveFile().concat(".unreadable-1")));
    EXPECT_EQ(pd().kirokuPlayTime, LargestCount);
    const Gdb::ArrayBoukenKiroku& cave = pd().boukenKiroku[Cave];
    EXPECT_TRUE(cave.boukenNum == LargestCount && cave.killNezumiNum == LargestCount &&
                cave.getTakaraNum == LargestCount);
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

// The last guard: whatever slipped into the record, a save that the next start would refuse is not written.
TEST_F(Saving, ARecordThatLoadingWouldRefuseIsNotSavedOverAGoodOne)
{
    game.EnterHome();
    pd().KelpoStatus.exp = 7;
    Gfun::Ins().SaveGameData();
    const std::string good = ReadFile(game.SaveFile());
    // Level 0 makes the record one that loading refuses; exp 8 tells it apart from the good save
    // with 7.
    pd().KelpoStatus.lv = 0;
    pd().KelpoStatus.exp = 8;
    Gfun::Ins().SaveGameData();
    game.Step();
    EXPECT_TRUE(game.Shows("could not be saved"));
    EXPECT_THAT(std::exchange(game.log.errors, {}), testing::ElementsAre(HasSubstr("lv is out of range: 0")));
    EXPECT_TRUE(ReadFile(game.SaveFile()) == good);
    // The refusal must not leave a temporary file either.
    EXPECT_EQ(Beside(), std::set<std::string>{"Pd.dat"});

    RestartWithoutSaving();
    EXPECT_EQ(pd().KelpoStatus.exp, 7);
    EXPECT_EQ(pd().KelpoStatus.lv, 1);
}

TEST_F(Saving, AFileThatCannotBeSetAsideStopsTheGameUntouched)
{
    // Setting a file aside takes a rename, so this leaves the bad file where it is.
    SaveFile::systemCalls.rename = [](const char*, const char*) { return errno = EACCES, -1; };
    StartFromFile(game, "not a save");
    // With working calls again, only the game's own refusal keeps the save below from replacing
    // the file.
    SaveFile::systemCalls = {};
    EXPECT_FALSE(game.CanTap("StartButton"));
    Gfun::Ins().SaveGameData();
    game.Tap("SheetAction1");
    EXPECT_EQ(game.Engine().ExitRequest(), EXIT_FAILURE);
    game.Close();
    EXPECT_EQ(ReadFile(game.SaveFile()), "not a save");
}

// Nothing says that such a file is damaged, so a new game must not be saved over it.
TEST_F(Saving, AFileThatTheDiskCannotReadStopsTheGameUntouched)
{
    const std::string good = EncodeSave(R"({"KelpoStatus":{"exp":7}})");
    const char* diskFailed = "The disk could not read the file";
    // The dangling link must not be taken for a missing save, which would start a new game.
    // Reading the superuser's way round permissions is replaced by a read that fails with the same
    // error.
    const std::tuple<const char*, std::function<void()>, const char*> faults[] = {
        {"a link to a disk that is away",
         [&] { std::filesystem::create_symlink("/nonexistent-disk/Pd.dat", game.SaveFile()); }, diskFailed},
        {"a failing read",
         [&] {
             WriteFile(game.SaveFile(), good);
             SaveFile::systemCalls.read = [](int, void*, size_t) { return errno = EIO, -1L; };
         },
         diskFailed},
        {"a file of another user",
         [&] {
             WriteFile(game.SaveFile(), good);
             std::filesystem::permissions(game.SaveFile(), std::filesystem::perms::none);
             // which the superuser may read all the same
             if (geteuid() == 0)
                 SaveFile::systemCalls.read = [](int, void*, size_t) { return errno = EACCES, -1L; };
         },
         "You do not have permission to open the file"},
    };
    for (const auto& [name, fault, message] : faults) {
        SCOPED_TRACE(name);
        game.Kill();
        std::filesystem::remove_all(game.SaveFile().parent_path());
        std::filesystem::create_directories(game.SaveFile().parent_path());
        fault();
        game.Start();
        game.WaitForFade();
        // Put back before SaveGameData, so that a save, if the game tried one, would succeed and
        // be noticed.
        SaveFile::systemCalls = {};
        EXPECT_TRUE(game.Shows(message));
        EXPECT_THAT(std::exchange(game.log.errors, {}), testing::Contains(HasSubstr("from the disk")));
        EXPECT_FALSE(game.CanTap("StartButton"));
        Gfun::Ins().SaveGameData();
        game.Tap("SheetAction1");
        EXPECT_EQ(game.Engine().ExitRequest(), EXIT_FAILURE);
        game.Close();
        // Just the planted entry: nothing was saved beside it and nothing set aside.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.SaveFile().parent_path()), {}), 1);
    }
    // The last fault took all permissions from the file, so it must be made readable before its
    // bytes can be compared.
    std::filesystem::permissions(game.SaveFile(), std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadFile(game.SaveFile()), good);
}

TEST_F(Saving, DatesInAnotherFormNeverFailTheLoad)
{
    StartFromJson(game, R"({"strEndTime":"06/01/24 08:30:00"})"); // the tests run in the "C" locale
    EXPECT_EQ(pd().EndTime.ToString(), "2024/06/01 08:30:00");

    // The level is given because a quest under way has its working copy checked.
    StartFromJson(
        game, R"({"fBoukenchu":true,"tmpKelpoStatus":{"lv":1},"strEndTime":"31. Dezember 2099","kirokuPlayTime":5})");
    // A date that cannot be read comes out earlier than now, and the play time shows that the rest
    // of the record was still taken.
    EXPECT_LT(pd().EndTime, game.clock.now);
    EXPECT_EQ(pd().kirokuPlayTimeSpan, 5min);
}

TEST_F(Saving, TheStoreKeepsRecordsByKey)
{
    DataBank& bank = DataBank::Open();
    Gdb::MyStatus status{.lv = 3};
    // Saving an unknown key reports false and must not create a file.
    EXPECT_FALSE(bank.Save("Status"));
    EXPECT_FALSE(std::filesystem::exists(bank.SavePath()));
    bank.Store("Status", status);
    EXPECT_FALSE(bank.Load<Gdb::MyStatus>("Status"));
    // The same address, not a copy: `status` has to outlive its entry in the bank.
    EXPECT_EQ(bank.Get<Gdb::MyStatus>("Status"), &status);
    // Asking for a stored key as another type throws, while an unknown key gives null, as seen
    // after Clear.
    EXPECT_ANY_THROW(bank.Get<Gdb::ItemData>("Status"));

    bank.SaveAll();
    // Forgets the records in memory but leaves the files, from which Load then makes a new object.
    bank.Clear();
    EXPECT_EQ(bank.Get<Gdb::MyStatus>("Status"), nullptr);
    ASSERT_TRUE(bank.Load<Gdb::MyStatus>("Status"));
    EXPECT_EQ(*bank.Get<Gdb::MyStatus>("Status"), status);
    bank.Remove("Status");
    EXPECT_TRUE(bank.IsEmpty());
}

} // namespace
