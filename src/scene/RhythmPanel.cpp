#include "core/Gobj.h"
#include "scene/Panels.h"
#include "ui/Widgets.h"

namespace scene {

void BuildRhythmPanel(engine::Node& parent)
{
    engine::Node& panel = ui::Backdrop(parent, "TonutoPhase", engine::Canvas, theme::Paper).Owner();
    panel.SetActive(false);
    Gobj::Ins().panelTonutoPhase = &panel;
}

} // namespace scene
