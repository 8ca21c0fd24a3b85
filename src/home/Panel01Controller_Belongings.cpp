// The list of belongings, which is also the synthesis's picker, and the menu's title and review buttons.
#include "home/Panel01Controller.h"

#include "core/Gfun.h"
#include "core/Gobj.h"
#include "core/SeController.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "home/GouseiController.h"
#include "services/AppReview.h"

namespace {

/// What a category's worn row shows: nothing for materials and valuables, the first tool for tools.
const Gdb::ItemData& WornItem(int sid)
{
    // Relies on the order of the category codes: those up to SidDougu have a worn slot with the
    // same number, those after it have none. The shared blank item stands for nothing worn, so
    // callers get a valid reference in either case.
    return sid <= SidDougu ? Gfun::Ins().pd.soubiItemData[sid] : Gdb::Ins().blankItemData;
}

const Gdb::ItemData& SecondTool(int sid)
{
    // Tools have two worn slots, and the second lies under its own slot number, not under a
    // category code.
    return sid == SidDougu ? Gfun::Ins().pd.soubiItemData[SlotDougu2] : Gdb::Ins().blankItemData;
}

void ShowWornRow(engine::Node& row, engine::Text& label, const Gdb::ItemData& item)
{
    // An empty slot gives an item with the id ItemNone, which hides the row.
    row.SetActive(item.id != ItemNone);
    label.SetText("E " + (IsGearSid(item.sid) ? Gfun::Ins().GetSoubiNameAddHosei(item, true) : item.name));
}

void ApplySynthesisFilter(int sid)
{
    GouseiController& gousei = GouseiController::Ins();
    if (!gousei.isGouseiMode)
        return;
    // The filter depends on what is being picked: a second piece only within the category of the
    // synthesis, or ore only among the materials. Other categories stay unfiltered.
    if (gousei.nowSelectGouseiItem == GouseiController::PickSoubi2 && sid == gousei.gouseiSid)
        gousei.HideSoubi1Contents();
    else if (gousei.nowSelectGouseiItem == GouseiController::PickKouseki && sid == SidZairyo)
        gousei.HideOtherThanKouseki();
}

} // namespace

void Panel01Controller::OnClick_MochimonoKakuninMenu()
{
    if (!TryOpenWindow())
        return;
    // Fills the list while the panel is still hidden, so the previous visit's category does not
    // show. The false keeps this first choice silent.
    OnClickItemMenu01(false);
    Panel_ItemList->SetActive(true);
}

void Panel01Controller::OnClick_CloseMochimonoKakuninMenu()
{
    SeController::Ins().Se_Play(SeCancel);
    Panel_ItemList->SetActive(false);
    textTalk->SetText("");
    Event_Flag_OFF(false);
}

void Panel01Controller::OnClickItemMenu(int sid, bool se)
{
    if (se)
        SeController::Ins().Se_Play(SeCursor);
    // Has to come first, because the helpers below read the category from here and not from a
    // parameter.
    Gdb::Ins().NowSelectSID = sid;
    int tab = SidAtama;
    for (engine::Image* mark : {imageSelectMenu01, imageSelectMenu02, imageSelectMenu03, imageSelectMenu04,
                                imageSelectMenu05, imageSelectMenu06, imageSelectMenu07})
        mark->enabled = tab++ == sid;

    ItemPanelSetActive();
    // Must follow ItemPanelSetActive, which sets the active state of every row and would bring
    // hidden ones back.
    ApplySynthesisFilter(sid);
    DispItemNameAll();
    // The listed rows start at 1, so a newly opened category has none of them picked.
    Gdb::Ins().NowSelectItemNo = 0;
    ItemHighlightOneOn();
    ResetItemListPos();
}

void Panel01Controller::OnClickItem(int row)
{
    SeController::Ins().Se_Play(SeCursor);
    Gdb::Ins().NowSelectItemNo = row;
    ItemHighlightOneOn();
}

// The reference points into live data, so it should be used at once: sorting or changing the list
// can put another item in that place.
const Gdb::ItemData& Panel01Controller::SelectedItem()
{
    const int sid = Gdb::Ins().NowSelectSID;
    switch (const int row = Gdb::Ins().NowSelectItemNo) {
    case equippedRow:
        return WornItem(sid);
    case secondToolRow:
        return SecondTool(sid);
    default:
        return Gfun::Ins().pd.arrayID[sid].haveItemData[row];
    }
}

void Panel01Controller::ItemPanelSetActive()
{
    Gfun& gfun = Gfun::Ins();
    const int sid = Gdb::Ins().NowSelectSID;
    // Sorts before the rows are shown, since they are switched on by count alone: with three
    // items, rows 1 to 3 are on and the others off.
    gfun.SortItem(sid);
    for (int row = 0; row < ItemRowCount; ++row)
        panelDispItem[row]->SetActive(row >= 1 && row <= gfun.pd.haveItemNum[sid]);
    ShowWornRow(*panelDispSoubi1, *dispSoubi1Name, WornItem(sid));
    ShowWornRow(*panelDispSoubi2, *dispSoubi2Name, SecondTool(sid));
}

void Panel01Controller::DispItemNameAll()
{
    const Gfun& gfun = Gfun::Ins();
    const std::vector<Gdb::ItemData>& items = gfun.pd.arrayID[Gdb::Ins().NowSelectSID].haveItemData;
    // Also writes the rows that are switched off, so haveItemData must reach index MaxItemRows
    // however few items are held.
    for (int row = 1; row <= MaxItemRows; ++row)
        dispItemName[row]->SetText(gfun.GetItemNameAddNum(items[row]));
}

void Panel01Controller::ItemHighlightOneOn()
{
    ItemHighlightAllOff();
    const int row = Gdb::Ins().NowSelectItemNo;
    if (row == equippedRow)
        highlightSoubi1->enabled = true;
    else if (row == secondToolRow)
        highlightSoubi2->enabled = true;
    else
        highlightItem[row]->enabled = true;
    textTalk->SetText(Gfun::Ins().Get_ItemSetsumei(SelectedItem()));
}

void Panel01Controller::ItemHighlightAllOff()
{
    for (engine::Image* highlight : highlightItem)
        highlight->enabled = false;
    highlightSoubi1->enabled = false;
    highlightSoubi2->enabled = false;
}

void Panel01Controller::ResetItemListPos()
{
    // Looks for the scroll view upwards from the content node, which therefore has to stay inside
    // one.
    itemContent->GetInParents<engine::ScrollView>()->SetPosition(0);
}

void Panel01Controller::OnClick_GotoTitle()
{
    if (TryOpenWindow())
        Gobj::Ins().panelWarningGotoTitle->SetActive(true);
}

void Panel01Controller::Warning_GotoTitle_Yes()
{
    Gobj::Ins().panelWarningGotoTitle->SetActive(false);
    Gfun::Ins().GotoStartPhase();
}

void Panel01Controller::Warning_GotoTitle_No()
{
    Gobj::Ins().panelWarningGotoTitle->SetActive(false);
    Event_Flag_OFF(false);
}

void Panel01Controller::OnClick_ReviewButton()
{
    // Unlike the neighbouring buttons, this one does not take the home screen's lock.
    StartRoutine(AppReview::Request());
}
