/*
 * Switches the game between its five phases behind a black fade. The Goto methods choose the two
 * fade times and hand over to GotoPhase, which records the new phase in pd.NowPhase at once and
 * starts the FadeSceneChanger routine. When the fade-out has ended, the routine has OpenPhase show
 * the phase's panel and run its Initial method. What must wait for the picture, such as the
 * scenario check or an ending, follows after the fade-in. So pd.NowPhase runs ahead of what the
 * player sees, and the routine works from its own copy of the name.
 */
#include "core/BgmController.h"
#include "core/BlackFade.h"
#include "core/Gfun.h"
#include "core/Gobj.h"
#include "core/SeController.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "home/MenuController.h"
#include "home/Panel02Controller.h"
#include "minigame/TonutoBoukenController.h"
#include "services/AdMobController.h"
#include "story/EndingController.h"
#include "story/ScenarioController.h"

namespace {

constexpr float Fade = 1;
// Used for a half of the switch that gets no fading time, as when the screen is taken to be dark
// already.
constexpr float NoFade = 0;

// Goes through the menu's own click handlers, so a restored tab opens by the same path as a
// clicked one. A number without a case opens nothing, which is why InitialMainPhase replaces 0
// first.
void ReopenTab(int tab)
{
    MenuController& menu = MenuController::Ins();
    switch (tab) {
    case TabHouse:
        return menu.OnClickMenu01(false);
    case TabQuest:
        return menu.OnClickMenu02();
    case TabLog:
        return menu.OnClickMenu03();
    case TabSettings:
        return menu.OnClickMenu04();
    }
}

// A flag with neither value starts no ending; the phase then stays open as InitialEndingPhase left
// it.
void StartEnding(int endingFlag)
{
    if (endingFlag == EndingNormal)
        EndingController::Ins().Start_Normal_Ending();
    else if (endingFlag == EndingTrue)
        EndingController::Ins().Start_True_Ending();
}

} // namespace

void Gfun::GotoStartPhase()
{
    GotoPhase(StartPhase, NoFade, Fade);
}

void Gfun::GotoMainPhase()
{
    // Has to be read before GotoPhase overwrites NowPhase. From the scenario or the main phase
    // itself the times are 0 and 1, from the title 1 and 1.
    const bool isDarkAlready = pd.NowPhase == ScenarioPhase || pd.NowPhase == MainPhase;
    GotoPhase(MainPhase, isDarkAlready ? NoFade : Fade, Fade);
}

void Gfun::GotoScenarioPhase()
{
    // The fade-in time is zero, the counterpart of GotoMainPhase, which skips the fade-out when it
    // comes from here.
    GotoPhase(ScenarioPhase, Fade, NoFade);
}

void Gfun::GotoEndingPhase()
{
    GotoPhase(EndingPhase, NoFade, Fade);
}

void Gfun::GotoTonutoPhase()
{
    // Stops the home tune at the click; the Bgm_Off in FadeSceneChanger comes only after the
    // fade-out.
    BgmController::Ins().Bgm_Stop(BgmHome);
    SeController::Ins().Se_Play(SeTonutoStart);
    GotoPhase(TonutoPhase, Fade, Fade);
}

void Gfun::GotoPhase(std::string_view phase, float fadeOutTime, float fadeInTime)
{
    // A staff roll left running would switch the phase again later, from wherever the player is by then. An ending
    // that the debug panel asks for during another starts its own roll once the panel has faded in.
    EndingController::Ins().StopRoll();
    // Set before the fade, so whatever asks for the phase meanwhile, such as IsIdleAtHome, already
    // gets the new one.
    pd.NowPhase = phase;
    StartRoutine(FadeSceneChanger(pd.NowPhase, fadeOutTime, fadeInTime));
}

// Takes the name by value because the routine outlives the call that starts it: the copy lives in
// the coroutine's frame, where a view could dangle or change with the next switch.
engine::Routine Gfun::FadeSceneChanger(std::string openScene, float fadeOutTime, float fadeInTime)
{
    engine::Image& black = *Gobj::Ins().panelBlack;
    // Starts from transparent, whatever colour the last fade left, and before the panel is
    // enabled, so that no old black flashes up.
    black.SetColor(engine::Clear);
    black.enabled = true;
    co_await FadeBlackPanel(Towards::Black, fadeOutTime);

    // Comes before OpenPhase, since the Initial methods called there start the new phase's tune.
    BgmController::Ins().Bgm_Off();
    OpenPhase(openScene);

    // Sets full black outright, so the fade-in begins there however short the fade-out was.
    black.SetColor(engine::Black);
    co_await FadeBlackPanel(Towards::Clear, fadeInTime);
    black.enabled = false;

    // Both checks compare the routine's own copy, not pd.NowPhase, which a later request may have
    // changed during the fades.
    if (openScene == ScenarioPhase)
        ScenarioController::Ins().CheckScenario();
    if (openScene == EndingPhase)
        StartEnding(pd.endingFlag);
    // The lock goes last. For the main phase this is the point from which IsIdleAtHome can be true
    // and checkpoints are taken again.
    Gdb::Ins().isEventing = false;
}

