// The synthesis's main menu: three picks written as a sum, and the buttons that work it out.
#include "home/GouseiController.h"
#include "home/LocalizeController.h"
#include "scene/home/Home.h"
#include "scene/house/HouseWindows.h"
#include "ui/Widgets.h"

namespace scene {
namespace {

using engine::Node;
using engine::Rect;
using Gousei = GouseiController;

// The picks start at 384, 608 and 832, and the last ends at 976, clear of the buttons at 1068. A
// larger pitch or a fourth pick has to fit in that space.
constexpr float FirstPickTop = 384;
constexpr float PickHeight = 144;
constexpr float PickPitch = 224;
constexpr engine::TextStyle PickText{.size = 40, .lineHeight = 1.15f, .bold = true, .align = engine::Align::Left};

// What one row of the sum needs. The references are to pointers that belong to the controller and
// the labels: AddPick fills them in, so they need not point at anything before it runs. A Pick
// lives only for the call that it is passed to.
struct Pick
{
    std::string name;
    engine::Sprite icon;
    engine::Text*& text;
    void (Gousei::*open)();
    engine::Node*& releaseButton;
    engine::Text*& releaseLabel;
    void (Gousei::*release)();
};

/// Returns the text that shows the name of what is held.
engine::Text& AddPick(Node& card, int index, const Pick& pick)
{
    const float top = FirstPickTop + index * PickPitch;
    // The plus stands in the gap between two sockets, so the first row has none. For row 1 it
    // reaches from 552 to 600, between the socket that ends at 534 and the one that starts at 602.
    if (index > 0)
        ui::Picture(card, "Plus", {392, top - 56, 48, 48}, "ui/plus", theme::Wood);
    ui::Box(card, "Socket", {24, top - 6, 984, PickHeight + 12}, theme::Sand, theme::CornerRadius);
    ui::Button(card, "Pick" + pick.name, {32, top, 768, PickHeight})
        .Icon(pick.icon)
        .Label(pick.text, PickText)
        .OnClick(pick.open);

    // Sixteen is taken off above and below, which centers the button on the pick beside it.
    pick.releaseButton = &ui::Button(card, "Release" + pick.name, {812, top + 16, 184, PickHeight - 32}, theme::Danger)
                              .Label(pick.releaseLabel, {.size = 38, .bold = true})
                              .OnClick(pick.release)
                              .Root();
    constexpr engine::TextStyle Name{
        .size = 40, .lineHeight = 1.1f, .bold = true, .balances = true, .align = engine::Align::Left};
    // The text is dereferenced here, so the pick's button, whose Label call sets that pointer, has
    // to be built first.
    return ShowHeadingAbove(*pick.text, Name);
}

} // namespace

void BuildSynthesisWindow(Node& tab)
{
    Gousei& gousei = Gousei::Ins();
    LocalizeController& labels = LocalizeController::Ins();
    const ui::Dialog dialog = HomeWindow(tab, "SynthesisMenu", FullWindow);
    Node& card = dialog.card;
    gousei.panelGouseiMainMenu = &dialog.root;
    labels.MainPanel_1_Gousei_SubTitle = &dialog.Header();
    ui::Picture(card, "Grandpa", {40, 144, 200, 200}, "sprites/tonuto_face");
    labels.MainPanel_1_Gousei_Setsumei = &ui::Label(card, "Explanation", {264, 164, 728, 160}, theme::BodyLeft);

    engine::Text& first =
        AddPick(card, 0,
                {"Soubi1", "ui/slot_front_legs", gousei.textSoubi1, &Gousei::OnClickSoubi1Text,
                 gousei.button_Soubi1_Kaijo, labels.MainPanel_1_Gousei_Kaijo1, &Gousei::Release_Soubi1});
    engine::Text& second =
        AddPick(card, 1,
                {"Soubi2", "ui/slot_front_legs", gousei.textSoubi2, &Gousei::OnClickSoubi2Text,
                 gousei.button_Soubi2_Kaijo, labels.MainPanel_1_Gousei_Kaijo2, &Gousei::Release_Soubi2});
    engine::Text& ore =
        AddPick(card, 2,
                {"Kouseki", "ui/category_materials", gousei.textKouseki, &Gousei::OnClickKousekiText,
                 gousei.button_Kouseki_Kaijo, labels.MainPanel_1_Gousei_Kaijo3, &Gousei::Release_Kouseki});
    // The names share one size, which takes all three texts and so waits until the last pick is
    // built.
    ui::OneSize({&first, &second, &ore});
    // These copy the pointers that AddPick has set; moved above the picks, they would copy
    // whatever was there before.
    labels.MainPanel_1_Gousei_Item1 = gousei.textSoubi1;
    labels.MainPanel_1_Gousei_Item2 = gousei.textSoubi2;
    labels.MainPanel_1_Gousei_Item3 = gousei.textKouseki;

    // This button and the next run the same handler, and the argument tells it which was pressed:
    // false for one, true for all.
    ui::Button(card, "SynthesizeOne", {96, 1068, 408, theme::ButtonHeight}, theme::Primary)
        .Label(labels.MainPanel_1_Gousei_OneButton)
        .OnClick(&Gousei::OnClickGouseiJikkou, false);
    ui::Button(card, "SynthesizeAll", {528, 1068, 408, theme::ButtonHeight}, theme::Treasure)
        .Label(labels.MainPanel_1_Gousei_AllButton)
        .OnClick(&Gousei::OnClickGouseiJikkou, true);
    ui::Button(card, "CloseSynthesis", {312, 1236, 408, theme::ButtonHeight})
        .Label(labels.MainPanel_1_Gousei_CancelButton)
        .OnClick(&Gousei::OnClickGouseiYameru, true);
}

} // namespace scene
