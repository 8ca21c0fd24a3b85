#include "core/Gobj.h"
#include "scene/Panels.h"
#include "ui/Widgets.h"

namespace scene {

void BuildWarningPanels(engine::Node& parent)
{
    Gobj::Ins().panelWarningHardMode = &ui::Dialog::Centered(parent, "WarningHardMode", {936, 600}).root;
}

} // namespace scene
