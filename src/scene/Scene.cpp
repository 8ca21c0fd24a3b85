#include "scene/Scene.h"

#include "core/ApplicationBackgroundObserver.h"
#include "core/BgmController.h"
#include "core/Gfun.h"
#include "core/Gobj.h"
#include "core/SeController.h"
#include "core/StartScript.h"
#include "core/TalkTextGenerator.h"
#include "debug/DebugController.h"
#include "home/LocalizeController.h"
#include "home/MenuController.h"
#include "home/Panel02Controller.h"
#include "home/Panel04Controller.h"
#include "minigame/TonutoBoukenController.h"
#include "quest/EnemyDataController.h"
#include "quest/LvUpController.h"
#include "scene/Panels.h"
#include "services/AdMobController.h"
#include "story/EndingController.h"
#include "story/ScenarioController.h"
#include "talk/TonuTalkController.h"

namespace scene {
namespace {

/// Controllers stand apart from their panels, so that they go on while a panel is hidden.
template <class... Controllers>
void Add(engine::Node& root, const char* group)
{
    engine::Node& holder = root.AddChild(group);
    (holder.AddChild("Controller").Add<Controllers>(), ...);
}

// Start-up comes first: the others' first frames use the record that it loads.
void AddControllers(engine::Node& root)
{
    Add<Gdb, Gfun, Gobj, StartScript, BgmController, SeController, TalkTextGenerator>(root, "Core");

    Add<LvUpController, EnemyDataController>(root, "Quest");

    Add<LocalizeController, MenuController, Panel02Controller, Panel04Controller>(root, "Home");

    Add<TonuTalkController>(root, "House");

    Add<ScenarioController, EndingController>(root, "Story");

    Add<TonutoBoukenController>(root, "Rhythm");

    Add<AdMobController, DebugController>(root, "Services");
}

// From the bottom to the top.
void BuildPanels(engine::Node& canvas)
{
    BuildTitlePanel(canvas);
    BuildHomePanel(canvas);
    BuildStoryPanel(canvas);
    BuildEndingPanel(canvas);
    BuildRhythmPanel(canvas);
    BuildWarningPanels(canvas);
    BuildBlackPanel(canvas);
}

} // namespace

void Build(engine::Node& root, const std::function<void(engine::Node& layer)>& installPlatform)
{
    // The platform is made first and drawn last.
    engine::Node& platformLayer = root.AddChild("Platform", root.Area());
    installPlatform(platformLayer);
    ApplicationBackgroundObserver::Initialize(root);
    AddControllers(root);
    BuildPanels(root.AddChild("Canvas", root.Area()));
    platformLayer.SetAsLastSibling();
}

} // namespace scene
