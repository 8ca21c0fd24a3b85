/*
 * Plays Grandpa's talks, the story scenes and the quests at home by writing switches, flags and
 * items straight into the shared save data and then pressing the house's buttons. A talk started
 * by Speak, or by a call to the house, holds the lock until HearOut has gone through its lines, so
 * rewards and switches are checked after that call. Some talks follow by themselves, and the tests
 * wait for those by talk number.
 */
#include "home/House.h"
#include "home/HouseStory.h"

#include <map>

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(House, TheFirstTalkGivesThePowderAtItsEndAndALostOneIsReplaced)
{
    pd().gameSwitch[SwRageRat] = SwitchPending;
    game.Tap("Speak");
    // The handler is called directly, past the lock that would stop a tap, and must still refuse
    // to open the list while the talk runs. The powder is not held yet either, as it comes with
    // the end of the talk.
    house().OnClick_MochimonoKakuninMenu();
    EXPECT_FALSE(game.IsShown("ItemList"));
    EXPECT_EQ(Held(ItemSleepPowder), 0);

    EXPECT_EQ(HearOut().size(), 5u);
    EXPECT_EQ(pd().gameSwitch[SwRageRat], SwitchOn);
    EXPECT_EQ(Held(ItemSleepPowder), 1);
    EXPECT_FALSE(IsLocked());

    // The switch stays on after the loss, so the next Speak does not repeat the five lines: it
    // gives one line and a new powder.
    Gfun::Ins().LostItemAtItemId(ItemSleepPowder, 1, false);
    game.Tap("Speak");
    EXPECT_THAT(HearOut(), ElementsAre(HasSubstr("lost your sleeping powder")));
    EXPECT_EQ(Held(ItemSleepPowder), 1);
}

TEST_F(House, PendingTalksComeInOrderAndRowsWithoutLinesNeverStart)
{
    // All three wait at once. The silver key comes first until the light gate is on, which rules
    // it out although its switch is still pending, and the old cap is next.
    for (const int gameSw : {SwAltar, SwOldCap, SwSilverKey})
        pd().gameSwitch[gameSw] = SwitchPending;
    EXPECT_EQ(PendingTalk(), SwSilverKey);
    pd().gameSwitch[SwLightGate] = SwitchOn;
    EXPECT_EQ(PendingTalk(), SwOldCap);

    // A talk without lines must not take the lock, since there would be nothing to hear out that
    // could release it.
    house().Call_TonuTalk(SwAltar);
    EXPECT_FALSE(IsLocked());
}

TEST_F(House, TheJewelIsForgedOnlyOnceTheCatIsHome)
{
    Give(ItemRedGem);
    Give(ItemPieceOfWater);
    pd().gameSwitch[SwPieces] = SwitchPending;
    pd().fBoukenchu = true;
    EXPECT_FALSE(StartPendingStoryScenes());
    pd().fBoukenchu = false;
    pd().fBoukenBack = true;
    EXPECT_FALSE(StartPendingStoryScenes());

    pd().fBoukenBack = false;
    // With the cat home and the third piece held, Speak leads into the scenario phase instead of a
    // talk. The three pieces become one jewel, the lighthouse opens and the next switch is left
    // pending.
    Give(ItemPieceOfFire);
    game.Tap("Speak");
    EXPECT_EQ(pd().NowPhase, ScenarioPhase);
    EXPECT_EQ(pd().scenarioStatus[30], ScenarioQueued);
    EXPECT_EQ(Held(ItemRedGem) + Held(ItemPieceOfWater) + Held(ItemPieceOfFire), 0);
    EXPECT_EQ(Held(ItemRainbowJewel), 1);
    EXPECT_TRUE(pd().fOpenDanjon[Lighthouse]);
    EXPECT_EQ(pd().gameSwitch[SwOreExtraction], SwitchPending);
}

