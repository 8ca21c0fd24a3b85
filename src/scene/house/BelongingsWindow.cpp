// The belongings: category tabs on the left, their items on the right. The synthesis borrows it as its picker.
#include "core/Gdb.h"
#include "engine/VerticalLayout.h"
#include "home/GouseiController.h"
#include "home/LocalizeController.h"
#include "home/Panel01Controller.h"
#include "scene/home/Home.h"
#include "scene/house/HouseWindows.h"
#include "ui/Widgets.h"

namespace scene {
namespace {

using engine::Node;
using engine::Rect;
using House = Panel01Controller;

constexpr Rect Window = RoomArea.Inset(theme::Margin, theme::Margin);
// Tabs, Well and the footer are measured from the card's corner, not from the room's. The tabs end
// at 348 and the well starts at 372.
constexpr Rect Tabs{24, 24, 324, 768};
constexpr Rect Well{372, 24, 636, 768};
// Seven tabs with six gaps fill the column exactly: 7 * 102 + 6 * 9 = 768, the height of Tabs.
// Another category needs smaller tabs or a taller column.
constexpr float TabHeight = 102;
constexpr float RowHeight = 100;
constexpr float Spacing = 9;
constexpr float FooterTop = 816;
constexpr float FooterButtonWidth = 408;
constexpr engine::TextStyle TabText{.size = 38, .lineHeight = 1.1f, .bold = true, .align = engine::Align::Left};
constexpr engine::TextStyle RowText{
    .size = theme::ListTextSize, .lineHeight = 1.1f, .balances = true, .align = engine::Align::Left};

/// The gold that marks what is chosen, laid over a button's face and under its label.
engine::Image* AddMark(Node& face)
{
    engine::Image& mark = ui::Card(face, "Mark", face.Area(), theme::Treasure.face);
    // The mark starts switched off, and the caller stores the returned pointer so that the
    // controller can switch it on.
    mark.enabled = false;
    return &mark;
}

// Builds the seven category tabs. They are shared: the house controller gets the marks and the
// clicks, and the synthesis controller gets the roots, indexed by category.
void BuildTabs(Node& card, House& house, LocalizeController& labels)
{
    Node& column = card.AddChild("Categories", Tabs);
    column.Add<engine::VerticalLayout>(Spacing);
    // Incremented before use, so the first call to add makes category SidNone + 1. The order of
    // the calls therefore decides the category numbers, and swapping two of them would file the
    // tabs under the wrong index in goItemMenu.
    int sid = SidNone;
    const auto add = [&](const char* icon, engine::Image*& mark, engine::Text*& label, void (House::*handler)(bool)) {
        ui::Button tab(column, "Category" + std::to_string(++sid), {0, 0, Tabs.width, TabHeight});
        // The mark has to be added before the icon and the label, or the gold would cover them.
        mark = AddMark(tab.Face());
        GouseiController::Ins().goItemMenu[sid] = &tab.Icon(icon).Label(label, TabText).OnClick(handler, true).Root();
    };
    add("ui/slot_head", house.imageSelectMenu01, labels.MainPanel_1_ItemList_Cate_1, &House::OnClickItemMenu01);
    add("ui/slot_body", house.imageSelectMenu02, labels.MainPanel_1_ItemList_Cate_2, &House::OnClickItemMenu02);
    add("ui/slot_front_legs", house.imageSelectMenu03, labels.MainPanel_1_ItemList_Cate_3, &House::OnClickItemMenu03);
    add("ui/slot_hind_legs", house.imageSelectMenu04, labels.MainPanel_1_ItemList_Cate_4, &House::OnClickItemMenu04);
    add("ui/slot_tool", house.imageSelectMenu05, labels.MainPanel_1_ItemList_Cate_5, &House::OnClickItemMenu05);
    add("ui/category_materials", house.imageSelectMenu06, labels.MainPanel_1_ItemList_Cate_6,
        &House::OnClickItemMenu06);
    add("ui/category_valuables", house.imageSelectMenu07, labels.MainPanel_1_ItemList_Cate_7,
        &House::OnClickItemMenu07);
}

// Builds the scrolling list: two rows for what is worn, then the item rows, all made once here and
// handed to the controller to fill.
void BuildRows(Node& card, House& house, LocalizeController& labels)
{
    ui::Box(card, "Well", Well, theme::Sand, theme::CornerRadius);
    engine::ScrollView& list = ui::ScrollList(card, "Items", Well.Inset(12, 12), Spacing);
    Node& content = list.Content();
    house.itemContent = &content;
    // An empty category says so. Heads to tools are things to wear, and say it in the words of the quest tab's list;
    // materials and valuables have words of their own, which a label out of sight holds.
    engine::Text& nothing = SayWhenEmpty(list);
    Node& holder = list.Owner().AddChild("NothingHereYet");
    holder.SetActive(false);
    labels.MainPanel_1_ItemList_NothingHereYet = &holder.Add<engine::Text>();
    ui::Follow(list.Owner(), [&nothing, &labels] {
        // Read anew each time the callback runs, so the message changes with the category.
        // SidDougu itself still counts as worn, and the next number does not. The wording for worn
        // things comes from a label made by BuildEquipmentWindow, so that label must exist before
        // this runs.
        const bool isWorn = Gdb::Ins().NowSelectSID <= SidDougu;
        nothing.SetText(
            (isWorn ? labels.MainPanel_2_NothingToWear : labels.MainPanel_1_ItemList_NothingHereYet)->GetText());
    });

    // Makes one row from fill, mark and label, in this order, so that the gold lies over the fill
    // and under the text. Mark and text are references through which the controller's pointers are
    // set, and the returned button lets the caller attach its own click handler.
    const auto add = [&](const std::string& name, engine::Color color, engine::Image*& mark, engine::Text*& text) {
        ui::Button row = ui::Button::Area(content, name, {0, 0, content.size.x, RowHeight});
        ui::Box(row.Face(), "Fill", row.Face().Area(), color, theme::CornerRadius);
        mark = AddMark(row.Face());
        text = &ui::Label(row.Face(), "Label", row.Face().Area().Inset(theme::Margin, 4), RowText);
        return row;
    };
    // A tint of their own sets the two worn rows apart from the item rows, which use the panel
    // color.
    constexpr engine::Color Worn = engine::Color::FromHex(0xdcecd0);
    house.panelDispSoubi1 =
        &add("Worn1", Worn, house.highlightSoubi1, house.dispSoubi1Name).OnClick(&House::OnClickSoubi1).Root();
    house.panelDispSoubi2 =
        &add("Worn2", Worn, house.highlightSoubi2, house.dispSoubi2Name).OnClick(&House::OnClickSoubi2).Root();
    // Item rows count from 0 here, and OnClickItem receives that same index. The rows of the quest
    // tab's picker count from 1, so the two numberings must not be mixed.
    for (int row = 0; row < House::ItemRowCount; ++row)
        house.panelDispItem[row] =
            &add("Item" + std::to_string(row), theme::Panel, house.highlightItem[row], house.dispItemName[row])
                 .OnClick(&House::OnClickItem, row)
                 .Root();

    std::vector<engine::Text*> names{house.dispSoubi1Name, house.dispSoubi2Name};
    // The whole array is taken without a check for null, so the loop above must have filled all of
    // dispItemName.
    names.insert(names.end(), house.dispItemName.begin(), house.dispItemName.end());
    ui::OneSize(names);
    labels.MainPanel_1_ItemText_Soubi1 = house.dispSoubi1Name;
    labels.MainPanel_1_ItemText_Soubi2 = house.dispSoubi2Name;
    // Assigned after the loop, when the row pointers are set, so that the labels refer to the same
    // texts as the controller.
    labels.MainPanel_1_ItemText = house.dispItemName;
}

void BuildFooter(Node& card, House& house, LocalizeController& labels)
{
    // Buttons in the footer differ just in their left edge. The single button covers 312 to 720
    // and the pair covers 96 to 504 and 528 to 936, so both arrangements are centred on 516.
    const auto at = [](float left) { return Rect{left, FooterTop, FooterButtonWidth, theme::ButtonHeight}; };
    house.buttonItemListClose = &ui::Button(card, "CloseItemList", at(312))
                                     .Label(labels.MainPanel_1_ItemList_Btn_Close)
                                     .OnClick(&House::OnClick_CloseMochimonoKakuninMenu)
                                     .Root();

    // Holds the pair of buttons used when the synthesis borrows the window. It starts hidden,
    // because the pair overlaps the ordinary close button, and one arrangement has to be hidden
    // while the other shows. As it spans the card, positions inside it mean the same as in the
    // card.
    Node& picker = card.AddChild("Picker", card.Area());
    picker.SetActive(false);
    GouseiController::Ins().panelGouseiItemSelect = &picker;
    ui::Button(picker, "PickerClose", at(96))
        .Label(labels.MainPanel_1_ItemList_Btn_GouseiClose)
        .OnClick(&GouseiController::OnClickItemSelect_Close, true);
    ui::Button(picker, "PickerSelect", at(528), theme::Primary)
        .Label(labels.MainPanel_1_ItemList_Btn_GouseiSelect)
        .OnClick(&GouseiController::OnClickItemSelect_Select)
        .LooksDisabledWhile([] { return Gdb::Ins().NowSelectItemNo == 0; }); // nothing chosen yet
}

} // namespace

// Builds the window once, hidden, with its backdrops first and the card over them. The title line
// and the tab bar lie outside the tab, so their bands are shifted by TabArea.y to place them
// relative to it, which can give a negative top.
void BuildBelongingsWindow(Node& tab)
{
    House& house = House::Ins();
    LocalizeController& labels = LocalizeController::Ins();
    // The node of this backdrop is the root of the whole window, so switching it also switches the
    // extra bands and the card.
    house.Panel_ItemList = &ui::Backdrop(tab, "ItemList", tab.Area(), theme::Dim).Owner();
    house.Panel_ItemList->SetActive(false);
    // The talk box, which is drawn over it, stays bright: it tells about the chosen item. The title line and the tab
    // bar are dimmed with the room, as the lock keeps them from acting.
    for (const engine::Rect& band : {theme::TitleLine, theme::TabBar})
        ui::Backdrop(*house.Panel_ItemList, "Dim", {band.x, band.y - theme::TabArea.y, band.width, band.height},
                     theme::Dim);

    Node& card = ui::Card(*house.Panel_ItemList, "Card", Window, theme::Paper).Owner();
    // The three builders share the card and do not overlap: tabs and rows both end at 24 + 768 =
    // 792, and the footer starts at 816.
    BuildTabs(card, house, labels);
    BuildRows(card, house, labels);
    BuildFooter(card, house, labels);
}

} // namespace scene
