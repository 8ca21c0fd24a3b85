/*
 * Walks through the tabs of the home, once as a new game shows them and otherwise late in the
 * game, with long names and large numbers. EnterLateGame writes the shared data and ends on the
 * quest tab, where the tests that use it begin. Rows and dungeons are gone through one by one with
 * BadTexts, and Look takes pictures of chosen states only.
 */
#include "core/Gfun.h"
#include "home/InfiniteScroll.h"
#include "home/LocalizeController.h"
#include "home/Panel02Controller.h"
#include "screens/Screens.h"

#include <gmock/gmock.h>
#include <set>

namespace {

/// Late in the game, with the longest names and the largest numbers.
void EnterLateGame(Game& game)
{
    game.EnterHome();
    Gfun& gfun = Gfun::Ins();
    Pd& pd = gfun.pd;
    pd.fOpenDanjon.fill(true);
    pd.hardModeClear = {0, 1, 1, 1, 0, 1};
    pd.boukenKiroku[Cave].boukenNum = 1;
    // The end of std::fill is exclusive, so SwAltar itself is not set here.
    std::fill(&pd.gameSwitch[SwRageRat], &pd.gameSwitch[SwAltar], SwitchOn);
    pd.gameSwitch[SwNormalEnding] = SwitchOn;
    pd.isShowTrueEnding = pd.isShowMuzuiTrueEnding = true;
    pd.KelpoStatus.lv = 88;
    pd.KelpoStatus.exp = 6500;
    // Indexed by slot minus SlotAtama, so the order has to follow that of the slots.
    constexpr int Worn[] = {ItemLuckyCap,      ItemAluminumPoncho, ItemAluminumClaws,
                            ItemClimbingBoots, ItemRainbowJewel,   ItemDryNiboshi};
    for (int slot = SlotAtama; slot <= SlotDougu2; ++slot) {
        pd.soubiItemData[slot] = Gdb::Ins().itemData[Worn[slot - SlotAtama]];
        // Written after the assignment, which would otherwise overwrite it. The slots before
        // SlotDougu1 get 88, the last two 0.
        pd.soubiItemData[slot].hosei = slot < SlotDougu1 ? 88 : 0;
    }
    // Varies the counts and the numbers: id 9 would be asked for twice with 12, id 7 four times
    // with 0. An id without a name in the current language gets none.
    for (int id = ItemSkinCap; id <= ItemRainbowJewel; ++id)
        for (int copy = 0; copy < id % 4 + 1 && !gfun.localizeItemName(id).empty(); ++copy)
            gfun.GetItemAtItemId(id, id % 3 == 0 ? 12 : 0);
    game.Tap("QuestTab");
}

// Needs the destination window to be open. It climbs until FloorUp is no longer shown, so it need
// not know how many floors a dungeon has, but it ends only if the button disappears at the last
// one.
void ChooseDeepest(Game& game, int danjon)
{
    game.Tap("Dungeon" + std::to_string(danjon));
    while (game.IsShown("FloorUp"))
        game.Tap("FloorUp");
}

} // namespace

TEST_P(Screens, NewGameTabs)
{
    game.EnterHome();
    Look("new_house");
    game.Tap("Belongings");
    Look("new_belongings");
    game.Tap("Category6");
    Look("new_belongings_materials");
    game.Tap("CloseItemList");
    game.Tap("QuestTab");
    Look("new_quest");
    // No destination has been chosen yet, so this brings up the refusal, which has to be closed
    // before the tab can be used again.
    game.Tap("Go");
    Look("new_quest_refusal");
    game.Tap("WarningOK");
    game.Tap("ChooseDestination");
    Look("new_destination");
    game.Tap("DestinationCancel");
    game.Tap("Slot1");
    Look("new_equipment");
    game.Tap("EquipCancel");
    game.Tap("LogTab");
    Look("new_log");
    game.Tap("SettingsTab");
    Look("new_settings");
}

