/*
 * Builds a developer panel whose buttons call handlers on the DebugController singleton. The
 * builder makes a dialog with a scrolling list, and three helpers fill it in order with headings
 * and rows of equal buttons. Pointers to the panel and the readout go into Gobj, and the target
 * item label goes to DebugController, so those parts can be reached after building.
 */
#include "BuildSettings.h"
#include "core/Gobj.h"
#include "core/ItemCodes.h"
#include "debug/DebugController.h"
#include "scene/Panels.h"
#include "ui/Widgets.h"

namespace scene {
namespace {

using Debug = DebugController;

constexpr float RowHeight = 108;
// Serves twice: between the buttons of a row and as the spacing handed to the scroll list.
constexpr float Gap = 12;
constexpr engine::TextStyle Caption{.size = 36, .lineHeight = 1.1f, .bold = true};

/// The panel is for developers, so it is in English only. A button is named by its caption.
struct Action
{
    // Takes any callable, which handlers with an argument need, such as the bonus buttons that
    // pass a slot.
    Action(std::string caption, std::function<void()> onClick)
        : caption(std::move(caption)), onClick(std::move(onClick))
    {}
    // Wraps a member function without arguments. The singleton is looked up at each click, not
    // when the panel is built.
    Action(std::string caption, void (Debug::*handler)())
        : Action(std::move(caption), [=] { (Debug::Ins().*handler)(); })
    {}

