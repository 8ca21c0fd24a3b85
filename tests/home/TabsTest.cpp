/*
 * Covers the quest, log and settings tabs: quest times, refusals to depart, the handover of finds,
 * changes of gear, the scrolling log, volumes and difficulty. Tests reach a state through taps,
 * direct writes to the save data and a clock that they move themselves, then step the game so that
 * it notices. Some call the tabs' handlers directly, to show that these refuse on their own and do
 * not rely on a button being covered.
 */
#include "engine/render/Renderer.h"
#include "home/House.h"
#include "home/InfiniteScroll.h"
#include "home/InfiniteScrollCell.h"
#include "home/Panel02Controller.h"
#include "home/Panel03Controller.h"
#include "support/Actions.h"
#include "support/FullLogs.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class Tabs : public House
{
protected:
    static int TopRow() { return InfiniteScroll::Ins().activeIndex; }
    // A reference into the save data itself, so writing through it changes the log. Entry 1 is the
    // latest log, and rows count from 1.
    static Gdb::BoukenData& Row(int entry, int row) { return pd().arrayBD[entry].boukenData[row]; }
    // Needs at least one sound to have been started, as back() on an empty list is undefined.
    const std::string& LastSound() const { return game.audio.started.back(); }
};

TEST_F(Tabs, QuestTimesAreShownInHoursAndMinutes)
{
    // Minutes have two digits and are left out at a full hour, and hours are left out below one. A
    // dungeon past the last gives an empty text.
    const std::tuple<int, int, const char*> cases[] = {
        {Cave, 1, "06 min "},         {CastleWithFog, 5, "1 hr 15 min "}, {FloatingWindIsland, 5, "2 hr 05 min "},
        {FortressOfFire, 7, "2 hr "}, {DragonMountain, 9, "7 hr "},       {StaircaseOfLight, 20, "12 hr "},
        {DanjonCount + 1, 1, ""}};
    for (const auto& [danjon, floor, text] : cases)
        EXPECT_EQ(Panel02Controller::Get_TimeSpanString(Panel02Controller::Calc_BoukenTime(danjon, floor)), text);
}

TEST_F(Tabs, DepartureIsRefusedForTheFirstReasonThatHolds)
{
    pd().fOpenDanjon.fill(true);
    actions::ChooseDestination(game, RoadOfDarkness, 1);
    pd().soubiItemData[SlotKarada] = Gdb::Ins().itemData[ItemDivinePoncho];
    pd().gameSwitch[SwFog] = pd().gameSwitch[SwOldCap] = SwitchPending;
    pd().GameLevel = LevelYasashii;
    // Each message with the change that clears the way to the next one. The changes add up, so the
    // order of the table is the order in which the reasons are checked. The last fill stops before
    // the staircase itself, whose own clearing is not asked for.
    const std::pair<const char*, std::function<void()>> refusals[] = {
        {"Divine equipment", [&] { actions::ChooseDestination(game, StaircaseOfLight, 1); }},
        {"Talk to Grandpa", [] { pd().gameSwitch[SwFireWall] = SwitchRaised; }}, // which no log names
        {"[Staircase of Light] can be entered", [] { pd().gameSwitch[SwFog] = SwitchOn; }},
        {"[Normal] or higher", [] { pd().GameLevel = LevelMuzui; }},
        {"all other dungeons", [] { std::fill(&pd().hardModeClear[Cave], &pd().hardModeClear[StaircaseOfLight], 1); }},
    };
    for (const auto& [message, remedy] : refusals) {
        game.Tap("Go");
        ExpectRefusal(message);
        remedy();
    }
    // The raised switch, which no row of a log could ever have made pending, is off again by the
    // time the departure is allowed.
    EXPECT_EQ(pd().gameSwitch[SwFireWall], SwitchOff);
    actions::Depart(game);
    EXPECT_EQ(pd().QuestState(), QuestRunning);
}

TEST_F(Tabs, AQuestsResultsAreHandedOverOnceAndNothingCanReplaceThem)
{
    Panel02Controller& tab = Panel02Controller::Ins();
    actions::ChooseDestination(game, Cave, 1);
    actions::Depart(game);
    // A find is written in by hand, in slot 1 as these count from 1, so that the handover can be
    // counted.
    pd().nowBoukenGetItemNum = 1;
    pd().nowBoukenGetItemId[1] = ItemGoldOre;
    // Too early: the quest is still running, and nothing may be handed over.
    tab.OnClickBoukenEndPanel();
    game.clock.Advance(6min);
    game.Step();
    // The quest is over but the cat has not been welcomed. Another departure or a change of gear
    // now could disturb the results, so these handlers must do nothing, not even take the lock.
    tab.PressBoukenButton();
    tab.OnClickBoukenStartWarningYes();
    tab.PressAtamaSoubi();
    EXPECT_FALSE(IsLocked());
    EXPECT_EQ(Held(ItemGoldOre), 0);

    game.Tap("ReturnPanel");
    // A second call after the tap must not hand the ore over again.
    tab.OnClickBoukenEndPanel();
    EXPECT_EQ(Held(ItemGoldOre), 1);
    EXPECT_EQ(pd().gameSwitch[SwKouseki], SwitchPending);
    EXPECT_EQ(pd().kirokuPlayTimeSpan, 6min);
}

