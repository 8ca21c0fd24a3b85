#include "engine/audio/Outputs.h"
#include "minigame/RhythmFixture.h"
#include "platform/desktop/Environment.h"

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

TEST(RhythmSong, IsHeardOnTheGamesBeatAtBothEndsOfAPass)
{
    std::vector<float> heard;
    const auto output = engine::OpenAudioLoopback(platform::FindAssetDirectory(), [&](std::span<const float> samples) {
        heard.assign(samples.begin(), samples.end());
    });
    Game game({.output = output.get()});
    BeginRhythmGame(game, std::chrono::minutes(30));
    const TonutoBoukenController& rhythm = TonutoBoukenController::Ins();
    RhythmPlayer player(game);
    player.PlayUntil([&] { return rhythm.isPlayBgm; });
    // The song alone: the player's strikes fall on the clock's beat whatever the song does.
    Gdb::Ins().fSilentMode = true;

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

} // namespace