    std::string caption;
    std::function<void()> onClick;
};

engine::Text& AddHeading(engine::Node& list, const char* heading)
{
    engine::Text& text = ui::Label(list, "Heading", {0, 0, list.size.x, 72}, theme::ButtonText, theme::Wood);
    text.SetText(heading);
    return text;
}

void AddRow(engine::Node& list, const std::vector<Action>& actions, const theme::ButtonStyle& style = theme::Plain)
{
    engine::Node& row = list.AddChild("Row", {0, 0, list.size.x, RowHeight});
    // Adding one Gap before dividing makes up for the last button having no gap after it. At a
    // width of 996, three buttons get (996 + 12) / 3 - 12 = 324 each, and 3 * 324 + 2 * 12 = 996
    // fills the row.
    engine::Rect box{0, 0, (row.size.x + Gap) / actions.size() - Gap, RowHeight};
    for (const Action& action : actions) {
        ui::Button(row, action.caption, box, style).Caption(action.caption, Caption).OnClick(action.onClick);
        box.x += box.width + Gap;
    }
}

void AddCatButtons(engine::Node& list)
{
    AddHeading(list, "The cat");
    AddRow(list, {{"Level -", &Debug::LevelDown}, {"Level +", &Debug::LevelUp}});
    // The gear names must stay in the order of the slot codes, because slot simply counts up from
    // SlotAtama: Cap gets SlotAtama and Boots SlotAtama + 3.
    for (int slot = SlotAtama; const std::string gear : {"Cap", "Poncho", "Claws", "Boots"}) {
        AddRow(list, {{gear + " bonus -", [=] { Debug::Ins().Hosei_Down(slot); }},
                      {gear + " bonus +", [=] { Debug::Ins().Hosei_Up(slot); }}});
        // Earlier buttons keep their own slot, since their lambdas captured it by value.
        ++slot;
    }
}

void AddItemButtons(engine::Node& list)
{
    AddHeading(list, "Items");
    // Created without text; the controller gets the pointer so that it can write the current
    // target here.
    Debug::Ins().textTargetItem = &ui::Label(list, "TargetItem", {0, 0, list.size.x, 60});
    AddRow(list, {{"Item -", &Debug::Target_Item_Decrement},
                  {"Give item", &Debug::Target_Item_Get},
                  {"Item +", &Debug::Target_Item_Increment}});
    AddRow(list, {{"Strong gear", &Debug::Get_Tsuyoi_Soubi},
                  {"One of each", &Debug::Get_AllSoubi},
                  {"Synthesis kit", &Debug::test_GouseiMode}});
    AddRow(list, {{"Plates and screws", &Debug::GetItem_HeadLightMake}, {"Ores", &Debug::GetItem_Kouseki}});
    AddRow(list, {{"Give puzzle", &Debug::Get_Onboro_Puzzle},
                  {"Give and log", &Debug::Debug_Get_Onboro_Puzzle_One},
                  {"Log puzzles", &Debug::Debug_Check_Onboro_Puzzle}});
}

void AddStoryButtons(engine::Node& list)
{
    AddHeading(list, "Story");
    AddRow(list, {{"Skip opening", &Debug::Goto_00_AfterOpening},
                  {"Open 1 to 8", &Debug::Goto_Danjon8_Kaihou},
                  {"Open all", &Debug::Goto_Danjon10_Kaihou}});
    AddRow(list, {{"Clear 1", &Debug::Goto_01_Danjon01_Clear},
                  {"Clear 2", &Debug::Goto_02_Danjon02_Clear},
                  {"Clear 3", &Debug::Goto_03_Danjon03_Clear}});
    AddRow(list, {{"Clear 4", &Debug::Goto_04_Danjon04_Clear},
                  {"Clear 5", &Debug::Goto_05_Danjon05_Clear},
                  {"Clear 6", &Debug::Goto_06_Danjon06_Clear}});
    AddRow(list, {{"Clear 7", &Debug::Goto_07_Danjon07_Clear},
                  {"Clear 8", &Debug::Goto_08_Danjon08_Clear},
                  {"Clear 9", &Debug::Goto_09_Danjon09_Clear}});
    AddRow(list, {{"Reset the story", &Debug::ResetGameStatus}}, theme::Danger);

    AddHeading(list, "Show");
    AddRow(list, {{"First scenes", &Debug::ShowScenario}, {"All scenes", &Debug::ShowScenario_All}});
    AddRow(list, {{"Normal ending", &Debug::ShowNormalEnding}, {"True ending", &Debug::ShowTrueEnding}});
    AddRow(list, {{"Language readout", &Debug::ShowDebugText}, {"Review dialog", &Debug::Review}});
}

} // namespace

void BuildDebugPanel(engine::Node& parent)
{
    Gobj& objects = Gobj::Ins();
    engine::Node& area = parent.AddChild("Debug", theme::BelowBanner);
    // The setting governs only the opening button. The panel and the readout are built either way,
    // so the pointers in Gobj get set in every build.
    if (settings::OffersDebugPanel)
        ui::Button(area, "OpenDebug", {456, 7, 108, 102}, theme::Danger)
            .Symbol("ui/wrench")
            .OnClick(&Debug::ShowDebugPanel);

    const auto window = ui::Dialog::Centered(area, "DebugPanel", {1032, 1680});
    objects.panelDebug = &window.root;
    window.Header().SetText("Debug");
    // The list ends at 120 + 1392 = 1512, which leaves 24 above the Close button at 1536.
    engine::Node& list = ui::ScrollList(window.card, "DebugList", {24, 120, 996, 1392}, Gap).Content();
    AddCatButtons(list);
    AddItemButtons(list);
    AddStoryButtons(list);
    // Shares its handler with the opening button, so ShowDebugPanel has to work in both
    // directions.
    ui::Button(window.card, "CloseDebug", {24, 1536, 984, theme::ButtonHeight}, theme::Primary)
        .Caption("Close")
        .OnClick(&Debug::ShowDebugPanel);

    objects.objTextDebug = &ui::Card(area, "Readout", {12, 0, 384, 119}).Owner();
    // Starts inactive. The card and its label are stored apart, one to switch on and off, the
    // other to write to.
    objects.objTextDebug->SetActive(false);
    objects.textDebug = &ui::Label(*objects.objTextDebug, "Text", objects.objTextDebug->Area(), theme::Caption);
}

} // namespace scene