TEST_F(Tabs, AQuestThatEndsDuringItsFarewellKeepsTheScreenUntilThatIsOver)
{
    actions::ChooseDestination(game, Cave, 1);
    Tap({"Go", "BoukenStartYes"});
    // The quest's whole time passes while the farewell is still on screen. The return may be
    // welcomed only after that, and tapping No must not cut it short.
    game.clock.Advance(1h);
    game.Tap("BoukenStartNo");
    EXPECT_FALSE(game.CanTap("Welcome"));
    game.Run(2);
    game.Tap("Welcome");
    EXPECT_EQ(pd().QuestState(), QuestIdle);
}

TEST_F(Tabs, EachDungeonRemembersItsConfirmedFloorOnly)
{
    pd().fOpenDanjon[SeasideHideout] = true;
    actions::ChooseDestination(game, SeasideHideout, 6);
    // Goes down a floor, then over to the cave, without confirming. The cave stands at its lowest
    // floor, so it offers no way down.
    Tap({"ChooseDestination", "FloorDown", "Dungeon1"});
    EXPECT_FALSE(game.IsShown("FloorDown") || game.CanTap("Dungeon3") || game.CanTap("HouseTab"));
    // The floor chosen for the cave is dropped by the cancel. Opened again, the window is back at
    // the confirmed floor 6, the top one, and the cave still remembers floor 1.
    Tap({"FloorUp", "DestinationCancel", "ChooseDestination"});
    EXPECT_EQ(game.TextOf("ChosenTime"), "1 hr ");
    EXPECT_FALSE(game.IsShown("FloorUp"));
    EXPECT_EQ(pd().PrevMokuhyouKaisou[Cave], 1);
}

TEST_F(Tabs, GearThatFindsNoRoomInItsListStaysOn)
{
    // A stack of three, with the other rows filled until one is free.
    Give(ItemDarkClaws, 3);
    FillList(ItemWaterClaws, MaxItemRows - 1);
    const auto wear = [&](int row) {
        game.Tap("Slot3");
        actions::ScrollAndTap(game, "Pick" + std::to_string(row));
        game.Tap("Equip");
    };
    game.Tap("QuestTab");

    // The worn claws have the last free row, as long as nothing else is counted in their place.
    wear(takeOffRow);
    EXPECT_EQ(pd().haveItemNum[SidMaeashi], MaxItemRows);
    // Put on directly, so these claws have no row in the list, which is now full.
    pd().soubiItemData[SlotMaeashi] = Gdb::Ins().itemData[ItemWindClaws];
    // Taking them off needs a new row, and so does a swap with a piece from a stack, whose row
    // stays in use. Both must be refused with nothing lost.
    for (const int row : {takeOffRow, MaxItemRows}) {
        wear(row);
        EXPECT_EQ(LastSound(), "sounds/cancel");
        game.Tap("EquipCancel");
        EXPECT_EQ(pd().soubiItemData[SlotMaeashi].id, ItemWindClaws);
        EXPECT_EQ(Held(ItemDarkClaws), 3);
    }

    // A single piece leaves its row to the one that comes off.
    wear(1);
    EXPECT_EQ(Held(ItemWindClaws), 1);
    EXPECT_NE(pd().soubiItemData[SlotMaeashi].id, ItemWindClaws);
}

TEST_F(Tabs, ASwitchTakesEffectOnlyOnceItsRowHasBeenInView)
{
    FillLogs(100);
    Row(1, 50).showOnSw = Row(2, 1).showOnSw = SwAltar;
    game.Tap("LogTab");
    // Brings the naming row into view before its switch is raised, which must not count later on.
    InfiniteScroll::Ins().RefreshBoukenKiroku(48);
    game.Tap("HouseTab");
    SendCatAway();
    pd().gameSwitch[SwAltar] = SwitchRaised;

    // Opening the log and paging there and back shows it from its first row, with the naming row
    // still out of sight.
    Tap({"LogTab", "OlderLog", "NewerLog"});
    EXPECT_EQ(pd().showTurnNumber, 1);
    game.clock.Advance(2h);
    game.Step();
    game.Tap("Welcome");
    // Stops just short of the naming row; one notch of the wheel then brings it into view and
    // makes the switch pending.
    InfiniteScroll::Ins().RefreshBoukenKiroku(45);
    game.Step();
    EXPECT_EQ(pd().gameSwitch[SwAltar], SwitchRaised);
    game.Wheel("LogList", -1);
    game.Run(1);
    EXPECT_EQ(pd().gameSwitch[SwAltar], SwitchPending);
}