TEST_F(House, ChamisHintsFollowTheStageOfTheGame)
{
    const struct
    {
        int newestDanjon;
        int gameSw;
        int heldItem;
        // Hint number to the count of draws that choose it. In the first stage 111 and 116 have
        // 100 each, so either comes up in half of 200 draws.
        std::map<int, int> weights;
    } cases[] = {
        {SeasideHideout, SwNone, ItemSkinCap, {{111, 100}, {116, 100}}},
        {CastleWithFog, SwFog, ItemSkinCap, {{111, 100}, {112, 100}, {113, 200}, {117, 200}}},
        {FortressOfFire, SwFireWall, ItemHeadLight, {{111, 100}, {112, 100}, {114, 200}, {115, 100}, {118, 300}}},
        {DragonMountain, SwPurpleGem, ItemPieceOfWater, {{112, 100}, {115, 100}, {126, 100}, {114, 200}}},
        {StaircaseOfLight, SwNone, ItemFireTool, {{112, 100}, {115, 100}, {124, 300}}},
    };
    for (const auto& stage : cases) { // each builds on the one before
        // Opens dungeons 1 up to the newest; index 0 is left alone.
        std::fill_n(&pd().fOpenDanjon[1], stage.newestDanjon, true);
        pd().gameSwitch[stage.gameSw] = SwitchOn;
        Give(stage.heldItem);

        int draw = 0;
        int draws = 1;
        // Reports the width of the range asked for and answers with the current draw, so the loop
        // below walks through every outcome once. It starts with a width of 1, and the first call
        // replaces that with the real one, such as 600 in the second stage.
        game.random.intRule = [&](int min, int max) {
            draws = max - min;
            return min + draw;
        };
        std::map<int, int> weights;
        for (; draw < draws; ++draw)
            ++weights[DrawChamiHint()];
        EXPECT_EQ(weights, stage.weights) << stage.newestDanjon;
        // The rule refers to locals of this pass and must not outlive them.
        game.random.intRule = {};
    }
}

TEST_F(House, TheNapEndsTheQuest)
{
    SendCatAway();
    game.Tap("Speak");
    EXPECT_THAT(HearOut().back(), HasSubstr("forty winks"));
    game.RunUntil([] { return house().nowTonuTalkNum == TalkOhiruneEnd; });
    HearOut();
    EXPECT_EQ(pd().QuestState(), QuestBack);
    EXPECT_FALSE(IsLocked());
}

TEST_F(House, ThePuzzleMayBeDeclinedAndBreaksMoreEasilyWithEachPlay)
{
    pd().gameSwitch[SwChami] = SwitchOn;
    Give(ItemRaggedPuzzle);
    SendCatAway();
    game.Tap("Speak");
    HearOut();
    game.Tap("TalkNo");
    EXPECT_THAT(HearOut(), ElementsAre(HasSubstr("let's stop")));
    EXPECT_FALSE(pd().isOnboroPuzzlePlay);

    // The same draw is used for both plays: at 51 the puzzle survives the first and breaks in the
    // second, so the odds must have moved between them. Breaking also sets the count of plays back
    // to 0.
    game.random.intRule = [](int, int) { return 51; };
    game.Tap("Speak");
    HearOut();
    game.Tap("TalkYes");
    game.RunUntil([] { return house().nowTonuTalkNum == TalkOnboroPuzzleDone; });
    HearOut();
    EXPECT_EQ(Held(ItemRaggedPuzzle), 1);

    pd().fBoukenBack = false;
    SendCatAway();
    Tap({"Puzzle", "TalkYes"});
    game.RunUntil([] { return house().nowTonuTalkNum == TalkOnboroPuzzleBroken; });
    EXPECT_EQ(Held(ItemRaggedPuzzle), 0);
    EXPECT_EQ(pd().onboroPlayCount, 0);

    // With the cat back, the button's remark must not start over the talk.
    game.RunUntil([] { return pd().fBoukenBack; });
    house().OnClick_Puzzle_Button();
    EXPECT_EQ(HearOut().size(), 4u);
}

TEST_F(House, SixTalksLeadToGrandpasOwnQuestAndItIsSaved)
{
    pd().gameSwitch[SwChami] = SwitchOn;
    SendCatAway();
    // One talk for each Speak, in the order of their numbers. A wrong one stops the test, since
    // the later talks depend on it.
    for (int talk = TalkTonutoQuestFirst; talk <= TalkTonutoQuestInvite; ++talk) {
        game.Tap("Speak");
        ASSERT_EQ(house().nowTonuTalkNum, talk);
        HearOut();
    }
    game.RunUntil([] { return pd().NowPhase == TonutoPhase; });
    game.Step(2);
    // The restart comes only two frames after the phase changes, so the open quest must already
    // have been saved by then.
    game.Kill();
    game.Start();
    game.WaitForFade();
    ASSERT_EQ(pd().tonutoQuestState, TonutoQuestOpen);

    game.Tap("Think");
    HearOut();
    game.Tap("TalkYes");
    HearOut();
    EXPECT_EQ(pd().NowPhase, TonutoPhase);
}
