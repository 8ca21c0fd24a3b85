// The game on a desktop, with twenty logs of 300 rows: the real executable seen from outside, and its frames from
// within.
#include "Bench.h"
#include "core/BgmController.h"
#include "core/Gfun.h"
#include "core/SeController.h"
#include "engine/audio/Outputs.h"
#include "engine/audio/SoundFile.h"
#include "minigame/TonutoBoukenController.h"
#include "platform/desktop/Environment.h"
#include "platform/desktop/Process.h"
#include "platform/desktop/Window.h"
#include "support/Actions.h"
#include "support/FullLogs.h"
#include "support/HeardSound.h"
#include "support/RhythmPlayer.h"

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <thread>

// X11's macros would clash with the game's names, so it comes last.
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;

constexpr int LogRows = 300;
constexpr auto CpuSample = 10s;

/// A game well under way, on the house tab.
void Prepare(Game& game)
{
    game.EnterHome();
    FillLogs(LogRows);
    Pd& pd = Gfun::Ins().pd;
    pd.fOpenDanjon.fill(true);
    pd.gameSwitch[SwChami] = SwitchOn;
    pd.boukenKiroku[Cave].boukenNum = LogEntryCount;
    pd.KelpoStatus.lv = MaxKelpoLevel;
    for (const int itemId : {ItemDarkCap, ItemDarkPoncho, ItemDarkClaws, ItemDarkBoots}) {
        const Gdb::ItemData& gear = Gdb::Ins().itemData[itemId];
        pd.soubiItemData[gear.sid] = gear;
        pd.soubiItemData[gear.sid].hosei = 50;
    }
}

void DepartForLongest(Game& game)
{
    auto& switches = Gfun::Ins().pd.gameSwitch;
    std::ranges::replace(switches, SwitchRaised, SwitchOn);
    std::ranges::replace(switches, SwitchPending, SwitchOn);
    actions::ChooseDestination(game, StaircaseOfLight, Gdb::Ins().DanjonMaxKaisou[StaircaseOfLight]);
    actions::Depart(game);
}

double Megabytes(const std::string& process, const std::string& field)
{
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error("no " + field + " for process " + process);
}

/// The real executable, started on a save that `prepare` makes.
class RunningGame
{
public:
    explicit RunningGame(const std::function<void(Game&)>& prepare) : game({.startsAtOnce = false})
    {
        game.device.dataDirectory = game.directory.path / "KelpoQuest";
        game.clock.now = engine::SystemClock().Now();
        game.Start();
        prepare(game);
        game.Close();
        setenv("XDG_DATA_HOME", game.directory.path.c_str(), 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
        startMilliseconds = bench::Milliseconds([&] {
            process = platform::Spawn({platform::ExecutableDirectory() + "/kelpo-quest"}).value();
            WaitForBanner();
        });
    }

    ~RunningGame()
    {
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
    }

    double CpuPercent() const
    {
        std::this_thread::sleep_for(2s);
        const double before = CpuSeconds();
        std::this_thread::sleep_for(CpuSample);
        return 100 * (CpuSeconds() - before) / CpuSample.count();
    }

    double PeakMegabytes() const { return Megabytes(std::to_string(process), "VmHWM:"); }

    static void Minimise()
    {
        waitpid(platform::Spawn({"xdotool", "search", "--name", "^Kelpo Quest$", "windowminimize"}).value(), nullptr,
                0);
    }

    double startMilliseconds = 0;

private:
    /// The home screen fades in from black; its banner is there at once, in the frame after the first.
    static void WaitForBanner()
    {
        constexpr unsigned long BannerColor = 0xcfeaf5;
        Display* display = XOpenDisplay(nullptr);
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        for (unsigned long pixel = 0; pixel != BannerColor; std::this_thread::sleep_for(2ms)) {
            if (!display || std::chrono::steady_clock::now() > giveUp)
                throw std::runtime_error("the home screen did not appear; use scripts/bench, which provides a display");
            XImage* image = XGetImage(display, DefaultRootWindow(display), 376, 100, 1, 1, AllPlanes, ZPixmap);
            pixel = XGetPixel(image, 0, 0) & 0xffffff;
            XDestroyImage(image);
        }
        XCloseDisplay(display);
    }

    double CpuSeconds() const
    {
        clockid_t clock{};
        timespec used{};
        clock_getcpuclockid(process, &clock);
        clock_gettime(clock, &used);
        return used.tv_sec + used.tv_nsec / 1e9;
    }

    Game game;
    pid_t process = 0;
};

/// The scene in a real window in this process, its frames run as fast as they go.
class WindowedGame
{
public:
    WindowedGame() { Prepare(game); }

