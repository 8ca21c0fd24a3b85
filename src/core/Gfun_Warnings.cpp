/*
 * Opens and closes the warning and question panels over the home screen. Opening one normally sets
 * Gdb's isEventing and closing clears it; while it is set, IsIdleAtHome is false, so
 * KeepCheckpoint takes nothing but a departure. The flag is a plain bool and not a count, so
 * panels do not nest: closing one releases the lock whoever took it. HideWarning is the exception
 * and keeps it for the synthesis menu.
 */
#include "core/Gfun.h"
#include "core/Gobj.h"
#include "core/SeController.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "home/GouseiController.h"
#include "home/Panel02Controller.h"

namespace {

// The order is Japanese, English, Vietnamese, Chinese, as in the item texts.
constexpr Text4 DepartureQuestion = {
    "冒険に 出発 しますか？",
    "Are you leaving on a quest?",
    "Bạn đang đi trên một nhiệm vụ?",
    "你要离开去探险吗？",
};

void ShowAndLock(engine::Node* panel)
{
    Gdb::Ins().isEventing = true;
    panel->SetActive(true);
}

void HideAndRelease(engine::Node* panel)
{
    Gdb::Ins().isEventing = false;
    panel->SetActive(false);
}

} // namespace

void Gfun::ShowWarning(const std::string& message)
{
    SeController::Ins().Se_Play(SeDecide);
    Gobj::Ins().textWarning->SetText(message);
    ShowAndLock(Gobj::Ins().panelWarning);
}

void Gfun::HideWarning()
{
    SeController::Ins().Se_Play(SeCancel);
    Gobj::Ins().panelWarning->SetActive(false);
    // The synthesis menu may hold items that are out of the record, so its lock outlasts its refusals.
    Gdb::Ins().isEventing = GouseiController::Ins().isGouseiMode;
}

// Here se decides whether the lock is taken, and the sound plays either way. In
// HideHardModeWarning it decides about the sound, and the lock is released either way. A caller
// that passes false here keeps the lock as it found it.
void Gfun::ShowHardModeWarning(bool se)
{
    SeController::Ins().Se_Play(SeDecide);
    if (se)
        Gdb::Ins().isEventing = true;
    Gobj::Ins().panelWarningHardMode->SetActive(true);
}

void Gfun::HideHardModeWarning(bool se)
{
    if (se)
        SeController::Ins().Se_Play(SeCancel);
    HideAndRelease(Gobj::Ins().panelWarningHardMode);
}

void Gfun::ShowWarningBoukenStart()
{
    const Gobj& scene = Gobj::Ins();
    // Gives the dungeon's name, the target floor on the next line, then an empty line and the
    // question.
    scene.textWarningBoukenStart->SetText(GetDanjonName(pd.SelectDanjonNumber) + "\n" +
                                          GetKaisouName(pd.SelectDanjonNumber, pd.SelectMokuhyouKaisou) + "\n\n" +
                                          localizeString(DepartureQuestion));
    // Borrows the picture that the quest tab shows for the selected dungeon, so that icon has to
    // be up to date before the question opens.
    scene.imageWarningBoukenStart->sprite = Panel02Controller::Ins().Image_SelectDanjonIcon->sprite;
    ShowAndLock(scene.panelWarningBoukenStart);
}

void Gfun::HideWarningBoukenStart()
{
    HideAndRelease(Gobj::Ins().panelWarningBoukenStart);
}
