#include "home/Panel02Controller.h"

#include "core/Gfun.h"
#include "core/SeController.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "home/Panel01Controller.h"
#include "home/StatusLabels.h"

namespace {

using namespace StatusLabels;

constexpr std::array<Text4, SlotDougu2 + 1> SlotLabels = {{
    {},
    Head,
    Body,
    Foreleg,
    HindLeg,
    {"道具１: ", "Tool1: ", "Công cụ 1: ", "工具1: "},
    {"道具２: ", "Tool2: ", "Công cụ 2: ", "工具2: "},
}};
constexpr Text4 Equip = {"装備", "equip", "đồ", "装备"};
constexpr Text4 TakeOff = {"外す", "take off", "cởi", "脱掉"};

bool Holds(const Gdb::ItemData& item)
{
    return item.sid != SidNone;
}

const Gdb::ItemData& ListRow(int row)
{
    return Gfun::Ins().pd.arrayID[Gdb::Ins().NowSelectSID].haveItemData[row];
}

} // namespace

void Panel02Controller::OpenSoubiWindow(int slot)
{
    Gfun& game = Gfun::Ins();
    if (game.pd.QuestState() != QuestIdle)
        return;
    SeController::Ins().Se_Play(SeDecide);
    NowSoubiPos = slot;
    Gdb::Ins().NowSelectSID = slot == SlotDougu2 ? SidDougu : slot;
    Gdb::Ins().NowSelectItemNo = Holds(game.pd.soubiItemData[slot]) ? takeOffRow : 0;

    const std::string label = game.localizeString(SlotLabels[slot]);
    textSoubiSelectTitle->SetText(label.substr(0, label.find(':')));
    game.SortItem(Gdb::Ins().NowSelectSID);
    ItemPanelSetActive();
    DispItemNameAll();
    ItemHighlightOneOn();
    ItemList->SetPosition(0);
    panelToumei02->SetActive(true);
    Gdb::Ins().isEventing = true;
}

void Panel02Controller::ItemPanelSetActive()
{
    for (int row = 1; row <= MaxItemRows; ++row)
        panelDispItem[row]->SetActive(Holds(ListRow(row)));
    panelDispItem[takeOffRow]->SetActive(Holds(Gfun::Ins().pd.soubiItemData[NowSoubiPos]));
}

void Panel02Controller::DispItemNameAll()
{
    const Gfun& game = Gfun::Ins();
    for (int row = 1; row <= MaxItemRows; ++row)
        dispItemName[row]->SetText(game.GetItemNameAddNum(ListRow(row)));
    dispItemName[takeOffRow]->SetText("E " + game.GetSoubiNameAddHosei(game.pd.soubiItemData[NowSoubiPos], true));
}

void Panel02Controller::OnClickItem(int row)
{
    SeController::Ins().Se_Play(SeCursor);
    Gdb::Ins().NowSelectItemNo = row;
    ItemHighlightOneOn();
}

void Panel02Controller::ItemHighlightOneOn()
{
    const Gfun& game = Gfun::Ins();
    const int selected = Gdb::Ins().NowSelectItemNo;
    for (int row = 0; row < PickerRowCount; ++row)
        if (highlightItem[row])
            highlightItem[row]->enabled = row == selected;

    const bool takesOff = selected == takeOffRow;
    TextItemSetsumei->SetText(game.Get_ItemSetsumei(takesOff ? game.pd.soubiItemData[NowSoubiPos] : ListRow(selected)));
    textSoubiSelectButton->SetText(game.localizeString(takesOff ? TakeOff : Equip));
}

bool Panel02Controller::CanPressSoubiButton()
{
    const int row = Gdb::Ins().NowSelectItemNo;
    return row == takeOffRow || ListRow(row).id != ItemNone;
}

