/*
 * Plays the rhythm game on the test's clock and checks its judgments, scores, lives, banners and
 * charts. Some tests let the fixture's player press in time, while others send a single key or
 * finger, or call the game's handlers directly to reach one rule. Begin starts a fresh play, so it
 * comes before any state that a test sets by hand.
 */
#include "engine/Image.h"
#include "minigame/RhythmFixture.h"
#include "minigame/TapInput.h"
#include "minigame/TonutoGame_enemyController.h"

namespace {

using Rat = TonutoGame_enemyController;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Rhythm, APlayerOnTheBeatIsPerfectThroughEveryKindOfChart)
{
    Begin();
    // The first 99 notes make 454,500 points and each later one 10,000. Treasures come from combos, scores and the
    // clear; from a combo of 999 and from the highest score on, every note gives one.
    const struct
    {
        // Running totals since the start of play, not amounts per pass. In the third pass the
        // combo reaches 999 at note 999, and notes 999 to 1480 are 482. The score starts from
        // 7,704,500 and needs 230 more notes to reach its ceiling of 9,999,900, which is note
        // 1054, and notes 1054 to 1480 are 427.
        int notes, score, treasures;
    } passes[] = {
        {364, 3'104'500, 6 + 10 + 3},
        {364 + 460, 7'704'500, 11 + 16 + 6},
        {364 + 460 + 656, 9'999'900, (12 + 482) + (18 + 427) + 10},
    };
    for (int pass = 1; const auto& expected : passes) {
        SCOPED_TRACE(pass);
        // Waits until late in the song but still within the pass, because the totals go on growing
        // once the next one begins.
        player.PlayUntil([&] { return rhythm.stageLevel == pass && rhythm.SongClock() > 251.8f; }, 260);
        EXPECT_EQ(rhythm.perfectNum, expected.notes);
        EXPECT_EQ(rhythm.takaraCount, expected.treasures);
        // Each pass is counted in by eight ticks, on beats 5 to 12 of its lead-in.
        EXPECT_EQ(game.audio.Count("sounds/tick"), 8 * pass);
        EXPECT_EQ(rhythm.passTime, 7 - pass);
        EXPECT_EQ(rhythm.score, expected.score);
        ++pass;
    }
    // The highest score would clear the game here. One point less leads on to a random chart.
    --rhythm.score;
    player.PlayUntil([&] { return rhythm.stageLevel == TonutoBoukenController::RandomStage; });
    // musicalNoteNum belongs to the chart being played, so it is read once the random chart is in
    // place.
    const int randomNotes = rhythm.musicalNoteNum;
    player.PlayUntil([&] { return !rhythm.isGaming; });
    EXPECT_TRUE(game.Shows(" GameClear!!"));
    EXPECT_EQ(rhythm.perfectNum, 1480 + randomNotes);
    // Neither count can be negative, so a sum of 0 means that there was no mere hit and no miss.
    EXPECT_EQ(rhythm.hitNum + game.audio.Count("sounds/miss"), 0);
    EXPECT_EQ(pd.tonutoQuest_KillNezumi, 1480 + randomNotes);
    EXPECT_EQ(pd.tonutoQuest_MaxCombo, 999);
    EXPECT_EQ(pd.tonutoQuest_GetTakara, rhythm.takaraCount);
}

