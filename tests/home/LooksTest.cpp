#include "core/Gobj.h"
#include "engine/Image.h"
#include "engine/render/RichText.h"
#include "home/House.h"
#include "home/LocalizeController.h"
#include "home/Panel02Controller.h"
#include "home/Panel03Controller.h"
#include "support/Actions.h"
#include "ui/Theme.h"

namespace {

engine::Rect CanvasBox(const engine::Node& node)
{
    const engine::Vec2 topLeft = node.ToCanvas().Apply({0, 0});
    return {topLeft.x, topLeft.y, node.size.x, node.size.y};
}

bool IsWithin(const engine::Node& node, const engine::Node& ancestor)
{
    for (const engine::Node* at = &node; at; at = at->Parent())
        if (at == &ancestor)
            return true;
    return false;
}

/// The stars of a status line as they are seen: each one in full ink as itself, and each faint place as ".".
std::string SeenStars(const engine::Text& line)
{
    const engine::RichText rich = engine::ParseRichText(line.GetText());
    const auto isFaint = [&rich](std::size_t at) {
        return std::ranges::any_of(rich.runs, [at](const engine::RichText::Run& run) {
            return run.begin <= at && at < run.end && run.color.a < 1;
        });
    };
    std::string seen;
    for (std::size_t at = 0; at < rich.plain.size(); ++at)
        for (const std::string_view star : {"★", "☆"})
            if (rich.plain.compare(at, star.size(), star) == 0)
                seen += isFaint(at) ? "." : std::string(star);
    return seen;
}

class Looks : public House
{
protected:
    bool LooksDisabled(const std::string& button)
    {
        game.Step();
        return game.Find(button + "/Face").Get<engine::Image>()->GetColor() == theme::Disabled.face;
    }
};

// A window lies between the banner and the tab bar, and while it is up the title line and the tab bar, which the lock
// keeps from acting, are dimmed and covered by it, as everything else that it blocks.
TEST_F(Looks, EachWindowFitsBelowTheBannerAndDimsWhatItBlocks)
{
    Gfun& gfun = Gfun::Ins();
    const std::pair<const char*, std::function<void()>> windows[] = {
        {"EquipmentWindow",
         [&] {
             Tap({"QuestTab", "Slot1"});
         }},
        {"DestinationWindow",
         [&] {
             Tap({"QuestTab", "ChooseDestination"});
         }},
        {"ItemList", [&] { game.Tap("Belongings"); }},
        {"Crafting", [&] { Tap({"Materials"}); }},
        {"RecordsWindow", [&] { game.Tap("Records"); }},
        {"SynthesisMenu", [&] { game.Tap("Synthesis"); }},
        {"TalkQuestion", [&] { house().panelTalk_Yes_No->SetActive(true); }},
        {"Warning", [&] { gfun.ShowWarning("Choose a destination!"); }},
        {"Warning",
         [&] {
             Tap({"Materials", "Text_Item1", "Make"});
         }}, // over a window, which it covers whole
        {"WarningGotoTitle", [&] { game.Tap("ToTitle"); }},
        {"WarningBoukenStart", [&] { gfun.ShowWarningBoukenStart(); }},
    };
    const char* refusing[] = {"Share", "HouseTab", "QuestTab", "LogTab", "SettingsTab"};

    pd().gameSwitch[SwFog] = pd().gameSwitch[SwKouseki] = SwitchOn;
    for (const auto& [name, open] : windows) {
        MenuController::Ins().OnClickMenu01(true);
        game.Step();
        open();
        game.Step();
        engine::Node& window = game.Find(name);
        const engine::Rect card = CanvasBox(*window.Find("Card"));
        EXPECT_GE(card.y, theme::BannerStrip.Bottom()) << name;
        EXPECT_LE(card.Bottom(), theme::TabBar.y) << name;

        for (const char* button : refusing) {
            const engine::Node* hit = game.Engine().GetInput().HitTest(CenterOf(game.Find(button)));
            ASSERT_NE(hit, nullptr) << name << " over " << button;
            const auto* dim = hit->Get<engine::Image>();
            EXPECT_TRUE(IsWithin(*hit, window) && dim && dim->GetColor() == theme::Dim) << name << " over " << button;
        }
        for (const auto& [shown, _] : windows)
            while (engine::Node* open = game.TryFind(shown))
                open->SetActive(false);
        Gdb::Ins().isEventing = false;
    }
}

// They can still be pressed, and refuse as before.
TEST_F(Looks, ButtonsThatCannotActLookSo)
{
    const char* logButtons[] = {"NewerLog", "OlderLog", "PreviousFloor", "NextFloor", "Results", "ShowEquipment"};
    pd().boukenKiroku[Cave].boukenNum = 0; // a new game
    game.Tap("QuestTab");
    EXPECT_TRUE(LooksDisabled("Go"));
    game.Tap("Slot1"); // nothing to wear, and nothing worn
    EXPECT_TRUE(LooksDisabled("Equip"));
    game.Tap("EquipCancel");
    game.Tap("Slot3");
    EXPECT_FALSE(LooksDisabled("Equip")); // the claws can come off
    game.Tap("EquipCancel");
    game.Tap("Go");
    EXPECT_TRUE(game.Shows("Choose a destination!"));
    game.Tap("WarningOK");
    game.Tap("LogTab");
    for (const char* button : logButtons)
        EXPECT_TRUE(LooksDisabled(button)) << button;

    game.Tap("QuestTab");
    actions::ChooseDestination(game, Cave, 1);
    EXPECT_FALSE(LooksDisabled("Go"));
    actions::Depart(game);
    actions::WelcomeBack(game);
    actions::Depart(game);
    actions::WelcomeBack(game);
    game.Tap("LogTab");
    // At the first row of the latest log, which has an older one behind it.
    const std::pair<const char*, bool> afterTwoQuests[] = {{"NewerLog", true},      {"OlderLog", false},
                                                           {"PreviousFloor", true}, {"NextFloor", false},
                                                           {"Results", false},      {"ShowEquipment", false}};
    for (const auto& [button, isDisabled] : afterTwoQuests)
        EXPECT_EQ(LooksDisabled(button), isDisabled) << button;
    game.Tap("Results");
    game.Run(0.5f);
    EXPECT_FALSE(LooksDisabled("PreviousFloor"));
    game.Tap("OlderLog");
    EXPECT_TRUE(LooksDisabled("OlderLog"));
    EXPECT_FALSE(LooksDisabled("NewerLog"));
}

// The chosen recipe is solid gold under its dark label, as the choice of every other list; a refusal of it is a card
// as tall as its line at the window's foot, under which the ingredients that it lacks stay in sight.
TEST_F(Looks, TheChosenRecipeIsGoldAndItsRefusalLeavesTheIngredientsInSight)
{
    const auto faceOf = [&](const char* row) {
        return game.Find(std::string(row) + "/Face").Get<engine::Image>()->GetColor();
    };
    pd().gameSwitch[SwFog] = pd().gameSwitch[SwFireWall] = SwitchOn;
    MenuController::Ins().OnClickMenu01(true);
    game.Step();
    Tap({"Materials", "Text_Item2"});
    game.Step();
    EXPECT_EQ(faceOf("Text_Item2"), theme::Treasure.face);
    EXPECT_EQ(faceOf("Text_Item1"), theme::Plain.face);
    EXPECT_EQ(house().imageSelectZairyoList->GetColor().a, 0); // nothing laid over the row
    game.Tap("Text_Item1");
    game.Step();
    EXPECT_EQ(faceOf("Text_Item1"), theme::Treasure.face);
    EXPECT_EQ(faceOf("Text_Item2"), theme::Plain.face);

    game.Tap("Make");
    game.Step();
    const engine::Rect card = CanvasBox(*game.Find("Warning").Find("Card"));
    const engine::Rect window = CanvasBox(*game.Find("Crafting").Find("Card"));
    EXPECT_GT(card.y, CanvasBox(game.Find("Ingredient2")).Bottom());
    EXPECT_LT(card.height, window.height / 2);
    EXPECT_LE(card.Bottom(), window.Bottom());
    EXPECT_TRUE(game.BadTexts().empty());
}

// A refusal is one card, as tall as its line, whether it refuses a departure on the quest tab or a recipe over the
// house's window.
TEST_F(Looks, RefusalsShareOneCard)
{
    const auto refusal = [&](const char* message) {
        game.Step();
        EXPECT_EQ(game.TextOf("Warning/Card/Message"), message);
        const engine::Rect card = CanvasBox(*game.Find("Warning").Find("Card"));
        game.Tap("WarningOK");
        return card.Size();
    };
    game.Tap("QuestTab");
    game.Tap("Go");
    const engine::Vec2 departure = refusal("Choose a destination!");
    SwitchOnAndRedraw(SwFog);
    Tap({"Materials", "Text_Item1", "Make"});
    const engine::Vec2 recipe = refusal("Not enough ingredients!");
    EXPECT_EQ(departure.x, recipe.x);
    EXPECT_EQ(departure.y, recipe.y);
}

// The banner's strip is kept bright under every question, warning and sheet: each dims what lies below it alone.
TEST_F(Looks, TheBannerStaysBrightUnderEveryQuestionAndSheet)
{
    const std::pair<const char*, std::function<void()>> covers[] = {
        {"Warning", [&] { Gfun::Ins().ShowWarning("Choose a destination!"); }},
        {"WarningGotoTitle", [&] { game.Tap("ToTitle"); }},
        {"SystemSheet",
         [&] {
             game.Tap("Share");
             game.AwaitAside([&] { return game.IsShown("SystemSheet"); });
         }},
    };
    ASSERT_TRUE(game.IsShown("Banner"));
    for (const auto& [name, open] : covers) {
        open();
        game.Step();
        ASSERT_TRUE(game.IsShown(name));
        const engine::Node* onBanner = game.Engine().GetInput().HitTest(CenterOf(game.Find("Banner")));
        ASSERT_NE(onBanner, nullptr) << name;
        EXPECT_TRUE(IsWithin(*onBanner, game.Find("Banner"))) << name;
        const engine::Node* below = game.Engine().GetInput().HitTest(CenterOf(game.Find("HouseTab")));
        ASSERT_NE(below, nullptr) << name;
        EXPECT_TRUE(IsWithin(*below, game.Find(name)) && below->Get<engine::Image>()->GetColor() == theme::Dim) << name;
        game.Tap(name == std::string("SystemSheet") ? "SheetAction3"
                 : name == std::string("Warning")   ? "WarningOK"
                                                    : "GotoTitleNo");
    }
}

// Before Chami has joined him, Kelpo and the dungeon's picture stand as a pair in the middle of the question.
TEST_F(Looks, TheDepartureQuestionCentresWhoeverGoes)
{
    const auto middleOfWhoGoes = [&] {
        float left = 1e9f, right = -1e9f;
        for (const char* name : {"Kelpo", "Picture", "Chami"}) {
            const engine::Node* node = game.Find("WarningBoukenStart").Find(name);
            const auto* picture = node ? node->Get<engine::Image>() : nullptr;
            if (!picture || !picture->enabled)
                continue;
            left = std::min(left, CanvasBox(*node).x);
            right = std::max(right, CanvasBox(*node).Right());
        }
        return (left + right) / 2;
    };
    const auto middleOfCard = [&] {
        const engine::Rect card = CanvasBox(*game.Find("WarningBoukenStart").Find("Card"));
        return card.x + card.width / 2;
    };
    for (const int chami : {SwitchOff, SwitchOn}) {
        pd().gameSwitch[SwChami] = chami;
        actions::ChooseDestination(game, Cave, 1);
        game.Tap("Go");
        game.Step();
        EXPECT_EQ(game.Find("WarningBoukenStart").Find("Chami")->Get<engine::Image>()->enabled, chami == SwitchOn);
        EXPECT_NEAR(middleOfWhoGoes(), middleOfCard(), 40) << chami;
        game.Tap("BoukenStartNo");
    }
}

// An empty list says so: one of things to wear, in the house as on the quest tab, that there is nothing to equip, and
// one of materials or valuables, as the picker of ores, only that there is nothing; a list with something in it says
// neither. The log's equipment card shows itself open on its button, and closes from its own mark as from the button.
TEST_F(Looks, EmptyAndOpenStatesAreSeen)
{
    constexpr const char* ToWear = "Nothing to equip here yet.";
    constexpr const char* Nothing = "Nothing here yet.";
    pd().boukenKiroku[Cave].boukenNum = 0; // a new game
    const auto saying = [&] {
        game.Step();
        std::string words;
        for (const char* sentence : {ToWear, Nothing})
            if (game.Shows(sentence))
                words += sentence;
        return words;
    };
    game.Tap("Belongings");
    for (const auto& [category, says] : {std::pair("Category1", ToWear),
                                         {"Category3", ""}, // the claws that he wears
                                         {"Category5", ToWear},
                                         {"Category6", Nothing},
                                         {"Category7", Nothing}}) {
        game.Tap(category);
        EXPECT_EQ(saying(), says) << category;
    }
    game.Tap("CloseItemList");
    Give(ItemSmallPlate); // a material, which the picker of ores leaves out
    SwitchOnAndRedraw(SwKouseki);
    game.Tap("Synthesis");
    for (const auto& [ore, says] : {std::pair(ItemNone, Nothing), {ItemCopperOre, ""}}) {
        if (ore != ItemNone)
            Give(ore);
        game.Tap("PickKouseki");
        EXPECT_EQ(saying(), says) << ore;
        game.Tap("PickerClose");
    }
    game.Tap("CloseSynthesis");
    game.Tap("QuestTab");
    for (const auto& [slot, says] : {std::pair("Slot1", ToWear), {"Slot3", ""}, {"Slot5", ToWear}}) {
        game.Tap(slot);
        EXPECT_EQ(saying(), says) << slot;
        game.Tap("EquipCancel");
    }

    actions::ChooseDestination(game, Cave, 1);
    actions::Depart(game);
    actions::WelcomeBack(game);
    game.Tap("LogTab");
    const auto isGold = [&] {
        game.Step();
        return game.Find("ShowEquipment/Face").Get<engine::Image>()->GetColor() == theme::Treasure.face;
    };
    EXPECT_FALSE(isGold());
    for (const char* close : {"CloseEquipment", "ShowEquipment"}) {
        game.Tap("ShowEquipment");
        EXPECT_TRUE(game.IsShown("LogEquipment"));
        EXPECT_TRUE(isGold());
        game.Tap(close);
        EXPECT_FALSE(game.IsShown("LogEquipment")) << close;
        EXPECT_FALSE(pd().fShowPanel03Soubi) << close;
        EXPECT_FALSE(isGold()) << close;
    }
}

// Speed, jump and luck show faintly the places of the stars that they lack, so that none of them reads as blank: on
// the quest tab and in the log's snapshot of the cat.
TEST_F(Looks, StarsThatAStatLacksShowTheirPlaces)
{
    LocalizeController& labels = LocalizeController::Ins();
    game.Tap("QuestTab"); // a cat of level 1, with no stars yet
    for (const engine::Text* line : {labels.MainPanel_2_SPD, labels.MainPanel_2_JUMP, labels.MainPanel_2_LUCK})
        EXPECT_EQ(SeenStars(*line), "....") << line->PlainText();

    actions::ChooseDestination(game, Cave, 1);
    actions::Depart(game);
    actions::WelcomeBack(game);
    for (Gdb::BoukenData& row : pd().arrayBD[1].boukenData) {
        row.KelpoData.spd = 0;
        row.KelpoData.jump = 3;
        row.KelpoData.luck = 9; // beyond the most, which shows as four white stars
    }
    game.Tap("LogTab");
    const Panel03Controller& log = Panel03Controller::Ins();
    EXPECT_EQ(SeenStars(*log.texKirokuSPD), "....");
    EXPECT_EQ(SeenStars(*log.texKirokuJUMP), "★★★.");
    EXPECT_EQ(SeenStars(*log.texKirokuLUCK), "☆☆☆☆");
}

} // namespace
