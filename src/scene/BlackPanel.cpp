/*
 * Builds a full-canvas clear backdrop, disabled at first, and shares it through Gobj.
 */
#include "core/Gobj.h"
#include "scene/Panels.h"
#include "ui/Widgets.h"

namespace scene {

void BuildBlackPanel(engine::Node& parent)
{
    engine::Image& black = ui::Backdrop(parent, "Black", engine::Canvas, engine::Clear);
    black.enabled = false;
    Gobj::Ins().panelBlack = &black;
}

} // namespace scene
