/*
 * Assembles the whole scene under one root in a fixed order: the platform layer, the background
 * observer, the controllers, then the panels on a canvas. Controllers are reached through their
 * Ins() accessors, and the panel builders write their nodes and labels into them, so the
 * controllers have to exist before the first panel is built. The platform layer is created first
 * but moved to the end of the siblings, which draws it over the canvas.
 */
#include "scene/Scene.h"

#include "core/ApplicationBackgroundObserver.h"
#include "core/BgmController.h"
#include "core/Gfun.h"
#include "core/Gobj.h"
#include "core/SeController.h"
#include "core/StartScript.h"
#include "core/TalkTextGenerator.h"
#include "debug/DebugController.h"
#include "home/GouseiController.h"
#include "home/InfiniteScroll.h"
#include "home/LocalizeController.h"
#include "home/MenuController.h"
#include "home/Panel01Controller.h"
#include "home/Panel02Controller.h"
#include "home/Panel03Controller.h"
#include "home/Panel04Controller.h"
#include "minigame/TonutoBoukenController.h"
#include "platform/Platform.h"
#include "quest/Danjon01Controller.h"
#include "quest/Danjon02Controller.h"
#include "quest/Danjon03Controller.h"
#include "quest/Danjon04Controller.h"
#include "quest/Danjon05Controller.h"
#include "quest/Danjon06Controller.h"
#include "quest/Danjon07Controller.h"
#include "quest/Danjon08Controller.h"
#include "quest/Danjon09Controller.h"
#include "quest/Danjon10Controller.h"
#include "quest/DanjonEventController.h"
#include "quest/EnemyDataController.h"
#include "quest/LvUpController.h"
#include "scene/Panels.h"
#include "services/AdMobController.h"
#include "services/LocalPushController.h"
#include "services/NativeShareController.h"
#include "story/EndingController.h"
#include "story/ScenarioController.h"
#include "talk/TonuTalkController.h"

#include <algorithm>

namespace scene {
namespace {

/// Controllers stand apart from their panels, so that they go on while a panel is hidden.
template <class... Controllers>
void Add(engine::Node& root, const char* group)
{
    // One holder node per group, with a separate child node for each controller. The comma fold
    // adds them from left to right, so the order of the template arguments is the order of
    // creation.
    engine::Node& holder = root.AddChild(group);
    (holder.AddChild("Controller").Add<Controllers>(), ...);
}

void AddQuestEngine(engine::Node& root)
{
    // Has to come before the fill below, which reaches DanjonEventController through Ins(). That
    // fill writes 100 to entries 1 to 12 and leaves entry 0 as it is.
    Add<LvUpController, EnemyDataController, DanjonEventController>(root, "Quest");
    Add<Danjon01Controller, Danjon02Controller, Danjon03Controller, Danjon04Controller, Danjon05Controller,
        Danjon06Controller, Danjon07Controller, Danjon08Controller, Danjon09Controller, Danjon10Controller>(root,
                                                                                                            "Dungeons");

    // The twelve kinds of ordinary event are equally likely.
    std::fill_n(&DanjonEventController::Ins().eventKakuritsu[1], 12, 100);
}

// Start-up comes first: the others' first frames use the record that it loads.
void AddControllers(engine::Node& root)
{
    Add<Gdb, Gfun, Gobj, StartScript, BgmController, SeController, TalkTextGenerator>(root, "Core");

    AddQuestEngine(root);

    Add<LocalizeController, MenuController, Panel02Controller, InfiniteScroll, Panel03Controller, Panel04Controller>(
        root, "Home");

    Add<TonuTalkController, Panel01Controller, GouseiController>(root, "House");

    Add<ScenarioController, EndingController>(root, "Story");

    Add<TonutoBoukenController>(root, "Rhythm");

    Add<AdMobController, LocalPushController, NativeShareController, DebugController>(root, "Services");
}

// From the bottom to the top.
void BuildPanels(engine::Node& canvas)
{
    BuildTitlePanel(canvas);
    BuildHomePanel(canvas);
    BuildStoryPanel(canvas);
    BuildEndingPanel(canvas);
    BuildRhythmPanel(canvas);
    BuildDebugPanel(canvas);
    // Comes after the panels whose questions it asks, so that the warnings lie over them.
    BuildWarningPanels(canvas);
    BuildBlackPanel(canvas);
}

} // namespace

void Build(engine::Node& root, const std::function<void(engine::Node& layer)>& installPlatform)
{
    // The platform is made first and drawn last.
    engine::Node& platformLayer = root.AddChild("Platform", root.Area());
    // Adds the component that Platform::Ins() on the next line needs, so the two cannot be
    // swapped.
    installPlatform(platformLayer);
    // Looked up at each call, not captured here: LocalizeController is only created by
    // AddControllers below.
    platform::Platform::Ins().playerLanguage = [] { return LocalizeController::Ins().LanguageID; };
    ApplicationBackgroundObserver::Initialize(root);
    AddControllers(root);
    BuildPanels(root.AddChild("Canvas", root.Area()));
    platformLayer.SetAsLastSibling();
}

} // namespace scene
