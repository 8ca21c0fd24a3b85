/*
 * Builds the two windows opened from the quest tab, one for choosing a piece of equipment and one
 * for choosing a dungeon and a floor. Both follow the same path: they create a window frame, fill
 * its card, and store the widgets in Panel02Controller and the translatable texts in
 * LocalizeController. Row and dungeon numbers serve both as array indices and as the choice
 * reported on a click, so they must agree with the controller's numbering. The footers hold a
 * cancelling button on the left and a confirming one on the right.
 */
#include "home/LocalizeController.h"
#include "scene/Pictures.h"
#include "scene/home/Home.h"

namespace scene {
namespace {

using Quest = Panel02Controller;

/// Both windows cover the whole tab, so that no half-hidden button shows beside them.
constexpr engine::Vec2 WindowSize{1032, theme::TabArea.height - 2 * theme::Margin};

// Adds one row to the equipment list and files its parts under the same number that a click
// reports. ItemList must already be set, as the row is created in its content.
void AddPickerRow(Quest& quest, int row, engine::Color ink)
{
    // The row number is captured by value because it has to outlive this call, while quest refers
    // to the controller singleton and not to a local.
    const ItemRow line(
        quest.ItemList->Content(), "Pick" + std::to_string(row), [&quest, row] { quest.OnClickItem(row); }, ink);
    quest.panelDispItem[row] = line.root;
    quest.highlightItem[row] = line.highlight;
    quest.dispItemName[row] = LocalizeController::Ins().MainPanel_2_ItemText[row] = line.text;
}

// Builds one round dungeon button from layers, added from back to front: ring, socket, emblem,
// lock and the mark for a hard clear.
void BuildEmblem(engine::Node& card, Quest& quest, int danjon)
{
    // Indexed by danjon - Cave, which gives ten entries for ten dungeons. The lookup is unchecked,
    // so raising DanjonCount needs a further handler here.
    constexpr std::array Handlers = {&Quest::OnClickDanjon1Image,    &Quest::OnClickDanjon2Image,
                                     &Quest::OnClickDanjon3Image,    &Quest::OnClickDanjon4Image,
                                     &Quest::OnClickDanjon5Image,    &Quest::OnClickDanjon6Image,
                                     &Quest::OnClickDanjon7Image,    &Quest::OnClickDanjon8Image,
                                     &Quest::OnClickDanjonUra1Image, &Quest::OnClickDanjonUra2Image};
    const int place = danjon - Cave;
    // Five emblems fit in a row, from 36 to 36 + 5 * 192 = 996. Place 7 falls in column 2 of the
    // second row, at x = 36 + 384 = 420 and y = 168 + 240 = 408.
    const engine::Rect box{36.0f + place % 5 * 192, 168.0f + place / 5 * 240, 192, 192};
    ui::Button button = ui::Button::Area(card, "Dungeon" + std::to_string(danjon), box, true);
    engine::Node& face = button.OnClick(Handlers[place]).Face();
    // A corner radius of half the width turns the square box into a disc. The socket above it is
    // inset by 14, which leaves a gold rim of that width.
    engine::Image& ring = ui::Box(face, "Ring", face.Area(), theme::Gold, box.width / 2);
    ui::Box(face, "Socket", face.Area().Inset(14, 14), theme::Sand, box.width / 2);
    engine::Image& emblem = ui::Picture(face, "Emblem", face.Area().Inset(10, 10), EmblemSprite(danjon));
    quest.Image_Danjon[danjon] = &emblem;
    // The controller leaves the emblem of a dungeon that has not opened undrawn.
    engine::Node& lock = ui::Picture(face, "Locked", face.Area().Inset(48, 48), "ui/lock").Owner();
    // The lock follows the emblem's enabled flag instead of keeping a state of its own, so the
    // controller has one thing to switch when a dungeon opens.
    ui::ShowWhile(lock, [&emblem] { return !emblem.enabled; });
    quest.goHardClearMark[danjon] = &ui::Picture(face, "HardClear", {124, -4, 72, 72}, "ui/hard_clear").Owner();
    MarkWhenChosen(ring, *quest.Image_Danjon[danjon]);
}

/// A caption with a well beside it, which is returned.
engine::Node& AddField(engine::Node& card, float top, float height, engine::Text*& caption)
{
    constexpr engine::TextStyle Style{.size = 40, .bold = true, .align = engine::Align::Left};
    // The caption is a reference to the caller's pointer, so this line sets the LocalizeController
    // member that was passed in.
    caption = &ui::Label(card, "Caption", {48, top, 216, height}, Style, theme::Wood);
    return Well(card, {276, top, 732, height});
}

} // namespace

// Builds the equipment picker: the scrolling list on top, the description of an item below it and
// the two footer buttons. The list comes first, as the rows and the message for an empty list are
// attached to it.
void BuildEquipmentWindow(engine::Node& windows)
{
    Quest& quest = Quest::Ins();
    LocalizeController& labels = LocalizeController::Ins();
    const auto window = HomeWindow(windows, "EquipmentWindow", WindowSize);
    quest.panelToumei02 = &window.root;
    quest.textSoubiSelectTitle = &window.Header();

    engine::Node& well = Well(window.card, {24, 132, 984, 720});
    quest.ItemList = &ui::ScrollList(well, "EquipmentList", well.Area().Inset(12, 12), 8);
    labels.MainPanel_2_NothingToWear = &SayWhenEmpty(*quest.ItemList);
    // The row for taking equipment off is added ahead of the item rows, which are numbered from 1,
    // and has an ink of its own to set it apart.
    AddPickerRow(quest, takeOffRow, theme::Brick);
    for (int row = 1; row <= MaxItemRows; ++row)
        AddPickerRow(quest, row, theme::Ink);
    std::vector<engine::Text*> names;
    // Entries of dispItemName for which no row was built are null, and are left out before the
    // names are given a common size. This has to follow the loop, which fills the pointers.
    std::copy_if(quest.dispItemName.begin(), quest.dispItemName.end(), std::back_inserter(names),
                 [](const engine::Text* name) { return name != nullptr; });
    ui::OneSize(names);

    engine::Node& description = ui::Card(window.card, "Description", {24, 876, 984, 348}).Owner();
    quest.TextItemSetsumei = labels.MainPanel_2_Setsumei =
        &ui::Label(description, "Text", description.Area().Inset(28, 16), theme::Prose);

    FooterButton(window.card, "EquipCancel", 0, 2)
        .Label(labels.MainPanel_2_ItemCancelButton)
        .OnClick(&Quest::PressCancelButton);
    FooterButton(window.card, "Equip", 1, 2, theme::Primary)
        .Label(labels.MainPanel_2_ItemSoubiButton)
        .OnClick(&Quest::PressSoubiButton)
        .LooksDisabledWhile([] { return !Quest::CanPressSoubiButton(); });
    // Copied after the button was built, because Label sets this pointer. Moved above the button,
    // the line would copy a pointer that is not set yet.
    quest.textSoubiSelectButton = labels.MainPanel_2_ItemSoubiButton;
}

void BuildDestinationWindow(engine::Node& windows)
{
    Quest& quest = Quest::Ins();
    LocalizeController& labels = LocalizeController::Ins();
    const auto window = HomeWindow(windows, "DestinationWindow", WindowSize);
    quest.PanelSelectDanjon = &window.root;
    labels.MainPanel_2_SelDan_Title = &window.Header();
    // The upper bound is inclusive, as dungeons are numbered from Cave and DanjonCount is the last
    // number.
    for (int danjon = Cave; danjon <= DanjonCount; ++danjon)
        BuildEmblem(window.card, quest, danjon);

    engine::Node& name = AddField(window.card, 660, 108, labels.MainPanel_2_SelDan_DanjonTitle);
    quest.Text_Select_DanjonName = labels.MainPanel_2_SelDan_DanjonCont =
        &ui::Label(name, "ChosenDungeon", name.Area().Inset(16, 0), theme::Heading);

    // The three fields stand 48 apart: 660 to 768, 816 to 960 and 1008 to 1116. This one is taller
    // to make room for the arrow buttons.
    engine::Node& floor = AddField(window.card, 816, 144, labels.MainPanel_2_SelDan_MokuhyouTitle);
    // The inset of 168 on both sides keeps the floor text between the arrows. In a well 732 wide
    // it runs from 168 to 564, while the buttons cover 12 to 156 and 576 to 720.
    quest.Text_Select_MokuhyouKaisou = labels.MainPanel_2_SelDan_MokuhyouCont =
        &ui::Label(floor, "ChosenFloor", floor.Area().Inset(168, 0), theme::Heading);
    quest.KaisouDownButton = &ui::Button(floor, "FloorDown", {12, 12, 144, 120}, theme::Treasure)
                                  .Symbol("ui/arrow_left")
                                  .OnClick(&Quest::PressKaisouDown)
                                  .Root();
    quest.KaisouUpButton = &ui::Button(floor, "FloorUp", {576, 12, 144, 120}, theme::Treasure)
                                .Symbol("ui/arrow_right")
                                .OnClick(&Quest::PressKaisouUp)
                                .Root();

    engine::Node& time = AddField(window.card, 1008, 108, labels.MainPanel_2_SelDan_TimeTitle);
    quest.Text_Select_BoukenTime = labels.MainPanel_2_SelDan_TimeCont =
        &ui::Label(time, "ChosenTime", time.Area(), theme::Heading);

    FooterButton(window.card, "DestinationCancel", 0, 2)
        .Label(labels.MainPanel_2_SelDan_Btn_Cancel)
        .OnClick(&Quest::PressDanjonCancelButton);
    FooterButton(window.card, "DestinationDecide", 1, 2, theme::Primary)
        .Label(labels.MainPanel_2_SelDan_Btn_Kettei)
        .OnClick(&Quest::PressDanjonKetteiButton);
}

} // namespace scene