    void Show() { window.Present(game.Root()); }

    /// Milliseconds for each frame, from input to the screen.
    std::vector<double> TimeFrames(int frames, const std::function<void(int frame)>& play)
    {
        std::vector<double> times;
        for (int frame = 0; frame < frames; ++frame) {
            play(frame);
            times.push_back(bench::Milliseconds([&] {
                game.Step();
                Show();
            }));
        }
        return times;
    }

private:
    platform::Window window{platform::FindAssetDirectory()};
    std::unique_ptr<engine::AudioOutput> audio = engine::OpenAudioDevice(platform::FindAssetDirectory());

public:
    Game game{{.output = audio.get()}};
};

double FlickTheLog()
{
    WindowedGame windowed;
    Game& game = windowed.game;
    game.Tap("LogTab");
    windowed.TimeFrames(30, [](int) {});

    // A flick every second, of up to two rows a frame, up and down a log of many different icons.
    engine::Input& input = game.Engine().GetInput();
    const engine::Vec2 from = CenterOf(game.Find("LogList"));
    return bench::Percentile(
        windowed.TimeFrames(
            1800,
            [&](int frame) {
                const int step = frame % 30;
                const engine::Vec2 at = from + engine::Vec2{0, (frame / 300 % 2 == 0 ? -440.0f : 440.0f) * step};
                if (step == 0)
                    input.PointerDown(0, at);
                else if (step < 3)
                    input.PointerMove(0, at);
                else if (step == 3)
                    input.PointerUp(0, at);
            }),
        0.99);
}

double PlayTheThirdChart()
{
    WindowedGame windowed;
    Game& game = windowed.game;
    DepartForLongest(game);
    Gfun::Ins().GotoTonutoPhase();
    game.WaitForFade();
    RhythmPlayer player(game);
    player.PlayUntil([] { return TonutoBoukenController::Ins().stageLevel == 3; }, 600);
    return bench::Percentile(windowed.TimeFrames(250 * 30, [&](int) { player.PressDueLanes(); }), 0.99);
}

/// The longest frame from a press on the share button until the share sheet is on the screen.
double ShareTheScreen()
{
    WindowedGame windowed;
    Game& game = windowed.game;
    windowed.TimeFrames(30, [](int) {});
    engine::Input& input = game.Engine().GetInput();
    const engine::Vec2 button = CenterOf(game.Find("Share"));
    std::vector<double> times = windowed.TimeFrames(2, [&](int frame) {
        if (frame == 0)
            input.PointerDown(0, button);
        else
            input.PointerUp(0, button);
    });
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!game.IsShown("SheetPicture")) {
        if (std::chrono::steady_clock::now() > giveUp)
            throw std::runtime_error("the share sheet did not open");
        times.push_back(windowed.TimeFrames(1, [](int) {}).front());
    }
    // The frame that puts the sheet on the screen.
    times.push_back(windowed.TimeFrames(1, [](int) {}).front());
    return std::ranges::max(times);
}

/// The peak so far, and what a hundred quests add once earlier ones have replaced every log.
std::pair<double, double> MemoryOverQuests()
{
    WindowedGame windowed;
    const auto play = [&](int quests) {
        for (int quest = 0; quest < quests; ++quest) {
            DepartForLongest(windowed.game);
            windowed.Show();
            actions::WelcomeBack(windowed.game);
            for (const char* button : {"LogTab", "NextFloor", "Results", "HouseTab"}) {
                windowed.game.Tap(button);
                windowed.Show();
            }
        }
        return Megabytes("self", "VmRSS:");
    };
    const double before = play(2 * LogEntryCount);
    const double growth = play(100) - before;
    return {Megabytes("self", "VmHWM:"), growth};
}

std::vector<float> Decoded(const std::string& clip)
{
    engine::SoundFile file(platform::FindAssetDirectory() + "/" + clip + ".ogg");
    return file.Read(file.Frames());
}

double SteadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// A device that asks for each mix on a thread of its own at its due moment on the real clock, as a sound card's
/// clock has it. SDL's silent driver sleeps whole milliseconds a mix, which a mix of 10 ms oversleeps, so that its
/// sound would fall behind the clock as no sound card's does.
class PacedSpeakers : public engine::SpeakerDevice
{
public:
    ~PacedSpeakers() override { PacedSpeakers::Close(); }