// A name that matches no row hides all five panels and runs no Initial method.
void Gfun::OpenPhase(std::string_view phase)
{
    struct Phase
    {
        std::string_view name;
        engine::Node* panel;
        // A pointer to a member function, so one row ties together the name, the panel and the
        // method, and both loops below share the table.
        void (Gfun::*enter)();
    };
    // Whatever leaves the rhythm game ends it, a replay of the debug panel too.
    if (phase != TonutoPhase)
        TonutoBoukenController::Ins().LeaveGame();
    // The table is built at each call because the scene sets the panel pointers at run time.
    const Gobj& scene = Gobj::Ins();
    // The size must grow with the rows. A row too few for it would be zero-filled, and the loop
    // below would call SetActive through its null panel.
    const std::array<Phase, 5> phases = {{
        {StartPhase, scene.panelStartPhase, &Gfun::InitialStartPhase},
        {MainPhase, scene.panelMainPhase, &Gfun::InitialMainPhase},
        {ScenarioPhase, scene.panelScenarioPhase, &Gfun::InitialScenarioPhase},
        {EndingPhase, scene.panelEndingPhase, &Gfun::InitialEndingPhase},
        {TonutoPhase, scene.panelTonutoPhase, &Gfun::InitialTonutoPhase},
    }};
    // All panels are switched before the second loop runs, so an Initial method finds its own
    // panel active and the other four off.
    for (const Phase& each : phases)
        each.panel->SetActive(each.name == phase);
    for (const Phase& each : phases)
        if (each.name == phase)
            (this->*each.enter)();
}

void Gfun::InitialStartPhase()
{
    BgmController::Ins().Bgm_Play(BgmTitle);
}

void Gfun::InitialMainPhase()
{
    AdMobController::Ins().BannerStart();

    const Gobj& scene = Gobj::Ins();
    // Marks the first tab as the chosen one to begin with; ReopenTab then goes to the tab that was
    // really open last.
    for (engine::Image* icon : {scene.imagePanel01, scene.imagePanel02, scene.imagePanel03, scene.imagePanel04})
        icon->SetAlpha(icon == scene.imagePanel01 ? TabChosenAlpha : TabIdleAlpha);

    Panel02Controller& questTab = Panel02Controller::Ins();
    if (pd.fBoukenchu)
        questTab.Update_BoukenchuPanel();
    if (pd.fBoukenBack)
        questTab.Update_BoukenBackPanel();

    // Silent mode brackets the calls below that stand in for the player's clicks. A return added
    // between here and the reset would leave it switched on.
    Gdb::Ins().fSilentMode = true;
    if (pd.fFirstSelectDanjon)
        questTab.PressDanjonKetteiButton();
    // Zero means that no tab has been recorded yet, so the house tab is opened.
    if (pd.mainActivePanel == 0)
        pd.mainActivePanel = TabHouse;
    ReopenTab(pd.mainActivePanel);
    Gdb::Ins().fSilentMode = false;

    BgmController::Ins().Bgm_Play(BgmHome);
}

void Gfun::InitialScenarioPhase()
{
    BgmController::Ins().Bgm_Play(BgmStory);
}

// Prepares the ending only. StartEnding runs once the fade-in is over, so the panel is fully
// visible by then.
void Gfun::InitialEndingPhase()
{
    EndingController::Ins().Init_EndingString();
}

void Gfun::InitialTonutoPhase()
{
    TonutoBoukenController::Ins().InitGame();
}

void Gfun::OnClickStartButton()
{
    // The status of the opening's first scene decides: anything but ScenarioNone leads straight
    // home, and the opening is not queued again.
    if (pd.scenarioStatus[OpeningScenes.first] != ScenarioNone) {
        GotoMainPhase();
        return;
    }
    // The queue is filled before the switch, at the end of which FadeSceneChanger calls
    // CheckScenario.
    pd.QueueScenes(OpeningScenes);
    GotoScenarioPhase();
}