void Panel02Controller::PressSoubiButton()
{
    Gdb& gdb = Gdb::Ins();
    Pd& pd = Gfun::Ins().pd;
    const int sid = gdb.NowSelectSID;
    const int row = gdb.NowSelectItemNo;
    if (row == takeOffRow)
        return PressHazusuButton();
    if (!CanPressSoubiButton())
        return SeController::Ins().Se_Play(SeCancel);

    // The picked item leaves the list first, as its row may be the room that the worn one needs.
    const auto listBefore = std::pair(pd.arrayID[sid], pd.haveItemNum[sid]);
    gdb.keepItemData = ListRow(row);
    gdb.keepItemData.num = 1;
    Gfun::Ins().LostItemAtRenban(sid, row, 1);
    if (TryTakeOff()) {
        pd.soubiItemData[NowSoubiPos] = gdb.keepItemData;
        FinishEquipping();
    } else {
        std::tie(pd.arrayID[sid], pd.haveItemNum[sid]) = listBefore;
        SeController::Ins().Se_Play(SeCancel);
    }
    gdb.keepItemData = gdb.blankItemData;
}

void Panel02Controller::PressHazusuButton()
{
    if (TryTakeOff())
        FinishEquipping();
    else
        SeController::Ins().Se_Play(SeCancel);
}

// The slot is emptied first, because worn gear counts against its list.
bool Panel02Controller::TryTakeOff()
{
    Gdb::ItemData& slot = Gfun::Ins().pd.soubiItemData[NowSoubiPos];
    Gdb::ItemData worn = std::exchange(slot, Gdb::Ins().blankItemData);
    worn.num = 1;
    if (!Holds(worn) || Gfun::Ins().GetItem(worn, 0))
        return true;
    slot = worn;
    return false;
}

void Panel02Controller::FinishEquipping()
{
    SeController::Ins().Se_Play(SeEquip);
    SoubiUpdate();
    StatusUpdate();
    CloseSoubiWindow();
}

void Panel02Controller::PressCancelButton()
{
    SeController::Ins().Se_Play(SeCancel);
    CloseSoubiWindow();
}

void Panel02Controller::CloseSoubiWindow()
{
    TextItemSetsumei->SetText("");
    panelToumei02->SetActive(false);
    Panel01Controller::Ins().Event_Flag_OFF(false);
}

void Panel02Controller::SoubiUpdate()
{
    const Gfun& game = Gfun::Ins();
    for (int slot = SlotAtama; slot <= SlotDougu2; ++slot) {
        const Gdb::ItemData& worn = game.pd.soubiItemData[slot];
        std::string line = game.localizeString(SlotLabels[slot]);
        if (Holds(worn))
            line += slot < SlotDougu1 ? game.GetSoubiNameAddHosei(worn, true) : game.localizeItemName(worn.id);
        textSoubiItemName[slot]->SetText(line);
    }
}

void Panel02Controller::StatusUpdate()
{
    Gfun& game = Gfun::Ins();
    Gdb::MyStatus& status = game.pd.KelpoStatus;
    game.Calc_KelpoStatus(status);
    game.Calc_HoseiStatus(status);

    const std::array<std::pair<Text4, std::string>, StatusLineCount> lines = {{
        {Level, std::to_string(status.lv)},
        {Health, std::to_string(status.TotalMaxHP())},
        {Attack, std::to_string(status.TotalATK())},
        {Defence, std::to_string(status.TotalDEF())},
        {JapaneseOr("速さ: ", "SPD : "), StarsWithPlaces(status.spd)},
        {JapaneseOr("跳び: ", "JUMP: "), StarsWithPlaces(status.jump)},
        {JapaneseOr("幸運: ", "LUCK: "), StarsWithPlaces(status.luck)},
        {Experience, std::to_string(status.exp)},
        {NextLevel, game.GetNextLvExp(status)},
    }};
    for (int line = 0; line < StatusLineCount; ++line)
        textStatusDisp[line]->SetText(game.localizeString(lines[line].first) + lines[line].second);
}
