// Picking the two pieces and the ore from the list of belongings, and giving them back.
#include "home/GouseiController.h"

#include "core/Gfun.h"
#include "core/SeController.h"
#include "engine/Node.h"
#include "home/Panel01Controller.h"

#include <algorithm>
#include <utility>

namespace {

constexpr Text4 Soubi1First = {"先に 装備１を 選択して ください！", "Please select equipment 1 first!",
                               "Vui lòng chọn Thiết bị 1 đầu tiên!", "请先选择装备1！"};
constexpr Text4 WornOnTheQuest = {"冒険中 なので ケルポの 装備して いるものは 選べません。",
                                  "Because it is in QUEST, you cannot choose what is equipped with Kelpo.",
                                  "Bởi vì nó đang trong nhiệm vụ, bạn không thể chọn những gì được trang bị Kelpo.",
                                  "因为是在任务中，所以你无法选择凯波的装备。"};
constexpr Text4 StrongerOneListed = {
    "既に 強化 している {name}が ありますので そちらを 選んで ください。",
    "There is an {name} that has already been strengthened, so please select that one.",
    "Có một {name} đã được tăng sức mạnh, vì vậy hãy chọn cái đó.", "{name} 已被强化，请选择该 {name}。"};
constexpr Text4 StrongerOneWorn = {"既に強化 している {name}が ありますので そちらを 選んで ください。",
                                   StrongerOneListed.en, StrongerOneListed.vi, StrongerOneListed.zh};

/// Refuses, with a message, the piece that the cat has with him on his quest.
bool RefuseIfAway()
{
    Gfun& gfun = Gfun::Ins();
    const bool isAway = Gdb::Ins().NowSelectItemNo == equippedRow && gfun.pd.QuestState() != QuestIdle;
    if (isAway)
        gfun.ShowWarning(gfun.localizeString(WornOnTheQuest));
    return isAway;
}

/// Refuses, with a message, a plain piece while a strengthened one of its kind is there to go on with.
bool RefuseIfOutdone()
{
    Gfun& gfun = Gfun::Ins();
    const Gdb::ItemData& piece = Panel01Controller::SelectedItem();
    if (piece.hosei != 0)
        return false;

    const auto isStronger = [&](const Gdb::ItemData& other) { return other.id == piece.id && other.hosei != 0; };
    const bool isWorn = isStronger(gfun.pd.soubiItemData[piece.sid]);
    if (!isWorn && std::ranges::none_of(gfun.pd.arrayID[piece.sid].haveItemData, isStronger))
        return false;
    gfun.ShowWarning(gfun.localizeString(isWorn ? StrongerOneWorn : StrongerOneListed, {{"name", piece.name}}));
    return true;
}

/// Takes one copy of the selected item out of the player record.
void Take(Gdb::ItemData& held, int& origin)
{
    origin = Gdb::Ins().NowSelectItemNo;
    held = Panel01Controller::SelectedItem();
    held.num = 1;
    if (origin == equippedRow)
        Gfun::Ins().pd.soubiItemData[held.sid] = Gdb::Ins().blankItemData;
    else
        Gfun::Ins().LostItemAtRenban(held.sid, origin, 1);
}

void ReturnToList(const Gdb::ItemData& item)
{
    Gfun& gfun = Gfun::Ins();
    if (!IsGearSid(item.sid)) {
        gfun.GetItem(item, 0);
        return;
    }
    // Wearing one piece of a stack can leave a full list beside a worn piece, and such a list takes no row back.
    Gdb::ItemData worn = std::exchange(gfun.pd.soubiItemData[item.sid], Gdb::Ins().blankItemData);
    gfun.GetItem(item, 0);
    gfun.pd.soubiItemData[item.sid] = std::move(worn);
}

/// A list gets the item back at its end or on its stack, so the numbers of the rows on show still hold.
void GiveBack(Gdb::ItemData& held, int& origin)
{
    if (origin == equippedRow)
        Gfun::Ins().pd.soubiItemData[held.sid] = held;
    else if (origin != 0)
        ReturnToList(held);
    held = Gdb::Ins().blankItemData;
    origin = 0;
}

} // namespace

void GouseiController::OnClickSoubi1Text()
{
    OpenPicker(PickSoubi1, SidAtama, SidUshiroashi);
}