TEST_F(Tabs, TheFastestFlickLeavesNoRowBlankOrOutOfPlace)
{
    FillLogs(MaxLogRows);
    // The closing bracket keeps row 4 from being found in the text of row 40.
    for (int row = 1; row <= MaxLogRows; ++row)
        Row(1, row).message = "<" + std::to_string(row) + ">";
    game.Tap("LogTab");
    for (const float distance : {-6000.0f, 2500.0f}) {
        game.Drag("LogList", {0, distance}, 1);
        // Looks at each visible row in every frame, since a gap might show only while the list is
        // moving.
        for (int frame = 0; frame < 60; ++frame, game.Step())
            for (int row = TopRow(); row < TopRow() + InfiniteScroll::VisibleRows; ++row)
                ASSERT_THAT(game.TextOf("LogList"), HasSubstr("<" + std::to_string(row) + ">"));
        EXPECT_GT(TopRow(), 40);
        EXPECT_EQ(pd().showTurnNumber, TopRow());
    }
    EXPECT_TRUE(pd().isSwipe);
}

TEST_F(Tabs, ALogShorterThanTheViewStandsStill)
{
    FillLogs(2);
    game.Tap("LogTab");
    game.Drag("LogList", {0, -500});
    // Taken right after the drag, so a list that had been pulled away and was springing back would
    // be caught by the frames that follow.
    const engine::Vec2 place = CenterOf(game.Find("LogRow"));
    for (int frame = 0; frame < 4; ++frame, game.Step())
        EXPECT_TRUE(TopRow() == 1 && CenterOf(game.Find("LogRow")) == place);
}

