// The records: two rows of page icons over the overall page or a dungeon's.
#include "home/LocalizeController.h"
#include "home/Panel01Controller.h"
#include "scene/Pictures.h"
#include "scene/home/Home.h"
#include "scene/house/HouseWindows.h"
#include "ui/Widgets.h"

namespace scene {
namespace {

using engine::Node;
using engine::Rect;
using House = Panel01Controller;

// Six cells of 164 from a margin of 24 end at 1008, which is also the right edge of Page (24 +
// 984). Change either number and the icons no longer line up with the page below.
constexpr int IconsPerRow = 6;
constexpr float IconPitch = 164;
// The top is the margin, two rows of icons and the margin again: 24 + 2 * 164 + 24 = 376. The
// bottom, 1368, leaves 24 of the 1392 that FullWindow is high.
constexpr Rect Page{24, 376, 984, 992};
constexpr float TitleHeight = 132;
constexpr float RowHeight = 112;

/// The top right cell is the close button's, so the second row starts a cell early.
Rect IconCell(int page)
{
    // Page 4 stays in cell 4, while page 5 moves to cell 6: column 0 of row 1, at x 24 and y 188.
    // Two rows thus hold pages 0 to 10; a page 11 would fall in a third row and run into Page. The
    // division below has to stay between integers, or the rows would slant.
    const int cell = page < IconsPerRow - 1 ? page : page + 1;
    return Rect{24 + cell % IconsPerRow * IconPitch, 24 + cell / IconsPerRow * IconPitch, IconPitch, IconPitch}.Inset(
        6, 6);
}

// Page 0 is the overall page and the dungeons follow from 1, so the loop includes DanjonCount
// itself. For each page the socket, the mark and the button are stacked on the same cell in that
// order.
void BuildIcons(Node& card, House& house)
{
    for (int page = 0; page <= DanjonCount; ++page) {
        const bool isOverall = page == 0;
        ui::Box(card, "Socket", IconCell(page), theme::Sand, theme::CornerRadius);
        engine::Image& mark = ui::Card(card, "Chosen", IconCell(page), theme::Treasure.face);
        ui::Button icon = ui::Button::Area(card, isOverall ? "Image_All" : "Image_Danjon" + std::to_string(page),
                                           IconCell(page), true);
        // The node is captured by pointer because the button wrapper is local to this pass of the
        // loop. The handler gets nothing but that node, whose name carries the page's number.
        icon.OnClick([clicked = &icon.Root()] { House::Ins().OnClickKirokuMenuIcon(*clicked); });
        house.imageKirokuMenu[page] = &ui::Picture(icon.Face(), "Emblem", icon.Face().Area().Inset(8, 8),
                                                   isOverall ? "ui/all_dungeons" : EmblemSprite(page));
        // The mark is tied to the emblem, so this has to follow the line that creates the picture.
        MarkWhenChosen(mark, *house.imageKirokuMenu[page]);
    }

    ui::Button close(card, "CloseRecords",
                     Rect{24 + (IconsPerRow - 1) * IconPitch, 24, IconPitch, IconPitch}.Inset(16, 16));
    close.OnClick(&House::OnClick_CloseKirokuMiruMenu);
    house.imageKirokuClose = &ui::Picture(close.Face(), "Symbol", {28, 23, 76, 76}, "ui/close", engine::Black);
}

// Fills the caller's title pointer through the reference and returns the page for its rows. Both
// pages are built on the same rectangle, so only one of them can be read at a time.
Node& AddPage(Node& card, const char* name, engine::Text*& title)
{
    Node& page = ui::Card(card, name, Page).Owner();
    title = &ui::Label(page, "Title", {48, 12, Page.width - 96, TitleHeight - 24}, theme::Heading, theme::Wood);
    ui::Box(page, "Rule", {48, TitleHeight - 8, Page.width - 96, 6}, theme::Gold, 3);
    return page;
}

/// Adds a title and its value on the given line of a page, and returns the value.
engine::Text* AddRow(Node& page, int line, engine::Text*& title, float titleWidth = 520)
{
    const float top = TitleHeight + 12 + line * RowHeight;
    title = &ui::Label(page, "Subtitle", {48, top, titleWidth, RowHeight},
                       {.size = 40, .lineHeight = 1.15f, .align = engine::Align::Left}, theme::FadedInk);
    // The value takes what the title leaves between the side margins of 48: 368 with the usual
    // 520, or 668 when the title is cut to 220.
    return &ui::Label(page, "Value", {48 + titleWidth, top, Page.width - 96 - titleWidth, RowHeight},
                      {.size = 44, .lineHeight = 1.15f, .bold = true, .align = engine::Align::Right});
}

void BuildOverallPage(Node& card, House& house, LocalizeController& labels)
{
    Node& page = AddPage(card, "OverallPage", labels.MainPanel_1_Kiroku_All_Title);
    house.Panel_Kiroku_Contents_All = &page;
    labels.MainPanel_1_Kiroku_All_Cont = {
        house.Text_Kiroku_All_1 = AddRow(page, 0, labels.MainPanel_1_Kiroku_All_Subtitle1),
        house.Text_Kiroku_All_2 = AddRow(page, 1, labels.MainPanel_1_Kiroku_All_Subtitle2),
        house.Text_Kiroku_All_3 = AddRow(page, 2, labels.MainPanel_1_Kiroku_All_Subtitle3),
        house.Text_Kiroku_All_4 = AddRow(page, 3, labels.MainPanel_1_Kiroku_All_Subtitle4, 220), // room for the rate
        house.Text_Kiroku_All_5 = AddRow(page, 4, labels.MainPanel_1_Kiroku_All_Subtitle5),
        house.Text_Kiroku_All_6 = AddRow(page, 5, labels.MainPanel_1_Kiroku_All_Subtitle6),
        // The seventh row is always empty, so it gets no line of its own.
        house.Text_Kiroku_All_7 = AddRow(page, 6, labels.MainPanel_1_Kiroku_All_Subtitle7),
        house.Text_Kiroku_All_8 = AddRow(page, 6, labels.MainPanel_1_Kiroku_All_Subtitle8),
    };
    // These copy pointers that AddRow has only just filled, so they must stay below the list.
    // Subtitles 3 and 4 are kept in the labels alone.
    house.Text_Kiroku_All_1_SubTitle = labels.MainPanel_1_Kiroku_All_Subtitle1;
    house.Text_Kiroku_All_2_SubTitle = labels.MainPanel_1_Kiroku_All_Subtitle2;
    house.Text_Kiroku_All_5_SubTitle = labels.MainPanel_1_Kiroku_All_Subtitle5;
    house.Text_Kiroku_All_6_SubTitle = labels.MainPanel_1_Kiroku_All_Subtitle6;
    house.Text_Kiroku_All_7_SubTitle = labels.MainPanel_1_Kiroku_All_Subtitle7;
    house.Text_Kiroku_All_8_SubTitle = labels.MainPanel_1_Kiroku_All_Subtitle8;
}

void BuildDanjonPage(Node& card, House& house, LocalizeController& labels)
{
    Node& page = AddPage(card, "DanjonPage", labels.MainPanel_1_Kiroku_Dan_Title);
    house.Panel_Kiroku_Contents_Danjon = &page;
    // The heading and the dungeon's name are one label under two pointers, so a text set through
    // either replaces the other's.
    house.Text_Kiroku_Danjon_Name = labels.MainPanel_1_Kiroku_Dan_Title;
    labels.MainPanel_1_Kiroku_Dan_Cont = {
        house.Text_Kiroku_Dan_1 = AddRow(page, 0, labels.MainPanel_1_Kiroku_Dan_Subtitle1),
        house.Text_Kiroku_Dan_2 = AddRow(page, 1, labels.MainPanel_1_Kiroku_Dan_Subtitle2),
        house.Text_Kiroku_Dan_3 = AddRow(page, 2, labels.MainPanel_1_Kiroku_Dan_Subtitle3),
    };

    // The count has to be even: with an odd one the last slot would land in a third column, at x
    // 972. The slots start at 498, under three rows that end at 480, and a column has room for
    // five, the fifth ending at 968.
    constexpr int SlotsPerColumn = TakaraSlotCount / 2;
    for (int index = 0; index < TakaraSlotCount; ++index) {
        const Rect box{24.0f + index / SlotsPerColumn * 474, 498.0f + index % SlotsPerColumn * 96, 462, 86};
        Node& slot = ui::Box(page, "Treasure" + std::to_string(index + 1), box, theme::Paper, 20).Owner();
        // The house counts the treasures from 1 and the labels from 0, so slot 0 here is
        // Text_Kiroku_Takara[1] and MainPanel_1_Kiroku_Dan_Takara[0].
        house.Text_Kiroku_Takara[index + 1] = labels.MainPanel_1_Kiroku_Dan_Takara[index] =
            &ui::Label(slot, "Name", slot.Area().Inset(12, 2), {.size = 38, .lineHeight = 1.1f});
    }
}

} // namespace

void BuildRecordsWindow(Node& tab)
{
    House& house = House::Ins();
    const ui::Dialog dialog = HomeWindow(tab, "RecordsWindow", FullWindow);
    house.Panel_Kiroku_Main = &dialog.root;
    BuildIcons(dialog.card, house);
    BuildOverallPage(dialog.card, house, LocalizeController::Ins());
    BuildDanjonPage(dialog.card, house, LocalizeController::Ins());
}

} // namespace scene