void GouseiController::OnClickSoubi2Text()
{
    if (gouseiSid == SidNone)
        Gfun::Ins().ShowWarning(Gfun::Ins().localizeString(Soubi1First));
    else
        OpenPicker(PickSoubi2, gouseiSid, gouseiSid);
}

void GouseiController::OnClickKousekiText()
{
    OpenPicker(PickKouseki, SidZairyo, SidZairyo);
}

void GouseiController::OpenPicker(int pick, int firstSid, int lastSid)
{
    SeController::Ins().Se_Play(SeDecide);
    nowSelectGouseiItem = pick;
    Panel01Controller::Ins().OnClickItemMenu(firstSid, false);
    ShowPicker(true, firstSid, lastSid);
}

void GouseiController::OnClickItemSelect_Close(bool se)
{
    if (se)
        SeController::Ins().Se_Play(SeCancel);
    ShowPicker(false, SidAtama, SidKichouhin);
}

/// Changes between the main menu and the list, and leaves the list with the given category tabs.
void GouseiController::ShowPicker(bool isShown, int firstSid, int lastSid)
{
    for (int sid = SidAtama; sid <= SidKichouhin; ++sid)
        goItemMenu[sid]->SetActive(sid >= firstSid && sid <= lastSid);
    Panel01Controller& house = Panel01Controller::Ins();
    house.Panel_ItemList->SetActive(isShown);
    house.buttonItemListClose->SetActive(!isShown);
    panelGouseiItemSelect->SetActive(isShown);
    panelTalk->SetActive(isShown);
    panelGouseiMainMenu->SetActive(!isShown);
}

void GouseiController::HideSoubi1Contents()
{
    const Pd& pd = Gfun::Ins().pd;
    Panel01Controller& house = Panel01Controller::Ins();
    house.panelDispSoubi1->SetActive(CanBeSoubi2(pd.soubiItemData[gouseiSid]));
    for (int row = 1; row <= MaxItemRows; ++row)
        house.panelDispItem[row]->SetActive(CanBeSoubi2(pd.arrayID[gouseiSid].haveItemData[row]));
}

void GouseiController::HideOtherThanKouseki()
{
    const std::vector<Gdb::ItemData>& materials = Gfun::Ins().pd.arrayID[SidZairyo].haveItemData;
    for (int row = 1; row <= MaxItemRows; ++row)
        Panel01Controller::Ins().panelDispItem[row]->SetActive(IsOre(materials[row].id));
}

void GouseiController::OnClickItemSelect_Select()
{
    if (Gdb::Ins().NowSelectItemNo == 0)
        return;
    SeController::Ins().Se_Play(SeDecide);
    const bool isTaken = nowSelectGouseiItem == PickKouseki  ? Keep_Kouseki()
                         : nowSelectGouseiItem == PickSoubi2 ? Keep_Soubi2()
                                                             : Keep_Soubi1();
    if (!isTaken)
        return;
    ShowPicks();
    OnClickItemSelect_Close(false);
}

bool GouseiController::Keep_Soubi1()
{
    if (RefuseIfAway() || RefuseIfOutdone())
        return false;
    Release_Soubi1();
    gouseiSid = Gdb::Ins().NowSelectSID;
    Take(tmpSoubi1, soubi1ItemPosNum);
    return true;
}

bool GouseiController::Keep_Soubi2()
{
    if (RefuseIfAway())
        return false;
    Release_Soubi2();
    Take(tmpSoubi2, soubi2ItemPosNum);
    return true;
}

bool GouseiController::Keep_Kouseki()
{
    Release_Kouseki();
    Take(tmpKouseki, kousekiItemPosNum);
    return true;
}

void GouseiController::Release_Soubi1()
{
    GiveBack(tmpSoubi1, soubi1ItemPosNum);
    gouseiSid = SidNone;
    Release_Soubi2();
}

void GouseiController::Release_Soubi2()
{
    GiveBack(tmpSoubi2, soubi2ItemPosNum);
    ShowPicks();
}

void GouseiController::Release_Kouseki()
{
    GiveBack(tmpKouseki, kousekiItemPosNum);
    ShowPicks();
}

void GouseiController::Release_All()
{
    Release_Soubi1();
    Release_Kouseki();
}