// A save may bring a message of any length: it is cut at the edge of its own row, tags and all.
TEST_F(Tabs, ARowOfAnyLengthPaintsOnlyItsOwnBox)
{
    FillLogs(3);
    game.Tap("LogTab");
    constexpr int Width = 540;
    // Draws the screen with the given message in row 2 and returns a copy of the pixels, since the
    // surface does not outlast the renderer. At 540 wide the frame is 960 high.
    const auto frameWith = [&](const std::string& message) {
        Row(1, 2).message = message;
        InfiniteScroll::Ins().RefreshBoukenKiroku(0);
        engine::Renderer renderer(game.Engine().GetHost().assetDirectory);
        renderer.Resize(Width);
        renderer.Draw(game.Root());
        const auto* first = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(renderer.Frame()));
        return std::vector(first, first + Width * Width * 16 / 9);
    };
    // The same screen with an empty message, so any pixel that differs comes from the message
    // alone.
    const std::vector<std::uint32_t> without = frameWith("");
    std::string message = "<color=#c8553dff>";
    for (int word = 0; word < 1'000; ++word) // far more than a row holds
        message += "A long row ";
    const std::vector<std::uint32_t> with = frameWith(message += "</color>");

    // The row's cell is found by its text, as the children's order need not be that of the rows.
    const engine::Node* row = nullptr;
    for (const auto& child : game.Find("LogList/Content").Children())
        if (child->Get<InfiniteScrollCell>()->_textMessage->GetText() == message)
            row = child.get();
    ASSERT_NE(row, nullptr);
    const float scale = Width / engine::Canvas.width;
    const engine::Rect box = row->ToCanvas().Bounds(row->Area());
    int inside = 0, outside = 0;
    // Takes the middle of each changed pixel back to canvas units. The box is widened by two units
    // on each side to allow for soft edges.
    for (int y = 0; y < Width * 16 / 9; ++y)
        for (int x = 0; x < Width; ++x)
            if (with[y * Width + x] != without[y * Width + x])
                ++(box.Inset(-2, -2).Contains({(x + 0.5f) / scale, (y + 0.5f) / scale}) ? inside : outside);
    // Without this, a message that was not drawn at all would pass the next check.
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

// A clock set back after the departure would hold the cat away for as long; a real quest keeps its end.
TEST_F(Tabs, NoQuestEndsLaterThanItsOwnLengthFromNow)
{
    pd().fOpenDanjon.fill(true);
    for (const auto& [danjon, floor] : {std::pair{Cave, 1}, {FortressOfFire, 7}}) {
        SCOPED_TRACE(danjon);
        const engine::TimeSpan length = Panel02Controller::Calc_BoukenTime(danjon, floor);
        actions::ChooseDestination(game, danjon, floor);
        actions::Depart(game);
        const engine::DateTime end = pd().EndTime;
        // A minute of ordinary time must leave the end exactly as it was set.
        game.clock.Advance(1min);
        game.Step();
        EXPECT_EQ(pd().EndTime, end);

        // With the clock a year back, the old end would be a year and more away. It is brought to
        // one quest length from now, within a second.
        game.clock.Advance(-std::chrono::days(365));
        game.Step();
        EXPECT_TRUE(pd().EndTime <= game.clock.now + length && pd().EndTime > game.clock.now + length - 1s);
        // Six minutes read "6 min 0 sec ", and two hours read "2 hr 0 min 0 sec ".
        const std::string hours = length >= 1h ? std::to_string(length / 1h) + " hr " : "";
        EXPECT_EQ(game.TextOf("TimeLeft"), hours + std::to_string(length % 1h / 1min) + " min 0 sec ");
        // The notice must move with the end: exactly one is left, due at most a second before it.
        ASSERT_EQ(game.services.scheduled.size(), 1u);
        const auto early = pd().EndTime - game.services.scheduled[0].fireTime;
        EXPECT_TRUE(early >= 0s && early < 1s);

        game.clock.Advance(length);
        game.Step();
        EXPECT_EQ(pd().QuestState(), QuestBack);
        actions::WelcomeBack(game);
    }
}

TEST_F(Tabs, TheLogJumpsBetweenFloorsAndKeepsTwentyQuests)
{
    FillLogs(40);
    // Floors start at rows 3 and 12, and the hero collapses at row 30.
    for (int row = 1; row <= 40; ++row)
        Row(1, row).flg = row == 3 || row == 12 ? FloorStart : row == 30 ? HeroCollapsed : NormalRow;
    game.Tap("LogTab");
    // Each jump starts where the last one landed. From row 1 there is nothing before, from row 30
    // nothing after, so those taps stay in place; going back from 30 finds 12, and Results goes to
    // 30.
    const std::pair<const char*, int> jumps[] = {{"PreviousFloor", 1}, {"NextFloor", 3},  {"NextFloor", 12},
                                                 {"NextFloor", 30},    {"NextFloor", 30}, {"PreviousFloor", 12},
                                                 {"Results", 30}};
    for (const auto& [button, row] : jumps) {
        game.Tap(button);
        EXPECT_EQ(TopRow(), row) << button;
    }

    // Starting a new log moves every entry one place back, so the last but one becomes the last
    // that is kept.
    Row(LogEntryCount - 1, 1).message = "the oldest that stays";
    Panel03Controller::Ins().RirekiWriteInitialize();
    // One tap more than there are older logs, so the last is refused with the cancel sound and the
    // oldest stays on show.
    for (int page = 0; page < LogEntryCount; ++page)
        game.Tap("OlderLog");
    EXPECT_EQ(LastSound(), "sounds/cancel");
    EXPECT_THAT(game.TextOf("LogName"), HasSubstr("No.20"));
    EXPECT_TRUE(game.Shows("the oldest that stays"));
}

TEST_F(Tabs, VolumesLandOnTheirEndsAndOutlastAChangeOfLanguage)
{
    game.Tap("SettingsTab");
    // Five steps take the music to OFF and the effects to MAX. After the way through the title
    // screen and the other language, one step down must read 90 %, so MAX is the true end of the
    // scale.
    for (int step = 0; step < 5; ++step)
        Tap({"MusicDown", "EffectsUp"});
    Tap({"HouseTab", "ToTitle", "GotoTitleYes"});
    game.WaitForFade();
    game.Tap("Japanese");
    game.EnterHome();
    game.Tap("SettingsTab");
    EXPECT_EQ(game.TextOf("MusicVolume"), "OFF");
    EXPECT_EQ(game.TextOf("EffectsVolume"), "MAX");
    game.Tap("EffectsDown");
    EXPECT_EQ(game.TextOf("EffectsVolume"), "90 %");
}

TEST_F(Tabs, TheHardLevelAsksFirstAndNoLevelChangesDuringAQuest)
{
    // A level above 1 makes the reset visible: declining keeps 20, and accepting the hard level
    // starts the cat again at 1.
    pd().KelpoStatus.lv = 20;
    Tap({"SettingsTab", "Level3", "HardModeNo"});
    EXPECT_EQ(pd().KelpoStatus.lv, 20);
    Tap({"Level3", "HardModeYes"});
    EXPECT_EQ(pd().KelpoStatus.lv, 1);
    SendCatAway();
    Tap({"SettingsTab", "Level1"});
    ExpectRefusal("Cannot be changed during quest");
    EXPECT_EQ(pd().GameLevel, LevelMuzui);
}

} // namespace
