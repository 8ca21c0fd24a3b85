#include "home/Panel02Controller.h"

#include "core/Gfun.h"
#include "core/SeController.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "home/Panel01Controller.h"

namespace {

constexpr Text4 Destination = {"行き先: ", "destination:", "điểm đến: ", "目的地: "};
constexpr Text4 Required = {"所要時間: ", "Required: ", "Bắt buộc: ", "必需的: "};

std::string ChosenFloor()
{
    const Pd& pd = Gfun::Ins().pd;
    return Gfun::Ins().GetKaisouName(pd.SelectDanjonNumber, pd.SelectMokuhyouKaisou);
}

std::string ChosenDuration()
{
    const Pd& pd = Gfun::Ins().pd;
    return Panel02Controller::Get_TimeSpanString(
        Panel02Controller::Calc_BoukenTime(pd.SelectDanjonNumber, pd.SelectMokuhyouKaisou));
}

} // namespace

void Panel02Controller::PressDanjonSelectStartButton()
{
    SeController::Ins().Se_Play(SeDecide);
    OpenSelectDanjonWindow();
}

void Panel02Controller::OpenSelectDanjonWindow()
{
    const Pd& pd = Gfun::Ins().pd;
    for (int danjon = Cave; danjon <= DanjonCount; ++danjon) {
        Image_Danjon[danjon]->enabled = pd.fOpenDanjon[danjon];
        Image_Danjon[danjon]->Owner().GetInParents<engine::Button>()->interactable = pd.fOpenDanjon[danjon];
        goHardClearMark[danjon]->SetActive(pd.hardModeClear[danjon] != 0);
    }
    ChangeSelectDanjon(pd.SelectDanjonNumber);
    SaveKeepSelect();
    PanelSelectDanjon->SetActive(true);
    Gdb::Ins().isEventing = true;
}

void Panel02Controller::OnClickDanjonImage(int danjonNumber)
{
    SeController::Ins().Se_Play(SeCursor);
    ChangeSelectDanjon(danjonNumber);
}

void Panel02Controller::ChangeSelectDanjon(int DanjonNumber)
{
    Pd& pd = Gfun::Ins().pd;
    pd.SelectDanjonNumber = DanjonNumber;
    pd.SelectMokuhyouKaisou = pd.PrevMokuhyouKaisou[DanjonNumber];
    SelectTextUpdate();
}

void Panel02Controller::PressKaisouUp()
{
    StepKaisou(1);
}

void Panel02Controller::PressKaisouDown()
{
    StepKaisou(-1);
}

void Panel02Controller::StepKaisou(int floors)
{
    Pd& pd = Gfun::Ins().pd;
    SeController::Ins().Se_Play(SeCursor);
    pd.SelectMokuhyouKaisou =
        std::clamp(pd.SelectMokuhyouKaisou + floors, Gdb::Ins().DanjonMinKaisou[pd.SelectDanjonNumber],
                   Gdb::Ins().DanjonMaxKaisou[pd.SelectDanjonNumber]);
    SelectTextUpdate();
}

void Panel02Controller::SelectTextUpdate()
{
    HighlightDanjonIcon(Gfun::Ins().pd.SelectDanjonNumber);
    UpdateTextDanjonName();
    UpdateTextMokuhyouKaisou();
    CheckKaisouUpDownButton();
}

void Panel02Controller::UpdateTextDanjonName()
{
    Text_Select_DanjonName->SetText(Gfun::Ins().GetDanjonName(Gfun::Ins().pd.SelectDanjonNumber));
}

void Panel02Controller::UpdateTextMokuhyouKaisou()
{
    Text_Select_MokuhyouKaisou->SetText(ChosenFloor());
    Text_Select_BoukenTime->SetText(ChosenDuration());
}

void Panel02Controller::HighlightDanjonIcon(int select)
{
    for (int danjon = Cave; danjon <= DanjonCount; ++danjon)
        Image_Danjon[danjon]->SetAlpha(danjon == select ? TabChosenAlpha : TabIdleAlpha);
}

void Panel02Controller::CheckKaisouUpDownButton()
{
    const Pd& pd = Gfun::Ins().pd;
    KaisouUpButton->SetActive(pd.SelectMokuhyouKaisou < Gdb::Ins().DanjonMaxKaisou[pd.SelectDanjonNumber]);
    KaisouDownButton->SetActive(pd.SelectMokuhyouKaisou > Gdb::Ins().DanjonMinKaisou[pd.SelectDanjonNumber]);
}

void Panel02Controller::SaveKeepSelect()
{
    keepSelectDanjonNumber = Gfun::Ins().pd.SelectDanjonNumber;
    keepSelectMokuhyouKaisou = Gfun::Ins().pd.SelectMokuhyouKaisou;
}

void Panel02Controller::LoadKeepSelect()
{
    Gfun::Ins().pd.SelectDanjonNumber = keepSelectDanjonNumber;
    Gfun::Ins().pd.SelectMokuhyouKaisou = keepSelectMokuhyouKaisou;
}

void Panel02Controller::PressDanjonKetteiButton()
{
    SeController::Ins().Se_Play(SeDecide);
    Gfun::Ins().pd.fFirstSelectDanjon = true;
    UpdateTextIkisaki();
    UpdatePrevMokuhyouKaisou();
    UpdateSelectDanjonIcon();
    CloseSelectDanjonWindow();
}

void Panel02Controller::PressDanjonCancelButton()
{
    SeController::Ins().Se_Play(SeCancel);
    LoadKeepSelect();
    CloseSelectDanjonWindow();
}

void Panel02Controller::UpdateTextIkisaki()
{
    const Gfun& game = Gfun::Ins();
    Text_Kettei_Ikisaki->SetText(game.localizeString(Destination) + game.GetDanjonName(game.pd.SelectDanjonNumber) +
                                 " " + ChosenFloor());
    Text_Kettei_BoukenTime->SetText(game.localizeString(Required) + ChosenDuration());
}

void Panel02Controller::UpdatePrevMokuhyouKaisou()
{
    Pd& pd = Gfun::Ins().pd;
    pd.PrevMokuhyouKaisou[pd.SelectDanjonNumber] = pd.SelectMokuhyouKaisou;
}

void Panel02Controller::UpdateSelectDanjonIcon()
{
    Image_SelectDanjonIcon->sprite = Image_Danjon[Gfun::Ins().pd.SelectDanjonNumber]->sprite;
}

void Panel02Controller::CloseSelectDanjonWindow()
{
    PanelSelectDanjon->SetActive(false);
    Panel01Controller::Ins().Event_Flag_OFF(false);
}
