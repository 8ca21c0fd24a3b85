/*
 * Builds the story panel hidden, as a picture-book page, and hands its picture, text and next mark
 * to ScenarioController. The whole canvas is one button, so a tap on the page calls TalkSkip.
 */
#include "core/Gobj.h"
#include "home/LocalizeController.h"
#include "scene/Panels.h"
#include "story/ScenarioController.h"
#include "ui/Widgets.h"

namespace scene {

void BuildStoryPanel(engine::Node& parent)
{
    ScenarioController& story = ScenarioController::Ins();
    const ui::Button tap =
        ui::Button::Area(parent, "ScenarioPhase", engine::Canvas).OnClick(&ScenarioController::TalkSkip);
    tap.Root().SetActive(false);
    Gobj::Ins().panelScenarioPhase = &tap.Root();

    // A page of a picture book, lying on a table.
    engine::Node& table = ui::Box(tap.Face(), "Table", engine::Canvas, theme::Wooden.lip).Owner();
    // Drawn before the page and set 8 to the right and 12 down from it, so a strip shows along the
    // page's right and bottom edges.
    ui::Card(table, "Leaves", {20, 205, 1048, 1691}, theme::Sand);
    engine::Node& page = ui::Card(table, "Page", {12, 193, 1048, 1691}).Owner();
    const engine::Rect picture{32, 36, 984, 738};
    ui::Box(page, "Frame", picture.Inset(-4, -4), theme::Outline, 6);
    story.imageShowPicture = &ui::Picture(page, "StoryPicture", picture);

    // Both rules end 32 from the paw, and the group is centred on the page: 524 is the middle of
    // 1048.
    ui::Box(page, "Rule", {124, 822, 340, 4}, theme::Sand, 2);
    ui::Picture(page, "Paw", {496, 796, 56, 56}, "ui/paw");
    ui::Box(page, "Rule", {584, 822, 340, 4}, theme::Sand, 2);
    engine::TextStyle prose = theme::Prose;
    prose.size = 52;
    prose.lineHeight = 1.5f;
    story.textShowString = LocalizeController::Ins().ScenarioPanel_Scenario =
        &ui::Label(page, "StoryText", {64, 884, 920, 720}, prose);
    story.textNext = &ui::Picture(page, "StoryNext", {940, 1596, 64, 64}, "ui/next", theme::Brick).Owner();
}

} // namespace scene
