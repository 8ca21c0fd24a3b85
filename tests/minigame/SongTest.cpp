#include "engine/audio/Outputs.h"
#include "minigame/RhythmFixture.h"
#include "platform/desktop/Environment.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double BeatSeconds = 60.0 / 151;

/// Lays what is heard over one beat of the game's clock, so that the song's attacks pile up in one place.
class BeatProfile
{
public:
    void Add(std::span<const float> samples, double clockAtEnd)
    {
        double clock = clockAtEnd - static_cast<double>(samples.size()) / engine::MixingRate;
        for (const float sample : samples) {
            energy[static_cast<int>(clock / BeatSeconds * Bins) % Bins] += sample * sample;
            clock += 1.0 / engine::MixingRate;
        }
    }

    /// Seconds from the clock's beat to the steepest rise in loudness.
    double Lag() const
    {
        const auto rise = [&](int bin) { return energy[(bin + Bins) % Bins] - energy[(bin + Bins - 1) % Bins]; };
        int steepest = -Bins / 2;
        for (int bin = steepest; bin < Bins / 2; ++bin)
            if (rise(bin) > rise(steepest))
                steepest = bin;
        return steepest * BeatSeconds / Bins;
    }

private:
    static constexpr int Bins = 40;
    std::array<double, Bins> energy{};
};

/// Grandpa's rhythm game with its song playing, heard through the game's own mix by `listener`, with every other
/// sound muted: the player's strikes fall on the clock's beat whatever the song does.
class SongSession
{
public:
    explicit SongSession(std::function<void(std::span<const float>)> listener)
        : output(engine::OpenAudioLoopback(platform::FindAssetDirectory(), std::move(listener)))
    {
        BeginRhythmGame(game, std::chrono::minutes(30));
        player.PlayUntil([&] { return rhythm.isPlayBgm; });
        Gdb::Ins().fSilentMode = true;
    }

    std::unique_ptr<engine::AudioOutput> output;
    Game game{{.output = output.get()}};
    const TonutoBoukenController& rhythm = TonutoBoukenController::Ins();
    RhythmPlayer player{game};
};

TEST(RhythmSong, IsHeardOnTheGamesBeatAtBothEndsOfAPass)
{
    std::vector<float> heard;
    SongSession session([&](std::span<const float> samples) { heard.assign(samples.begin(), samples.end()); });
    Game& game = session.game;
    const TonutoBoukenController& rhythm = session.rhythm;
    RhythmPlayer& player = session.player;

    for (const float from : {1.0f, 230.0f}) {
        player.PlayUntil([&] { return rhythm.SongClock() >= from; });
        BeatProfile profile;
        player.PlayUntil([&] {
            profile.Add(heard, rhythm.SongClock());
            return rhythm.SongClock() >= from + 14;
        });
        RecordProperty("lag_ms_from_" + std::to_string(std::lround(from)), std::lround(1000 * profile.Lag()));
        EXPECT_NEAR(profile.Lag(), 0, 0.05) << "from second " << from;
    }
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

/// What the speakers got, each sample at its second of the song's first pass.
class SongRecording
{
public:
    void Hear(std::span<const float> samples) { sound.insert(sound.end(), samples.begin(), samples.end()); }

    /// Ties the sound heard so far to the song's position at the end of it.
    void Mark(double songSecond) { markSample = sound.size(), markSecond = songSecond; }

    /// Decibels of full scale from one second of the song to another.
    double Level(double from, double to) const
    {
        const auto at = [&](double second) {
            const double sample = static_cast<double>(markSample) - (markSecond - second) * engine::MixingRate;
            return static_cast<std::size_t>(std::clamp<long long>(std::llround(sample), 0, std::ssize(sound)));
        };
        double power = 0;
        for (std::size_t i = at(from); i < at(to); ++i)
            power += double{sound[i]} * sound[i];
        return 10 * std::log10(power / std::max<double>(static_cast<double>(at(to) - at(from)), 1) + 1e-20);
    }

private:
    std::vector<float> sound;
    std::size_t markSample = 0;
    double markSecond = 0;
};

// Random charts place rats up to the song's last whole beat, 633, and a pass lasts 252 s of it: the song's last
// bars sound there with a blow on each beat, and it ends as the pass does, without a click when the game stops it.
TEST(RhythmSong, PlaysOnItsBeatsToTheEndOfThePassAndStopsWithoutAClick)
{
    SongRecording recording;
    SongSession session([&](std::span<const float> samples) { recording.Hear(samples); });
    Game& game = session.game;
    const TonutoBoukenController& rhythm = session.rhythm;
    RhythmPlayer& player = session.player;

    // Play time runs on over the pass's end, where the song's clock starts again.
    const double songStart = rhythm.tonutoBoukenTimeSec - rhythm.SongClock();
    player.PlayUntil([&] {
        recording.Mark(rhythm.tonutoBoukenTimeSec - songStart);
        return rhythm.SongClock() < 0;
    });
    const double passEnd = rhythm.tonutoBoukenTimeSec - songStart;
    player.Play(0.5f);
    EXPECT_NEAR(passEnd, 252, 0.05);

    const auto beat = [](int n) { return n * BeatSeconds; };
    std::vector<double> beatLevels;
    for (int n = 580; n <= 615; ++n)
        beatLevels.push_back(recording.Level(beat(n), beat(n + 1)));
    std::ranges::nth_element(beatLevels, beatLevels.begin() + beatLevels.size() / 2);
    const double usual = beatLevels[beatLevels.size() / 2];

    double quietest = 0, weakestBlow = 100;
    for (int n = 616; n <= 633; ++n) {
        const double level = recording.Level(beat(n), beat(n + 1)) - usual;
        EXPECT_GT(level, -10) << "beat " << n << " is quiet";
        quietest = std::min(quietest, level);
        const double rise = recording.Level(beat(n), beat(n) + 0.06) - recording.Level(beat(n) - 0.06, beat(n));
        if (n != 616) { // the pickup into the last bars, under the cymbal of the beat before
            EXPECT_GT(rise, 2) << "no blow on beat " << n;
            weakestBlow = std::min(weakestBlow, rise);
        }
    }
    const double last = recording.Level(251.7, passEnd);
    EXPECT_GT(last, usual - 15) << "silent before the pass ends";
    const double cut = recording.Level(passEnd - 0.01, passEnd);
    EXPECT_LT(cut, usual - 20) << "a click when the game stops the song";
    RecordProperty("quietest_beat_db", std::lround(quietest));
    RecordProperty("weakest_blow_db", std::lround(weakestBlow));
    RecordProperty("last_300_ms_db", std::lround(last - usual));
    RecordProperty("last_10_ms_db", std::lround(cut - usual));
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

} // namespace