    int Open(int frames, Mixing mixing) override
    {
        isOpen = true;
        thread = std::thread([this, frames, mix = std::move(mixing)] {
            const double seconds = static_cast<double>(frames) / engine::MixingRate;
            std::vector<float> samples(2 * static_cast<std::size_t>(frames));
            for (double due = SteadySeconds(); isOpen; due += seconds) {
                std::this_thread::sleep_for(std::chrono::duration<double>(due - SteadySeconds()));
                mix(samples, SteadySeconds() + seconds);
                {
                    const std::scoped_lock hold(lock);
                    ++asked;
                }
                woken.notify_all();
            }
        });
        return frames;
    }

    void Close() override
    {
        isOpen = false;
        if (thread.joinable())
            thread.join();
    }

    double Now() const override { return SteadySeconds(); }

    void AwaitMix(double mostSeconds) override
    {
        std::unique_lock hold(lock);
        const std::int64_t before = asked;
        woken.wait_for(hold, std::chrono::duration<double>(mostSeconds), [&] { return asked != before; });
    }

private:
    std::atomic<bool> isOpen = false;
    std::thread thread;
    std::mutex lock;
    std::condition_variable woken;
    std::int64_t asked = 0;
};

/// The speakers' real path and the real clock, heard as the speakers get each mix: one buffer after the device asks
/// for it. By default on SDL's device.
class RealEar
{
public:
    explicit RealEar(std::unique_ptr<engine::SpeakerDevice> device = engine::OpenSdlSpeakers())
        : output(engine::OpenSpeakers(platform::FindAssetDirectory(), std::move(device), heard.Tap()))
    {}

    HeardSound heard;
    std::unique_ptr<engine::AudioOutput> output;

    /// Runs frames at 30 a second, the output's update first, then what `play` asks for, with the frame's moment.
    void Run(int frames, const std::function<void(int frame, double at)>& play = {})
    {
        const double start = SteadySeconds();
        for (int frame = 0; frame < frames; ++frame) {
            std::this_thread::sleep_for(std::chrono::duration<double>(start + frame / 30.0 - SteadySeconds()));
            const double at = SteadySeconds();
            output->Update(1.0f / 30);
            if (play)
                play(frame, at);
        }
    }
};

/// Milliseconds from the frame that asked for an effect until its first sample is heard, for many effects asked for at
/// varied moments, a little into their frames as in the game.
std::vector<double> EffectDelays()
{
    constexpr int Effects = 100;
    RealEar ear;
    const auto effects = ear.output->OpenChannel();
    std::mt19937 chance(7);
    std::vector<double> asked;
    int nextFrame = 15;
    ear.Run(15 + 14 * Effects, [&](int frame, double at) {
        if (frame != nextFrame || std::ssize(asked) == Effects)
            return;
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 3000));
        effects->PlayOneShot("sounds/tick", 0);
        asked.push_back(at);
        nextFrame += 12 + static_cast<int>(chance() % 3);
    });
    ear.Run(15);
    std::vector<double> delays;
    for (const double at : asked)
        delays.push_back(1000 * ear.heard.FirstLoud(at, 1e-3f));
    return delays;
}

/// Milliseconds between the song's position as read in each frame and the position heard the effects' delay later.
std::vector<double> SongPositionErrors(double delaySeconds)
{
    constexpr float From = 30;
    constexpr std::size_t Window = 256;
    const std::vector<float> song = Decoded("music/tonuto");
    RealEar ear;
    const auto music = ear.output->OpenChannel();
    music->Play("music/tonuto", From, false);
    std::vector<std::pair<double, float>> read;
    ear.Run(12 * 30, [&](int frame, double at) {
        if (frame >= 15)
            read.emplace_back(at, music->Position());
    });

    std::vector<double> errors;
    for (const auto& [at, position] : read) {
        const std::vector<float> heard = ear.heard.Heard(at + delaySeconds, Window);
        if (heard.empty())
            continue;
        const std::int64_t guess = std::llround(double{position} * engine::MixingRate);
        const std::int64_t found = HeardSound::Match(heard, song, guess, engine::MixingRate / 10);
        errors.push_back(1000.0 * std::abs(guess - found) / engine::MixingRate);
    }
    return errors;
}

/// The larger gap, in decibels, between a mono effect's level in its file and on each of the two speakers.
double MonoEffectLevel()
{
    const std::vector<float> file = Decoded("sounds/cursor");
    const double fileEnergy = std::inner_product(file.begin(), file.end(), file.begin(), 0.0);
    RealEar ear;
    const auto effects = ear.output->OpenChannel();
    ear.Run(15);
    effects->PlayOneShot("sounds/cursor", 0);
    ear.Run(30);
    double worst = 0;
    for (const double energy : ear.heard.Energies())
        worst = std::max(worst, std::abs(10 * std::log10(energy / fileEnergy)));
    return worst;
}

