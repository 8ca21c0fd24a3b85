#include "core/Gobj.h"
#include "scene/Panels.h"
#include "ui/Widgets.h"

namespace scene {

void BuildStoryPanel(engine::Node& parent)
{
    engine::Node& panel = ui::Backdrop(parent, "ScenarioPhase", engine::Canvas, theme::Paper).Owner();
    panel.SetActive(false);
    Gobj::Ins().panelScenarioPhase = &panel;
}

} // namespace scene
