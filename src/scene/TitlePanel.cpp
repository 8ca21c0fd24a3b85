#include "core/Gobj.h"
#include "core/StartScript.h"
#include "scene/Panels.h"
#include "ui/Widgets.h"

namespace scene {

void BuildTitlePanel(engine::Node& parent)
{
    engine::Node& panel = ui::Picture(parent, "StartPhase", engine::Canvas, "title/title").Owner();
    Gobj::Ins().panelStartPhase = &panel;
    StartScript& start = StartScript::Ins();
    for (engine::Node** cursor :
         {&start.CursorJapanese, &start.CursorEnglish, &start.CursorVietnamese, &start.CursorChinese})
        *cursor = &panel.AddChild("Cursor");
}

} // namespace scene