TEST_F(Rhythm, APlayerWhoPressesNothingLosesAndCanBeginAfresh)
{
    Begin();
    game.RunUntil([&] { return !rhythm.isGaming; });
    // Play starts with 8 lives and each rat let through costs one. The eighth is due at beat 15,
    // 15 × 60 / 151 = 5.96 s into the song, and counts as missed 1.5 s later, at about 7.46 s.
    EXPECT_NEAR(rhythm.SongClock(), 15 * 60 / 151.0 + 1.5, 0.05) << "the eighth rat, a quarter of a fall past the line";
    EXPECT_TRUE(game.Shows(" GameOver!!"));
    EXPECT_THAT(game.audio.Playing(), IsEmpty());
    EXPECT_EQ(pd.tonutoQuest_KillNezumi, 0);
    EXPECT_EQ(rhythm.imageLife[1]->sprite, "minigame/heart_empty");

    const engine::Node& rat = game.Find("Rat");
    // A copy, since the node's own position would change along with the rat if it went on falling.
    const engine::Vec2 frozen = rat.position;
    // Calls the button's handler directly: once play is over, a press must not even mark its lane
    // as pressed.
    rhythm.OnClick_TonutoButton(1);
    EXPECT_FALSE(rhythm.tonutoState[1]);
    game.Run(1);
    EXPECT_EQ(rat.position, frozen);

    game.Tap("ToumeiPanel");
    game.Tap("ResultEndButton");
    EXPECT_FALSE(game.IsShown("Rat"));
    game.WaitForFade();
    EXPECT_EQ(pd.NowPhase, MainPhase);

    // The first play ended with no life left, so 8 lives and new perfect strikes show that the
    // second starts from fresh state.
    Gfun::Ins().GotoTonutoPhase();
    game.WaitForFade();
    player.Play(10);
    EXPECT_EQ(rhythm.life, 8);
    EXPECT_GT(rhythm.perfectNum, 5);
}

// The windows lie around a height of -400: perfect within 20 of it and hit within 40. Beyond that
// a press is a miss, up to 140 above but only 60 below. A height on the border of two verdicts
// gets the better one, so -380 is perfect and -360 a hit.
TEST(RhythmWindows, IncludeTheirEdges)
{
    const std::pair<float, Rat::State> cases[] = {
        {-259.9f, Rat::Falling},   {-260, Rat::Missed},        {-359.9f, Rat::Missed},     {-360, Rat::FlyOffHit},
        {-379.9f, Rat::FlyOffHit}, {-380, Rat::FlyOffPerfect}, {-420, Rat::FlyOffPerfect}, {-420.1f, Rat::FlyOffHit},
        {-440, Rat::FlyOffHit},    {-440.1f, Rat::Missed},     {-460, Rat::Missed},        {-460.1f, Rat::Falling},
    };
    for (const auto& [y, verdict] : cases)
        EXPECT_EQ(Rat::Judge(y), verdict) << y;
}

TEST_F(Rhythm, APressIsJudgedShownAndHeardInTheFrameThatBringsIt)
{
    const struct
    {
        // Seconds after the first rat's beat at which the key goes down; a negative value is an
        // early press.
        float lateness;
        const char* word;
        const char* sound;
        int score;
    } cases[] = {
        {-0.6f, "Miss!!", "sounds/miss", 0},          {-0.15f, "Hit!!", "sounds/hit", 50},
        {-0.07f, "Perfect!!", "sounds/perfect", 100}, {0.07f, "Perfect!!", "sounds/perfect", 100},
        {0.15f, "Hit!!", "sounds/hit", 50},           {0.25f, "Miss!!", "sounds/miss", 0},
    };
    for (const bool scansTouches : {false, true})
        for (const auto& each : cases) {
            SCOPED_TRACE(each.lateness);
            Begin();
            if (scansTouches)
                game.TapAt(engine::Canvas.Center());
            // The tap on the canvas is what turns touch scanning on, so this makes sure that both
            // ways of input are really being tested.
            ASSERT_EQ(TapInput::Ins().isTapEnabled, scansTouches);
            // Stops between 1.5 frames and half a frame before the wanted moment. The Step below
            // then adds one frame, so the press is judged at most half a frame away from it.
            game.RunUntil(
                [&] { return rhythm.SongClock() + 1.5f * Game::FrameSeconds > rhythm.oneTemp + each.lateness; });
            // Drops the sounds of the lead-in and of earlier cases, so the count below covers only
            // the frame of the press.
            game.audio.started.clear();
            // The key goes down and up again before the frame runs, so a press shorter than a
            // frame has to count as well.
            game.Engine().GetInput().KeyDown('D');
            game.Engine().GetInput().KeyUp('D');
            game.Step();
            EXPECT_THAT(game.Texts("LaneWords"), ElementsAre(each.word));
            EXPECT_EQ(game.audio.Count(each.sound), 1);
            EXPECT_EQ(rhythm.score, each.score);
            EXPECT_TRUE(game.IsShown("Pose1"));
            EXPECT_FALSE(game.IsShown("RestingPose"));
        }
}