void MeasureSound()
{
    const std::vector<double> delays = EffectDelays();
    bench::Report("effect_spread_ms", bench::Percentile(delays, 0.95) - bench::Percentile(delays, 0.05));
    bench::Report("song_position_error_ms",
                  bench::Percentile(SongPositionErrors(bench::Percentile(delays, 0.5) / 1000), 0.95));
    bench::Report("mono_effect_level_db", MonoEffectLevel());
}

/// Grandpa's rhythm game on the real speakers at the real clock's pace, each frame's moment and clock noted.
class HeardRhythmGame
{
public:
    HeardRhythmGame()
    {
        Prepare(game);
        DepartForLongest(game);
        Gfun::Ins().GotoTonutoPhase();
        game.WaitForFade();
    }

    /// Frames at 30 a second until `isDone`, a player pressing each lane on its beat.
    void Play(const std::function<bool()>& isDone, const std::function<void(double at)>& pressed = {})
    {
        const double start = SteadySeconds();
        for (int frame = 0; !isDone(); ++frame) {
            std::this_thread::sleep_for(std::chrono::duration<double>(start + frame / 30.0 - SteadySeconds()));
            const float before = rhythm.perfectNum + rhythm.hitNum;
            player.PressDueLanes();
            const double at = SteadySeconds();
            game.Step();
            window.Present(game.Root());
            frames.push_back({at, rhythm.gameTime});
            if (pressed && rhythm.perfectNum + rhythm.hitNum > before)
                pressed(at);
        }
    }

    /// Begins the game anew, as its first frame does.
    void Restart()
    {
        rhythm.InitGame();
        frames.clear();
    }

    /// The clock of the pass at `moment`, from the last frame before it; nothing before the first.
    double ClockAt(double moment) const
    {
        const auto before = std::ranges::find_if(frames.rbegin(), frames.rend(),
                                                 [&](const Frame& frame) { return frame.moment <= moment; });
        return before == frames.rend() ? 0 : before->gameTime + (moment - before->moment);
    }

    /// The moment at which the clock of the pass reaches `gameTime`, from the last frame before it.
    double WhenClockReaches(double gameTime) const
    {
        const auto before = std::ranges::find_if(frames.rbegin(), frames.rend(),
                                                 [&](const Frame& frame) { return frame.gameTime <= gameTime; });
        return before->moment + (gameTime - before->gameTime);
    }

    platform::Window window{platform::FindAssetDirectory()};
    RealEar ear{std::make_unique<PacedSpeakers>()};
    Game game{{.output = ear.output.get()}};
    TonutoBoukenController& rhythm = TonutoBoukenController::Ins();
    RhythmPlayer player{game};

private:
    struct Frame
    {
        double moment;
        double gameTime;
    };
    std::vector<Frame> frames;
};

/// Milliseconds from each beat of the clock to the moment it is heard, the song alone at its file's level, over
/// `beats` beats from the song's tenth second.
std::vector<double> BeatOffsets(int beats)
{
    const std::vector<float> song = Decoded("music/tonuto");
    HeardRhythmGame heard;
    TonutoBoukenController& rhythm = heard.rhythm;
    Gfun::Ins().pd.seVolume = 0;
    SeController::Ins().Change_Volume();
    BgmController::Ins().Change_Volume_Target(BgmTonuto, 1);
    const int first = static_cast<int>(10 / rhythm.oneTemp);
    heard.Play([&] { return rhythm.SongClock() > static_cast<float>(first + beats + 2) * rhythm.oneTemp; });
    std::vector<double> offsets;
    for (int beat = first; beat < first + beats; ++beat) {
        const double due = beat * double{rhythm.oneTemp};
        const double at = heard.WhenClockReaches(due + rhythm.startBgmTiming);
        const std::int64_t guess = std::llround(due * engine::MixingRate);
        const std::int64_t found =
            HeardSound::Match(heard.ear.heard.Heard(at, 1024), song, guess, engine::MixingRate / 5);
        // Heard ahead of the clock, the song is further on than the beat.
        offsets.push_back(1000 * (due - static_cast<double>(found) / engine::MixingRate));
    }
    return offsets;
}

