/*
 * Switches the home screen between its four tabs and starts an ending that is waiting. A click can
 * be turned away by Refuses or taken over by StartPendingEnding; otherwise SwitchTo shows the
 * panel and notes it in pd.mainActivePanel, which the next refusal check reads. After that the
 * tab's contents are brought up to date. The game switches in Pd carry a waiting ending from one
 * click to the next.
 */
#include "home/MenuController.h"

#include "core/Gfun.h"
#include "core/Gobj.h"
#include "core/SeController.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "home/Panel01Controller.h"
#include "home/Panel02Controller.h"
#include "home/Panel03Controller.h"
#include "home/Panel04Controller.h"

namespace {

constexpr float HouseMenuRowHeight = 107;

bool Refuses(int tab)
{
    // Silent mode overrides both reasons, so a tab can then be opened again or opened under the
    // lock.
    return !Gdb::Ins().fSilentMode && (Gfun::Ins().pd.mainActivePanel == tab || Gdb::Ins().isEventing);
}

void QueueEnding(int ending, SceneRange scenes)
{
    Gobj::Ins().panelDebug->SetActive(false);
    Gfun::Ins().pd.endingFlag = ending;
    Gfun::Ins().pd.QueueScenes(scenes);
    Gfun::Ins().GotoScenarioPhase();
}

void UpdateHouse()
{
    const Pd& pd = Gfun::Ins().pd;
    Panel01Controller& house = Panel01Controller::Ins();
    house.goKaminoKoe->SetActive(pd.gameSwitch[SwAllTakara] == SwitchPending);
    house.imageChami->enabled = pd.gameSwitch[SwChami] == SwitchOn && pd.QuestState() == QuestIdle;

    const bool hasPuzzle = Gfun::Ins().Check_HaveItemNum(ItemRaggedPuzzle, false) > 0 && pd.isOnboroPuzzlePlay;
    const std::pair<engine::Node*, bool> menu[] = {
        {house.tonu1_hanasu, true},
        {house.tonu2_zairyo, pd.gameSwitch[SwFog] == SwitchOn},
        {house.tonu3_kyouka, pd.gameSwitch[SwKouseki] == SwitchOn},
        {house.tonu4_mochimono, true},
        {house.tonu5_ruiseki, true},
        {house.tonu6_puzzle, hasPuzzle && pd.fBoukenchu},
        {house.tonu7_monoomoi, pd.tonutoQuestState == TonutoQuestOpen && pd.fBoukenchu},
        {house.tonu8_gotoTitle, true},
        {house.tonu9_review, true},
    };
    // The height is rebuilt from zero, or it would grow with each visit. The five rows that are
    // always shown give 5 * 107 = 535, and all nine give 963.
    house.panelTonutoMenu->size.y = 0;
    for (const auto& [button, isShown] : menu) {
        button->SetActive(isShown);
        house.panelTonutoMenu->size.y += isShown ? HouseMenuRowHeight : 0;
    }
}

} // namespace

void MenuController::OnClickMenu01(bool refresh)
{
    if (StartPendingEnding())
        return;
    if (!refresh) {
        if (Refuses(TabHouse))
            return;
        SeController::Ins().Se_Play(SeCursor);
        Panel01Controller::Ins().textTalk->SetText("");
    }
    // After a talk this drops the lock that is still held; an ordinary click gets here only with
    // the lock free or in silent mode.
    Gdb::Ins().isEventing = false;
    SwitchTo(TabHouse);
    UpdateHouse();
}

void MenuController::OnClickMenu02()
{
    if (StartPendingEnding() || Refuses(TabQuest))
        return;
    SeController::Ins().Se_Play(SeCursor);
    SwitchTo(TabQuest);
    Panel02Controller::Ins().SoubiUpdate();
    Panel02Controller::Ins().StatusUpdate();
}

void MenuController::OnClickMenu03()
{
    if (Refuses(TabLog))
        return;
    SeController::Ins().Se_Play(SeCursor);
    SwitchTo(TabLog);
    Panel03Controller::Ins().OpenLatest();
}

void MenuController::OnClickMenu04()
{
    if (Refuses(TabSettings) || StartPendingEnding())
        return;
    SeController::Ins().Se_Play(SeCursor);
    SwitchTo(TabSettings);
    Panel04Controller::Ins().Refresh();
}

void MenuController::ShowNormalEnding()
{
    QueueEnding(EndingNormal, NormalEndingScenes);
    // Moves the altar's switch off pending, or StartPendingEnding would start this ending again at
    // the next click.
    Gfun::Ins().pd.gameSwitch[SwAltar] = SwitchOn;
    Gfun::Ins().pd.gameSwitch[SwNormalEnding] = SwitchPending;
}

void MenuController::ShowTrueEnding()
{
    QueueEnding(EndingTrue, TrueEndingScenes);
    Gfun::Ins().pd.gameSwitch[SwTrueEnding] = SwitchOn;
}

bool MenuController::StartPendingEnding()
{
    const Pd& pd = Gfun::Ins().pd;
    // The altar is asked first: with both endings pending the normal one starts, and the true one
    // stays pending for a later click.
    if (pd.gameSwitch[SwAltar] == SwitchPending)
        ShowNormalEnding();
    else if (pd.gameSwitch[SwTrueEnding] == SwitchPending)
        ShowTrueEnding();
    else
        return false;
    return true;
}

void MenuController::SwitchTo(int tab) const
{
    const Gobj& scene = Gobj::Ins();
    const std::array panels = {scene.Panel01, scene.Panel02, scene.Panel03, scene.Panel04};
    const std::array icons = {scene.imagePanel01, scene.imagePanel02, scene.imagePanel03, scene.imagePanel04};
    // Both arrays are indexed by the tab's distance from TabHouse, so the tab codes must be
    // consecutive and in the arrays' order.
    for (int each = TabHouse; each <= TabSettings; ++each) {
        panels[each - TabHouse]->SetActive(each == tab);
        icons[each - TabHouse]->SetAlpha(each == tab ? selectAlpa : noSelectAlpa);
    }
    Gfun::Ins().pd.mainActivePanel = tab;
    Panel02Controller::ShowOverlays();
}
