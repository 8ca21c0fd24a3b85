#include "core/Gobj.h"
#include "scene/Panels.h"
#include "ui/Widgets.h"

namespace scene {

void BuildEndingPanel(engine::Node& parent)
{
    engine::Node& panel = ui::Backdrop(parent, "EndingPhase", engine::Canvas, theme::Paper).Owner();
    panel.SetActive(false);
    Gobj::Ins().panelEndingPhase = &panel;
}

} // namespace scene