TEST_F(Rhythm, AHeldFingerPressesOnceAndOnlyTheLowestRat)
{
    for (const bool scansTouches : {false, true}) {
        Begin();
        TapInput::Ins().isTapEnabled = scansTouches;
        // Two rats of lane 1, a beat apart, are both within reach when the first meets the line.
        rhythm.nezumiPos[2] = 1;
        rhythm.nezumiTiming[2] = 2;
        game.RunUntil([&] { return rhythm.SongClock() >= rhythm.oneTemp; });
        // The panel's last child is taken to be the rat that is due; the two checks after it
        // confirm its lane and height.
        const engine::Vec2 rat = CenterOf(*rhythm.gamePanel->Children().back());
        EXPECT_EQ(rat.x, CenterOf(game.Find(LaneButtonNames[1])).x);
        EXPECT_NEAR(rat.y, CenterOf(game.Find("TargetLine")).y, 7);
        // The finger is not lifted before the checks, so it stays down for a full second of
        // frames.
        game.Engine().GetInput().PointerDown(0, CenterOf(game.Find(LaneButtonNames[1])));
        game.Run(1);
        EXPECT_EQ(rhythm.perfectNum, 1);
        EXPECT_EQ(rhythm.hitNezumiId[1], 1);
        // The second rat is about 0.4 s behind, near enough for a repeated press to judge it, yet
        // not low enough to be lost within this second. A changed life would therefore mean that
        // the held finger had pressed again.
        EXPECT_EQ(rhythm.life, 8);
    }
}

TEST_F(Rhythm, MinimisingInMidSongCostsNoLife)
{
    Begin();
    player.Play(20);
    const float clock = rhythm.gameTime;
    game.Engine().SetFocus(false);
    game.Engine().SetPaused(true);
    // A full minute of frames goes by while paused, and the clock of the song must not move at
    // all.
    game.Run(60);
    EXPECT_TRUE(game.audio.isPaused);
    EXPECT_EQ(rhythm.gameTime, clock);
    game.Engine().SetPaused(false);
    game.Engine().SetFocus(true);
    player.Play(10);
    EXPECT_EQ(game.audio.Count("sounds/miss"), 0);
    // A mere hit would raise the combo but not perfectNum, and a miss would reset the combo, so
    // equality means that each strike was perfect on both sides of the pause.
    EXPECT_EQ(rhythm.comboCount, rhythm.perfectNum);
}

