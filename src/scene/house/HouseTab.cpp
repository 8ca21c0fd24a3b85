// The house tab: Grandpa's room, the menu beside him and the talk box below.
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

constexpr Rect RoomPicture{0, 0, 1080, 960};
// Nine buttons, the most that the menu shows, end a little above the sill.
constexpr float MenuButtonHeight = 100;
constexpr float MenuSpacing = 4;
constexpr Rect Menu{696, theme::Margin, 360, 9 * MenuButtonHeight + 8 * MenuSpacing};
constexpr Rect TalkBox{24, 1008, 1032, 408};

void BuildRoom(Node& tab, House& house)
{
    ui::Box(tab, "Sill", {0, RoomPicture.Bottom(), RoomPicture.width, theme::Margin}, theme::Wood);
    // A tap on Grandpa goes on with his talk, as one on the talk box does.
    Node& room = ui::Button::Area(tab, "Room", RoomPicture).OnClick(&House::TalkSkip).Face();
    ui::Picture(room, "Picture", room.Area(), "home/room");
    house.imageChami = &ui::Picture(room, "Chami", {384, 640, 320, 320}, "sprites/chami_stand");
    house.imageChami->enabled = false;
    house.goKaminoKoe = &ui::Picture(room, "VoiceOfLight", {372, 150, 320, 320}, "sprites/voice_of_light").Owner();
    house.goKaminoKoe->SetActive(false);
}

void BuildMenu(Node& tab, House& house, LocalizeController& labels)
{
    Node& menu = tab.AddChild("TonutoMenu");
    menu.pivot = {0.5f, 1}; // it grows downwards with its buttons
    menu.Place(Menu).Add<engine::VerticalLayout>(MenuSpacing);
    // A talk has the room to itself, and a window or a message has nothing half hidden beside it.
    ui::Follow(tab, [&] { menu.SetActive(!house.isTalking && !Gdb::Ins().isEventing); });
    house.panelTonutoMenu = &menu;

    const auto add = [&](const char* name, engine::Text*& label, const theme::ButtonStyle& style, auto handler) {
        return &ui::Button(menu, name, {0, 0, Menu.width, MenuButtonHeight}, style)
                    .Label(label)
                    .OnClick(handler)
                    .Root();
    };
    house.tonu1_hanasu = add("Speak", labels.MainPanel_1_TonutoMenu_1, theme::Primary, &House::OnClick_TalkMenu);
    house.tonu6_puzzle = add("Puzzle", labels.MainPanel_1_TonutoMenu_2, theme::Treasure, &House::OnClick_Puzzle_Button);
    house.tonu7_monoomoi =
        add("Think", labels.MainPanel_1_TonutoMenu_3, theme::Treasure, &House::OnClick_Monoomoi_Button);
    house.tonu3_kyouka =
        add("Synthesis", labels.MainPanel_1_TonutoMenu_4, theme::Plain, &GouseiController::OnClickGouseiMenu);
    house.tonu2_zairyo =
        add("Materials", labels.MainPanel_1_TonutoMenu_5, theme::Plain, &House::OnClick_ZairyouWatasuMenu);
    house.tonu4_mochimono =
        add("Belongings", labels.MainPanel_1_TonutoMenu_6, theme::Plain, &House::OnClick_MochimonoKakuninMenu);
    house.tonu5_ruiseki =
        add("Records", labels.MainPanel_1_TonutoMenu_7, theme::Plain, &House::OnClick_KirokuWoMiruMenu);
    // Light, like the others, so that they stand out from the dark wood behind them.
    house.tonu8_gotoTitle = add("ToTitle", labels.MainPanel_1_TonutoMenu_8, theme::Plain, &House::OnClick_GotoTitle);
    house.tonu9_review = add("Review", labels.MainPanel_1_TonutoMenu_9, theme::Plain, &House::OnClick_ReviewButton);
}

void BuildTalkBox(Node& tab, House& house, LocalizeController& labels)
{
    const ui::Button box = ui::Button::Area(tab, "TalkBox", TalkBox).OnClick(&House::TalkSkip);
    GouseiController::Ins().panelTalk = &box.Root();
    Node& card = ui::Card(box.Face(), "Card", box.Face().Area()).Owner();
    Node& paw = ui::Picture(card, "Paw", {396, 84, 240, 240}, "ui/paw", engine::White.WithAlpha(0.12f)).Owner();
    ui::ShowWhile(paw, [] { return House::Ins().textTalk->GetText().empty(); });
    house.textTalk = labels.MainPanel_1_Talk = &ui::Label(card, "Talk", {44, 32, 944, 312}, theme::Prose);
    house.textNext = &ui::Picture(card, "Next", {948, 336, 56, 56}, "ui/next", theme::Brick).Owner();
    house.textNext->SetActive(false);
}

void BuildQuestion(Node& tab, House& house, LocalizeController& labels)
{
    // In the room, clear of the talk box that asks it.
    const engine::Rect room{theme::TabArea.x, theme::TabArea.y, RoomArea.width, RoomArea.height};
    const ui::Dialog dialog = HomeWindow(tab, "TalkQuestion", {936, 648}, room);
    house.panelTalk_Yes_No = &dialog.root;
    ui::Picture(dialog.card, "Grandpa", {348, 24, 240, 240}, "sprites/tonuto_face");
    house.textTalk_Yse_No = labels.MainPanel_1_Talk_YesNoMessage =
        &ui::Label(dialog.card, "Question", {48, 288, 840, 156}, {.size = 46, .bold = true});
    ui::Button(dialog.card, "TalkNo", {48, 480, 408, theme::ButtonHeight})
        .Label(labels.MainPanel_1_Talk_No)
        .OnClick(&House::Talk_No);
    ui::Button(dialog.card, "TalkYes", {480, 480, 408, theme::ButtonHeight}, theme::Primary)
        .Label(labels.MainPanel_1_Talk_Yes)
        .OnClick(&House::Talk_Yes);
}

} // namespace

void BuildHouseTab(Node& tab)
{
    House& house = House::Ins();
    LocalizeController& labels = LocalizeController::Ins();

    labels.MainPanel_1_Title = &TabTitle(tab);
    BuildRoom(tab, house);
    BuildMenu(tab, house, labels);
    BuildBelongingsWindow(tab); // under the talk box, which describes its items
    BuildTalkBox(tab, house, labels);
    BuildCraftingWindow(tab);
    BuildRecordsWindow(tab);
    BuildSynthesisWindow(tab);
    BuildQuestion(tab, house, labels);
}

} // namespace scene
