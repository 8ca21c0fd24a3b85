/*
 * Builds the ending screen: an inactive full-canvas tap area holding a black panel with picture,
 * credits and skip hint. Its parts are handed to EndingController, which also receives the taps.
 */
#include "core/Gobj.h"
#include "home/LocalizeController.h"
#include "scene/Panels.h"
#include "story/EndingController.h"
#include "ui/Widgets.h"

namespace scene {
namespace {

void BuildSkipHint(engine::Node& panel)
{
    engine::Node& hint = panel.AddChild("SkipHint", {876, 1776, 168, 108});
    // Both flags are read through the singleton whenever the condition runs: the arrows show in
    // skip mode and go once the skip has begun.
    ui::ShowWhile(hint, [] { return EndingController::Ins().isSkipMode && !EndingController::Ins().isEndingSkip; });
    ui::Box(hint, "Pill", hint.Area(), engine::White.WithAlpha(0.15f), hint.size.y / 2);
    for (const float left : {32.0f, 76.0f})
        ui::Picture(hint, "Arrow", {left, 24, 60, 60}, "ui/play", theme::Sand);
}

} // namespace

void BuildEndingPanel(engine::Node& parent)
{
    EndingController& ending = EndingController::Ins();
    LocalizeController& labels = LocalizeController::Ins();
    const ui::Button tap =
        ui::Button::Area(parent, "EndingPhase", engine::Canvas).OnClick(&EndingController::OnClick_EndingSkipper);
    tap.Root().SetActive(false);
    Gobj::Ins().panelEndingPhase = &tap.Root();

    engine::Node& panel = ui::Box(tap.Face(), "Night", engine::Canvas, engine::Black).Owner();
    ending.imageEnding = &ui::Picture(panel, "EndingPicture", {0, 312, engine::Canvas.width, 810});
    const engine::Rect credits{48, 1170, 984, 576};
    // Both controllers hold the same label, so a change made through one is seen by the other.
    ending.textStaffRoll = labels.EndingPanel_StaffRoll =
        &ui::Label(panel, "StaffRoll", credits, {.size = 44, .lineHeight = 1.5f});
    ending.textStaffRoll_Center = labels.EndingPanel_StaffRollCenter =
        &ui::Label(panel, "StaffRollTitle", credits, {.size = 84, .bold = true});
    BuildSkipHint(panel);
    // Starts clear, so it hides nothing until its colour changes.
    ending.imageSkipper = &ui::Box(panel, "Skipper", engine::Canvas, engine::Clear);
}

} // namespace scene