/// Milliseconds between each tick of four count-ins and its beat of the clock. Each ends before the first rat could be
/// missed, so that nothing but the ticks is heard.
std::vector<double> CountInErrors()
{
    HeardRhythmGame heard;
    TonutoBoukenController& rhythm = heard.rhythm;
    BgmController::Ins().Change_Volume_Target(BgmTonuto, 0);
    std::vector<double> errors;
    for (int count = 0; count < 4; ++count) {
        heard.Restart();
        const double from = SteadySeconds();
        heard.Play([&] { return rhythm.SongClock() > 0.2f; });
        // A sound that the game before left to be heard is no tick of this count-in.
        for (const double tick : heard.ear.heard.Onsets(from, 1e-3f, 0.2)) {
            const double beat = std::round(heard.ClockAt(tick) / rhythm.oneTemp);
            if (beat >= 1)
                errors.push_back(1000 * std::abs(tick - heard.WhenClockReaches(beat * rhythm.oneTemp)));
        }
    }
    return errors;
}

/// Milliseconds from each frame that strikes a rat to the first sound of the strike heard, with the song silent;
/// and the share of a core that the game took meanwhile, drawing into its window and mixing.
std::pair<std::vector<double>, double> TapsToSound(float seconds)
{
    HeardRhythmGame heard;
    TonutoBoukenController& rhythm = heard.rhythm;
    BgmController::Ins().Change_Volume_Target(BgmTonuto, 0);
    heard.Play([&] { return rhythm.SongClock() > 1; });
    std::vector<double> struck;
    const double wallFrom = SteadySeconds();
    const std::clock_t cpuFrom = std::clock();
    heard.Play([&] { return rhythm.SongClock() > 1 + seconds; }, [&](double at) { struck.push_back(at); });
    const double cpuPercent =
        100.0 * static_cast<double>(std::clock() - cpuFrom) / CLOCKS_PER_SEC / (SteadySeconds() - wallFrom);
    heard.Play([&] { return rhythm.SongClock() > 1.5f + seconds; });
    std::vector<double> delays;
    for (const double at : struck)
        delays.push_back(1000 * heard.ear.heard.FirstLoud(at, 1e-3f));
    return {delays, cpuPercent};
}

void MeasureRhythmSound()
{
    std::vector<double> offsets = BeatOffsets(120);
    std::ranges::transform(offsets, offsets.begin(), [](double offset) { return std::abs(offset); });
    bench::Report("rhythm_av_offset_ms", bench::Percentile(offsets, 0.5));
    bench::Report("rhythm_av_offset_p95_ms", bench::Percentile(offsets, 0.95));
    const std::vector<double> countIn = CountInErrors();
    bench::Report("count_in_ticks", static_cast<double>(countIn.size()));
    bench::Report("count_in_error_ms", bench::Percentile(countIn, 0.95));
    const auto [delays, cpuPercent] = TapsToSound(40);
    bench::Report("tap_to_sound_ms", bench::Percentile(delays, 0.95));
    bench::Report("rhythm_cpu_percent", cpuPercent);
}

void MeasureDesktop()
{
    const auto [peakOverQuests, growth] = MemoryOverQuests();
    double peak = peakOverQuests;

    std::vector<double> starts;
    for (int start = 0; start < 5; ++start)
        starts.push_back(RunningGame(Prepare).startMilliseconds);
    bench::Report("start_ms", bench::Percentile(starts, 0.5));
    bench::Report("idle_cpu_percent", RunningGame(Prepare).CpuPercent());
    {
        const RunningGame away([](Game& game) {
            Prepare(game);
            DepartForLongest(game);
        });
        bench::Report("countdown_cpu_percent", away.CpuPercent());
        RunningGame::Minimise();
        bench::Report("minimised_cpu_percent", away.CpuPercent());
        peak = std::max(peak, away.PeakMegabytes());
    }
    bench::Report("peak_rss_mb", peak);
    bench::Report("rss_growth_mb", growth);
}

void MeasureFrames()
{
    const double log = FlickTheLog();
    const double rhythm = PlayTheThirdChart();
    bench::Report("log_frame_p99_ms", log);
    bench::Report("rhythm_frame_p99_ms", rhythm);
    bench::Report("frame_p99_ms", std::max(log, rhythm));
}

// The groups run in the order of their names, and the first sees a process whose memory nothing else has used.
const bench::Measurement desktop("desktop", MeasureDesktop);
const bench::Measurement frames("frames", MeasureFrames);
const bench::Measurement share("share", [] { bench::Report("share_frame_ms", ShareTheScreen()); });
const bench::Measurement sound("sound", [] {
    MeasureSound();
    MeasureRhythmSound();
});

} // namespace
