/*
 * Builds the main panel switched off, records it in Gobj, has the house tab built in it and then
 * adds four boxless pictures for the tab icons.
 */
#include "core/Gobj.h"
#include "scene/Panels.h"
#include "ui/Widgets.h"

namespace scene {

void BuildHomePanel(engine::Node& parent)
{
    engine::Node& panel = ui::Backdrop(parent, "MainPhase", engine::Canvas, theme::Paper).Owner();
    panel.SetActive(false);
    Gobj::Ins().panelMainPhase = &panel;
    BuildHouseTab(panel);
    for (engine::Image** icon :
         {&Gobj::Ins().imagePanel01, &Gobj::Ins().imagePanel02, &Gobj::Ins().imagePanel03, &Gobj::Ins().imagePanel04})
        *icon = &ui::Picture(panel, "TabIcon", {});
}

} // namespace scene
