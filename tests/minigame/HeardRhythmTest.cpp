// Grandpa's rhythm game as its player hears it: through the speakers' real mixing path at its real mix size, each mix
// asked for at its moment on the test's clock, which moves with the game's frames.
#include "core/BgmController.h"
#include "core/SeController.h"
#include "engine/audio/SoundFile.h"
#include "minigame/RhythmFixture.h"
#include "platform/desktop/Environment.h"
#include "support/Ear.h"

#include <cmath>
#include <optional>

namespace {

class HeardRhythm : public testing::Test
{
protected:
    HeardRhythm()
    {
        game.beforeFrame = [this] { ear.Advance(Stage::FrameSeconds); };
        BeginRhythmGame(game, std::chrono::minutes(30));
    }

    void TearDown() override { EXPECT_THAT(game.log.errors, testing::IsEmpty()); }

    /// Runs frames until `isDone`, noting for each where the game's clock stood at the frame's moment.
    void RunUntil(const std::function<bool()>& isDone)
    {
        game.RunUntil([&] {
            frames.push_back({ear.Now(), rhythm.gameTime});
            return isDone();
        });
    }

    /// The moment on the speakers' clock at which the clock of the pass reaches `gameTime`, reckoned from the last
    /// frame before it.
    double WhenClockReaches(double gameTime) const
    {
        const auto before = std::ranges::find_if(frames.rbegin(), frames.rend(),
                                                 [&](const Frame& frame) { return frame.gameTime <= gameTime; });
        return before->moment + (gameTime - before->gameTime);
    }

    struct Frame
    {
        double moment;
        double gameTime;
    };

    Ear ear;
    Game game{{.output = &ear.Output()}};
    RhythmPlayer player{game};
    TonutoBoukenController& rhythm = TonutoBoukenController::Ins();
    Pd& pd = Gfun::Ins().pd;
    std::vector<Frame> frames;
};

TEST_F(HeardRhythm, TicksTheCountInOnTheBeatsOfTheClock)
{
    BgmController::Ins().Change_Volume_Target(BgmTonuto, 0);
    const double from = ear.heard.End();
    RunUntil([&] { return rhythm.SongClock() > 0.3f; });

    // Beats 5 to 12 of the lead-in, the last as the song begins.
    const std::vector<double> ticks = ear.heard.Onsets(from, 1e-3f, 0.2);
    ASSERT_EQ(ticks.size(), 8u);
    for (int beat = 5; beat <= 12; ++beat)
        EXPECT_NEAR(ticks[beat - 5], WhenClockReaches(beat * rhythm.oneTemp), 0.001) << "beat " << beat;
}

TEST_F(HeardRhythm, LeavesOutATickThatAStalledFrameLetPass)
{
    BgmController::Ins().Change_Volume_Target(BgmTonuto, 0);
    const double from = ear.heard.End();
    // The frame before the stall falls at most a few frames before the tick of beat 7 would be asked for. The one
    // after comes two seconds later, its clock a third of a second on, past the moment of that tick.
    constexpr int Passed = 7;
    RunUntil([&] {
        const float ahead = Passed * rhythm.oneTemp - rhythm.gameTime;
        return ahead > 0.15f && ahead < 0.3f;
    });
    ear.Advance(2);
    game.clock.Advance(std::chrono::seconds(2));
    game.Engine().Step(2);
    RunUntil([&] { return rhythm.SongClock() > 0.3f; });

    // Every other tick is heard on its beat.
    std::vector<double> beats;
    for (int beat = 5; beat <= 12; ++beat)
        if (beat != Passed)
            beats.push_back(WhenClockReaches(beat * rhythm.oneTemp));
    EXPECT_THAT(ear.heard.Onsets(from, 1e-3f, 0.2), testing::Pointwise(testing::DoubleNear(0.001), beats));
}

TEST_F(HeardRhythm, StrikesPerfectForAPlayerWhoTapsOnTheBeatThatHeHears)
{
    // Only the song is heard, at its file's level, which the player follows: where it is heard, found in its file
    // once a second.
    pd.seVolume = 0;
    SeController::Ins().Change_Volume();
    BgmController::Ins().Change_Volume_Target(BgmTonuto, 1);
    engine::SoundFile file(platform::FindAssetDirectory() + "/music/tonuto.ogg");
    const std::vector<float> song = file.Read(file.Frames());
    std::optional<double> matchedAt;
    double heardThen = 0;
    player.songClock = [&] {
        const double now = ear.Now();
        if (rhythm.isPlayBgm && rhythm.SongClock() >= 0.1f && (!matchedAt || now - *matchedAt >= 1)) {
            const std::int64_t guess = std::llround(double{rhythm.SongClock()} * engine::MixingRate);
            const std::int64_t heard =
                HeardSound::Match(ear.heard.Heard(now, 512), song, guess, engine::MixingRate / 5);
            matchedAt = now;
            heardThen = static_cast<double>(heard) / engine::MixingRate;
            ear.heard.ForgetBefore(now - 1);
        }
        // Before it is first heard, the song is nowhere near.
        return matchedAt ? static_cast<float>(heardThen + now - *matchedAt) : -100.0f;
    };
    const int notes = rhythm.musicalNoteNum;
    game.RunUntil(
        [&] {
            player.PressDueLanes();
            return rhythm.stageLevel == 2;
        },
        300);
    const float perfect = rhythm.perfectNum / static_cast<float>(notes);
    RecordProperty("perfect_percent", std::lround(100 * perfect));
    EXPECT_GE(perfect, 0.95f) << rhythm.perfectNum << " perfect and " << rhythm.hitNum << " hit";
}

} // namespace