TEST_P(Screens, QuestTab)
{
    EnterLateGame(game);
    for (int slot = SlotDougu2; slot >= SlotAtama; --slot) {
        game.Tap("Slot" + std::to_string(slot));
        // The count belongs to the kind of item now selected, so it is read after the slot has
        // been tapped.
        for (int row = 1; row <= Gfun::Ins().pd.haveItemNum[Gdb::Ins().NowSelectSID]; ++row) {
            Panel02Controller::Ins().OnClickItem(row);
            EXPECT_THAT(game.BadTexts(), testing::IsEmpty());
        }
        if (slot == SlotKarada) {
            game.Tap("Pick3");
            Look("quest_equipment");
        }
        game.Tap("EquipCancel");
    }
    // Texts are checked twice for each dungeon, in the window and again on the tab after the
    // choice, since both show it. Only one dungeon gets pictures.
    for (int danjon = DanjonCount; danjon >= Cave; --danjon) {
        game.Tap("ChooseDestination");
        ChooseDeepest(game, danjon);
        EXPECT_THAT(game.BadTexts(), testing::IsEmpty());
        if (danjon == FloatingWindIsland)
            Look("quest_destination");
        game.Tap("DestinationDecide");
        EXPECT_THAT(game.BadTexts(), testing::IsEmpty());
        if (danjon == FloatingWindIsland)
            Look("quest");
    }
    // What he wears, in six slots side by side, at one size.
    std::set<float> sizes;
    // A set of one element means that all slots share a size.
    for (int slot = SlotAtama; slot <= SlotDougu2; ++slot)
        sizes.insert(game.Find("Slot" + std::to_string(slot) + "/Face/Label/Name").Get<engine::Text>()->ShownSize());
    EXPECT_EQ(sizes.size(), 1);
}

TEST_P(Screens, QuestAndLog)
{
    EnterLateGame(game);
    game.Tap("ChooseDestination");
    ChooseDeepest(game, FloatingWindIsland);
    game.Tap("DestinationDecide");
    game.Tap("Go");
    Look("quest_departure");
    game.Tap("BoukenStartYes");
    game.Run(3);
    Look("quest_running");
    // Set by hand, so that the question about the reward does not depend on an advertisement
    // having loaded.
    Gdb::Ins().AdMobRewardReady = true;
    game.Tap("SeeAds");
    Look("quest_reward_question");
    game.Tap("RewardNo");
    game.Tap("LogTab");
    Look("log_running");
    // Moves the game's clock instead of waiting, which brings the quest to its end.
    game.clock.Advance(std::chrono::hours(3));
    Look("log_back");
    game.Tap("QuestTab");
    Look("quest_back");
    // Changes only how the quest ended, so the same return can be pictured in its other form.
    Gfun::Ins().pd.fBoukenDeadBack = true;
    Look("quest_back_collapsed");
    game.Tap("Welcome");

    game.Tap("LogTab");
    Look("log");
    game.Tap("NextFloor");
    game.Drag("LogList", {0, -300});
    // Gives the list time to come to rest after the drag.
    game.Run(4);
    Look("log_scrolled");
    // Rows count from 0 here. Refreshing them directly checks those outside the view too, and each
    // needs a frame before its texts are judged.
    for (int row = 0; row < Gfun::Ins().pd.rirekiTurn[1]; ++row) {
        InfiniteScroll::Ins().RefreshBoukenKiroku(row);
        game.Step();
        EXPECT_THAT(game.BadTexts(), testing::IsEmpty());
    }
    game.Tap("Results");
    Look("log_results");
    game.Tap("ShowEquipment");
    Look("log_equipment");
}

TEST_P(Screens, SettingsTab)
{
    EnterLateGame(game);
    game.Tap("SettingsTab");
    game.Tap("Level1");
    EXPECT_THAT(game.BadTexts(), testing::IsEmpty());
    game.Tap("Level2");
    Look("settings_normal");
    // The hard level is taken only after a question, so it needs a second tap.
    game.Tap("Level3");
    game.Tap("HardModeYes");
    Look("settings");
    // The three descriptions take turns in one place, at one size.
    const auto& descriptions = LocalizeController::Ins().MainPanel_4_Setsu_Cont;
    // Both are compared with the same third one, which makes all three equal.
    EXPECT_EQ(descriptions[LevelYasashii]->ShownSize(), descriptions[LevelMuzui]->ShownSize());
    EXPECT_EQ(descriptions[LevelFutsuu]->ShownSize(), descriptions[LevelMuzui]->ShownSize());
}
