#include "core/Gfun.h"
#include "core/save/CheckRecord.h"
#include "core/save/DataBank.h"
#include "core/save/PdFields.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveNotices.h"
#include "debug/DebugController.h"
#include "engine/Log.h"
#include "home/GouseiController.h"

#include <system_error>
#include <utility>

namespace {

using engine::DateTime;
using std::chrono::minutes;

constexpr const char* RecordKey = "Pd";
constexpr float DeferredSaveSeconds = 0.01f;

void WriteMirrors(Pd& pd)
{
    pd.kirokuPlayTime = static_cast<int>(std::chrono::duration_cast<minutes>(pd.kirokuPlayTimeSpan).count());
    pd.strStartTime = pd.StartTime.ToString();
    pd.strEndTime = pd.EndTime.ToString();
}

void ReadMirrors(Pd& pd)
{
    const std::optional<DateTime> start = DateTime::Parse(pd.strStartTime);
    const std::optional<DateTime> end = DateTime::Parse(pd.strEndTime);
    if (start && end) {
        pd.StartTime = *start;
        pd.EndTime = *end;
    } else {
        // Nobody can tell how long a running quest has left, so it is due.
        pd.StartTime = pd.EndTime = DateTime::Now() - minutes(1);
    }

    for (int entry = 1; entry <= LogEntryCount; ++entry) {
        if (const std::optional<DateTime> time = DateTime::Parse(pd.strRirekiStartTime[entry])) {
            pd.rirekiStartTime[entry] = *time;
            pd.strRirekiStartTime[entry] = time->ToString(); // in case it was in the locale's form
        }
    }
    pd.kirokuPlayTimeSpan = minutes(pd.kirokuPlayTime);
}

/// The saved record, or nothing when there is no save. Throws when the file is not a sound save.
std::optional<Pd> ReadSave(DataBank& bank)
{
    if (!bank.Load(RecordKey, Gdb::Ins().NewGame()))
        return std::nullopt;
    Pd loaded = std::move(*bank.Get<Pd>(RecordKey));
    bank.Remove(RecordKey);
    CheckRecord(loaded);
    ReadMirrors(loaded);
    return loaded;
}

bool IsNotPermitted(const std::error_code& code)
{
    return code == std::errc::permission_denied || code == std::errc::operation_not_permitted;
}

bool SetSaveAside(const std::string& file)
{
    try {
        SaveNotices::ShowSetAside(SaveFile::SetAside(file));
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("The save cannot be set aside: ") + error.what());
        SaveNotices::ShowCannotStart(file);
        return false;
    }
}

} // namespace

Gfun::Gfun() : bank(DataBank::Open()) {}

void Gfun::SaveGameData()
{
    // Items picked for a synthesis are missing from the record, but not from the last checkpoint.
    if (GouseiController::Ins().HoldsItems())
        SaveCheckpoint();
    else
        Save(pd);
}

engine::Routine Gfun::SaveGameDataSoon()
{
    co_await engine::WaitForSeconds(DeferredSaveSeconds);
    SaveGameData();
}

void Gfun::Save(Pd& record)
{
    if (!maySave)
        return;
    WriteMirrors(record);
    bank.Store(RecordKey, record);
    try {
        // A record that the next start would refuse must not take the place of one that it would take.
        CheckRecord(record);
        bank.Save(RecordKey);
        isCheckpointUnsaved = false;
        hasLastSaveFailed = false;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("The game cannot be saved: ") + error.what());
        if (!std::exchange(hasLastSaveFailed, true))
            SaveNotices::ShowSaveFailed(bank.SavePath());
    }
    bank.Remove(RecordKey);
}

bool Gfun::LoadGameData()
{
    try {
        if (std::optional<Pd> loaded = ReadSave(bank)) {
            pd = std::move(*loaded);
            return true;
        }
    } catch (const std::system_error& error) {
        // The file was not read, so nothing says that it is damaged: it must not be replaced by a new game.
        engine::Log::Error(std::string("The save cannot be read from the disk: ") + error.what());
        if (IsNotPermitted(error.code()))
            SaveNotices::ShowNotPermitted(bank.FilePath(RecordKey));
        else
            SaveNotices::ShowDiskFailed(bank.FilePath(RecordKey));
        maySave = false;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("The save cannot be read: ") + error.what());
        maySave = SetSaveAside(bank.FilePath(RecordKey));
    }
    pd.soubiItemData[SlotMaeashi] = Gdb::Ins().itemData[ItemSkinClaws];
    DebugController::Ins().GotoTochu();
    return maySave;
}

bool Gfun::IsIdleAtHome() const
{
    return pd.NowPhase == MainPhase && !Gdb::Ins().isEventing;
}

// The logs are left out. They change only at a departure, which is whole from its first frame although it holds the
// lock, so a checkpoint is taken then too and the live logs always belong to the latest one.
void Gfun::KeepCheckpoint()
{
    const bool hasJustDeparted = checkpoint && pd.fBoukenchu && !checkpoint->fBoukenchu;
    if (!IsIdleAtHome() && !hasJustDeparted)
        return;
    // Most frames change nothing, and comparing costs less than copying.
    auto logs = std::exchange(pd.arrayBD, {});
    if (!checkpoint || *checkpoint != pd)
        checkpoint = pd;
    pd.arrayBD = std::move(logs);
    isCheckpointUnsaved = true;
}

void Gfun::SaveCheckpoint()
{
    if (!isCheckpointUnsaved)
        return;
    checkpoint->arrayBD.swap(pd.arrayBD);
    Save(*checkpoint);
    checkpoint->arrayBD.swap(pd.arrayBD);
}
