/*
 * Builds the quest tab from two cards, one for status lines and equipment slots and one for the
 * destination, and then the overlay with the reward offer. The builders create widgets and store
 * their pointers in the Panel02Controller, LocalizeController and Gobj singletons, so that a text
 * is often reachable from two of them. Clicks go back to methods of the controller, while a few
 * callbacks read the current state to decide how a widget looks. BuildQuestTab runs the builders
 * in order and passes both cards on to Gobj before it builds the overlay.
 */
#include "core/Gfun.h"
#include "core/Gobj.h"
#include "home/LocalizeController.h"
#include "scene/Pictures.h"
#include "scene/home/Home.h"

namespace scene {
namespace {

using Quest = Panel02Controller;

// Fills the upper part of the card: a picture on the left and nine status lines in two columns
// beside it. The position in the table is the index in textStatusDisp, so reordering the entries
// would put values on the wrong lines, while column and row can change freely.
void BuildStatus(engine::Node& card, Quest& quest, LocalizeController& labels)
{
    engine::Node& window = ui::Picture(card, "Window", {24, 84, 312, 364}, "home/quest_backdrop").Owner();
    ui::Picture(window, "Kelpo", Standing({156, 328}, 296), "sprites/kelpo_stand");

    // Each line's label, column and row, in the order in which the controller writes them.
    const std::tuple<engine::Text*&, int, int> lines[Quest::StatusLineCount] = {
        {labels.MainPanel_2_Lv, 0, 0},   {labels.MainPanel_2_HP, 0, 1},  {labels.MainPanel_2_ATK, 0, 2},
        {labels.MainPanel_2_DEF, 0, 3},  {labels.MainPanel_2_SPD, 1, 1}, {labels.MainPanel_2_JUMP, 1, 2},
        {labels.MainPanel_2_LUCK, 1, 3}, {labels.MainPanel_2_Exp, 0, 4}, {labels.MainPanel_2_Next, 1, 4}};
    for (int line = 0; line < Quest::StatusLineCount; ++line) {
        // The tuple holds references to the pointers in LocalizeController, so assigning to label
        // below sets the member itself, even though the table is const.
        const auto& [label, column, row] = lines[line];
        // Row 0 has one line and takes the full width, 360 + 648 = 1008. In other rows column 0
        // ends at 360 + 276 = 636, and column 1 runs from 360 + 288 = 648 to 1008, which leaves a
        // gap of 12 and the same right edge.
        const float width = row == 0 ? 648 : column == 0 ? 276 : 360;
        engine::Node& well = Well(card, {360.0f + column * 288, 84.0f + row * 75, width, 64});
        const engine::TextStyle style{.size = 40, .bold = row == 0, .wraps = false, .align = engine::Align::Left};
        quest.textStatusDisp[line] = label = &ui::Label(well, "Status", well.Area().Inset(18, 0), style);
    }
}

void BuildSlots(engine::Node& card, Quest& quest, LocalizeController& labels)
{
    constexpr engine::TextStyle Style{.size = 38, .lineHeight = 1.15f, .align = engine::Align::Left};
    // Indexed by place, so the handlers must stay in the order of the slot numbers from SlotAtama
    // to SlotDougu2.
    constexpr std::array Handlers = {&Quest::PressAtamaSoubi,      &Quest::PressKaradaSoubi, &Quest::PressMaeashiSoubi,
                                     &Quest::PressUshiroashiSoubi, &Quest::PressDougu1Soubi, &Quest::PressDougu2Soubi};
    constexpr engine::TextStyle Name{.size = 38, .lineHeight = 1.1f, .balances = true, .align = engine::Align::Left};
    constexpr float NameInset = 8; // above and below, as two lines of a long name need more than a label is given
    std::vector<engine::Text*> names;
    for (int slot = SlotAtama; slot <= SlotDougu2; ++slot) {
        // The slot number indexes the controllers' arrays, while the zero-based place drives the
        // two-column grid and the handlers. Place 3, for example, lands in column 1 and row 1, at
        // x = 24 + 498 = 522 and y = 468 + 150 = 618.
        const int place = slot - SlotAtama;
        ui::Button button(card, "Slot" + std::to_string(slot),
                          {24.0f + place % 2 * 498, 468.0f + place / 2 * 150, 486, 140});
        // The minimum gives a slot numbered above SidDougu the icon of SidDougu, so the last tool
        // slot needs no icon of its own.
        button.Icon(CategorySprite(std::min(slot, SidDougu)))
            .Label(labels.MainPanel_2_Soubi[slot], Style)
            .OnClick(Handlers[place]);
        // Label has to run first, because it fills the pointer that is dereferenced here.
        engine::Text& line = *labels.MainPanel_2_Soubi[slot];
        const engine::Rect box = line.Owner().Box();
        line.Owner().Place({box.x, NameInset, box.width, button.Face().size.y - 2 * NameInset});
        // The text returned here goes into names for the common size, while the controller keeps
        // the line itself.
        names.push_back(&ShowHeadingAbove(line, Name));
        quest.textSoubiItemName[slot] = &line;
    }
    ui::OneSize(names);
}

void BuildDestination(engine::Node& card, Quest& quest, LocalizeController& labels)
{
    labels.MainPanel_2_SubTitle_2 = &CardHeading(card);
    quest.Image_SelectDanjonIcon = &ui::Picture(card, "Emblem", {24, 84, 180, 180}, "ui/all_dungeons");
    engine::Node& well = Well(card, {228, 84, 780, 180});
    constexpr engine::TextStyle Place{.size = 42, .lineHeight = 1.15f, .bold = true, .align = engine::Align::Left};
    quest.Text_Kettei_Ikisaki = labels.MainPanel_2_Kettei_Ikisaki =
        &ui::Label(well, "Place", {24, 10, 732, 100}, Place);
    quest.Text_Kettei_BoukenTime = labels.MainPanel_2_Kettei_BoukenTime =
        &ui::Label(well, "Time", {24, 110, 732, 56}, theme::BodyLeft);

    // The hint shares the well with the place and the time. It shows while the place text is
    // empty, so clearing that text is enough to bring it back.
    labels.MainPanel_2_NoDestination = &ui::Label(well, "Hint", well.Area().Inset(24, 0), theme::Body, theme::FadedInk);
    ui::ShowWhile(labels.MainPanel_2_NoDestination->Owner(),
                  [&quest] { return quest.Text_Kettei_Ikisaki->GetText().empty(); });

    FooterButton(card, "ChooseDestination", 0, 2)
        .Label(labels.MainPanel_2_DanjonSelectButton)
        .OnClick(&Quest::PressDanjonSelectStartButton);
    // Until a destination is chosen the button only says so.
    FooterButton(card, "Go", 1, 2, theme::Primary)
        .Label(labels.MainPanel_2_BoukenGoButton, theme::Heading)
        .OnClick(&Quest::PressBoukenButton)
        .LooksDisabledWhile([] { return !Gfun::Ins().pd.fFirstSelectDanjon; });
}

void BuildRewardOffer(engine::Node& overlay, Quest& quest)
{
    // The offer is a child of the overlay's running part, not of the tab. Its text ends at 168 +
    // 468 = 636, and the button begins at 648.
    engine::Node& card = ui::Card(overlay, "RewardOffer", {48, 468, 984, 168}).Owner();
    quest.panelReward = &card;
    ui::Picture(card, "Grandpa", {12, 20, 144, 144}, "sprites/tonuto_face");
    quest.textRewardTime =
        &ui::Label(card, "Offer", {168, 12, 468, 144}, {.size = 38, .lineHeight = 1.2f, .align = engine::Align::Left});
    ui::Button(card, "SeeAds", {648, 24, 312, theme::ButtonHeight}, theme::Treasure)
        .Label(quest.textRewardReady)
        .OnClick(&Quest::OnClick_ShowRewardButton);
}

void BuildOverlay(engine::Node& tab, Quest& quest, Gobj& objects)
{
    const QuestOverlay overlay = BuildQuestOverlay(tab, tab.Area(), [&quest] { quest.OnClickBoukenEndPanel(); });
    quest.overlays[0] = overlay.parts;
    objects.panelBoukenchu = overlay.running;
    objects.panelBoukenEnd = overlay.back;
    objects.imageKelpoBoukenEndP02 = overlay.kelpoBack;
    objects.imageChamiBoukenEndP02 = overlay.chamiBack;
    LocalizeController::Ins().MainPanel_2_WelcomeHome = overlay.welcome;
    BuildRewardOffer(*overlay.running, quest);

    // These four pictures have empty rectangles under an inactive parent, so they take no room in
    // the tab. Gobj gets them as images to refer to, not as parts of the layout.
    engine::Node& poses = tab.AddChild("ReturnPoses");
    poses.SetActive(false);
    objects.imageKelpoGenki = &ui::Picture(poses, "Pose", {}, "sprites/kelpo_cheer");
    objects.imageKelpoDown = &ui::Picture(poses, "Pose", {}, "sprites/kelpo_collapsed");
    objects.imageChamiGenki = &ui::Picture(poses, "Pose", {}, "sprites/chami_cheer");
    objects.imageChamiDown = &ui::Picture(poses, "Pose", {}, "sprites/chami_collapsed");
}

} // namespace

void BuildQuestTab(engine::Node& tab)
{
    Quest& quest = Quest::Ins();
    LocalizeController& labels = LocalizeController::Ins();
    labels.MainPanel_2_Title = &TabTitle(tab);

    engine::Node& cat = ui::Card(tab, "Cat", {24, 24, 1032, 936}).Owner();
    labels.MainPanel_2_SubTitle_1 = &CardHeading(cat);
    BuildStatus(cat, quest, labels);
    BuildSlots(cat, quest, labels);
    engine::Node& dungeon = ui::Card(tab, "Dungeon", {24, 984, 1032, 432}).Owner();
    BuildDestination(dungeon, quest, labels);
    // Gobj receives the two cards themselves, so a widget that belongs under the overlay should be
    // a child of one of them.
    Gobj::Ins().underPanelBoukenchu = {&cat, &dungeon};
    BuildOverlay(tab, quest, Gobj::Ins());
}

} // namespace scene