TEST_F(Rhythm, AMissBreaksTheComboAndBonusesPayOnce)
{
    pd.kirokuTonutoHighScore = 6000;
    Begin();
    // Taken before the first strike, so that the last checks can tell whether the field has come
    // back to rest.
    const engine::Vec2 fieldAtRest = rhythm.rtGameField->position;
    const auto strike = [&](int times) {
        for (int i = 0; i < times; ++i)
            rhythm.Order_Hit(1);
    };
    // Hits in a row pay 50 times the combo up to 9, then 500 each from 10 to 19. Eleven make 2,250
    // + 2 × 500 = 3,250.
    strike(11);
    EXPECT_EQ(rhythm.textShowComboPoint->GetText(), "Hit!!\n11 combo!!\n500 point");
    EXPECT_EQ(game.audio.Count("sounds/life_up"), 0) << "the tenth rat came at full life";
    rhythm.Order_Miss(1);
    EXPECT_EQ(rhythm.textShowComboPoint->GetText(), "Miss!!");
    EXPECT_THAT(game.Texts("ScoreCard"), ElementsAre("HISCORE 0006000", "SCORE   0003250", "COMBO   11", "x  1"));

    // The miss has cost a life, and 11 + 13 = 24 rats are not enough to win it back.
    strike(13);
    EXPECT_EQ(rhythm.life, 7);
    strike(1);
    EXPECT_EQ(rhythm.life, 8) << "the 25th rat";
    // The 14 hits since the miss add 2,250 + 5 × 500 = 4,750 to 3,250. The combo passed 10 for a
    // second time, but the treasures stay at 1.
    EXPECT_THAT(game.Texts("ScoreCard"), ElementsAre("HISCORE 0008000", "SCORE   0008000", "COMBO   14", "x  1"));

    game.Run(0.5f);
    EXPECT_EQ(rhythm.rtTakaraGetDisp->position, (engine::Vec2{0, 550}));
    EXPECT_EQ(rhythm.rtLeftUpDisp->position, (engine::Vec2{0, 450}));
    game.Run(1);
    EXPECT_EQ(rhythm.rtTakaraGetDisp->position.x, -1900);
    EXPECT_EQ(rhythm.rtLeftUpDisp->position.x, -1900);
    EXPECT_EQ(rhythm.rtGameField->position, fieldAtRest);
    EXPECT_THAT(game.Texts("LaneWords"), IsEmpty());
}

TEST_F(Rhythm, RandomChartsKeepTheirRules)
{
    Begin();
    rhythm.stageLevel = TonutoBoukenController::RandomStage;
    // The value that the third pass ends with, since the random chart follows that one.
    rhythm.passTime = 4;
    constexpr int Charts = 50;
    int notes = 0;
    for (int chart = 0; chart < Charts; ++chart) {
        rhythm.Create_Tarts();
        notes += rhythm.musicalNoteNum;
        // The slot after the last note must be empty, even when the chart before was longer.
        ASSERT_EQ(rhythm.nezumiPos[rhythm.musicalNoteNum + 1], 0);
        for (int note = 1; note <= rhythm.musicalNoteNum; ++note) {
            const int beat = static_cast<int>(rhythm.nezumiTiming[note]);
            const bool beginsChord = rhythm.nezumiTiming[note + 1] == beat;
            // Comparing with the note after next allows two rats on one beat but never three. For
            // the last notes this reads slots beyond the chart, which therefore have to hold later
            // beats.
            ASSERT_TRUE(beat >= 11 && beat <= 633 && beat < rhythm.nezumiTiming[note + 2]) << beat;
            // Up to beat 158, about the first 63 s, rats come singly and on odd beats only.
            ASSERT_TRUE(beat > 158 || (beat % 2 == 1 && !beginsChord)) << beat;
            ASSERT_FALSE(beginsChord && rhythm.nezumiPos[note + 1] == rhythm.nezumiPos[note]) << beat;
        }
    }
    // Single charts vary with chance, so only the average over 50 of them is held to between 242
    // and 258.
    EXPECT_NEAR(notes / Charts, 250, 8);
}

TEST_F(Rhythm, ARandomChartStopsAtTheLastSlot)
{
    Begin();
    // Random charts average about 250 notes at the normal speed; after 70 presses this one runs
    // into the limit of 999.
    for (int press = 0; press < 70; ++press)
        rhythm.OnClick_SpeedUpButton();
    game.Step();
    rhythm.stageLevel = TonutoBoukenController::RandomStage;
    rhythm.Create_Tarts();
    EXPECT_EQ(rhythm.musicalNoteNum, 999);
    // Notes are numbered from 1, so slot 0 is left out, while the rest is checked to the very end
    // of the array.
    EXPECT_TRUE(std::is_sorted(rhythm.nezumiTiming.begin() + 1, rhythm.nezumiTiming.end()));
}

} // namespace
