/*
 * Lays out the log tab from top to bottom: paging, the status card, the list of messages, the
 * swipe hint and the jump buttons, with the equipment card and the quest overlay on top. It keeps
 * no state of its own. The texts, images and nodes are stored in Panel03Controller,
 * LocalizeController, InfiniteScroll and Gobj for use after the build. Taps go back to the log
 * controller, and its static checks are asked whether a button is to look disabled.
 */
#include "core/Gobj.h"
#include "home/InfiniteScroll.h"
#include "home/InfiniteScrollCell.h"
#include "home/LocalizeController.h"
#include "home/Panel03Controller.h"
#include "scene/Pictures.h"
#include "scene/home/Home.h"

namespace scene {
namespace {

using Log = Panel03Controller;

// The list's height, the row template and InfiniteScroll's cell height all rest on this one value,
// so that a whole number of rows fits. With 5 visible rows, say, the list is 1040 high and ends at
// 1444, the hint begins at 1456 and the buttons at 1528. More rows push everything below further
// down the tab.
constexpr float RowHeight = 208;
constexpr engine::Rect ListBox{0, 404, 1080, InfiniteScroll::VisibleRows* RowHeight};
/// The swipe hint has a strip of its own under the list, so that it covers no row.
constexpr engine::Rect SwipeHint{72, ListBox.Bottom() + 12, 936, 60};
constexpr float ButtonsTop = SwipeHint.Bottom() + 12;

void BuildPaging(engine::Node& tab, Log& log, LocalizeController& labels)
{
    // The page number falls towards newer logs and rises towards older ones, so the step given to
    // CanTurnPage has to keep the sign of the handler beside it: -1 with the decrement, 1 with the
    // increment.
    ui::Button(tab, "NewerLog", {24, 16, 132, 112})
        .Symbol("ui/arrow_left")
        .OnClick(&Log::RirekiNumberDecrement)
        .LooksDisabledWhile([] { return !Log::CanTurnPage(-1); });
    ui::Button(tab, "OlderLog", {924, 16, 132, 112})
        .Symbol("ui/arrow_right")
        .OnClick(&Log::RirekiNumberIncrement)
        .LooksDisabledWhile([] { return !Log::CanTurnPage(1); });
    // Both controllers get the same text, here and in the functions below. Whichever writes last
    // decides what is read on the screen.
    log.textKirokuName = labels.MainPanel_3_BoukenName =
        &ui::Label(tab, "LogName", {168, 12, 744, 116}, {.size = 40, .bold = true, .wraps = false}, theme::Wood);
}

void BuildStatus(engine::Node& tab, Log& log, LocalizeController& labels)
{
    log.imagePanelStatus = &ui::Card(tab, "LogStatus", {24, 140, 1032, 252});
    engine::Node& card = log.imagePanelStatus->Owner();
    log.imagePanelDanjon = &ui::Card(card, "Place", {0, 0, 1032, 68});
    log.textKirokuDanjonName = labels.MainPanel_3_DanjonName =
        &ui::Label(card, "LogPlace", {24, 2, 984, 64}, {.size = 40, .bold = true, .wraps = false});

    // Until the first quest the card has nothing to tell but that, and no place to name.
    labels.MainPanel_3_NoQuest = &ui::Label(card, "NoQuest", {204, 24, 804, 204}, theme::Body, theme::FadedInk);
    // The two conditions are opposites, so just one of the pair is shown. They would overlap
    // otherwise: the notice begins at y 24, inside the place's band, which is 68 high.
    ui::ShowWhile(labels.MainPanel_3_NoQuest->Owner(), [] { return !Log::AnyQuestMade(); });
    ui::ShowWhile(log.imagePanelDanjon->Owner(), [] { return Log::AnyQuestMade(); });

    // One box for both pictures, so that the cat stays in its place when the walking one gives way
    // to the collapsed one.
    const engine::Rect cat = Standing({100, 236}, 176);
    log.imageKelpoWalk = &Animated(card, cat, "sprites/kelpo_walk", 4, 4);
    log.imageKelpoDown = &ui::Picture(card, "KelpoDown", cat, "sprites/kelpo_collapsed").Owner();

    // Three columns of three lines.
    const std::pair<engine::Text*&, engine::Text*&> lines[] = {
        {log.texKirokuLv, labels.MainPanel_3_Lv},     {log.texKirokuExp, labels.MainPanel_3_Exp},
        {log.texKirokuLvUP, labels.MainPanel_3_Next}, {log.texKirokuHP, labels.MainPanel_3_HP},
        {log.texKirokuATK, labels.MainPanel_3_ATK},   {log.texKirokuDEF, labels.MainPanel_3_DEF},
        {log.texKirokuSPD, labels.MainPanel_3_SPD},   {log.texKirokuJUMP, labels.MainPanel_3_JUMP},
        {log.texKirokuLUCK, labels.MainPanel_3_LUCK}};
    for (int line = 0; const auto& [text, label] : lines) {
        const engine::Rect box{204.0f + line / 3 * 252, 80.0f + line % 3 * 52, line < 6 ? 244.0f : 308.0f, 52};
        // The pairs hold references to the controllers' pointers, so this assignment fills the
        // fields of both, although the array itself is const.
        text = label = &ui::Label(card, "Status", box, {.size = 38, .wraps = false, .align = engine::Align::Left});
        ++line;
    }
}

// Makes one row for InfiniteScroll, which gets this function as its template. The row starts
// switched off and without a message or an icon. The cell component only holds pointers to its
// parts, so a row can be filled again for another message without being rebuilt.
engine::Node& MakeRow(engine::Node& list)
{
    constexpr engine::TextStyle Message{.size = 42, .lineHeight = 1.25f, .align = engine::Align::Left};
    engine::Node& row = list.AddChild("LogRow", {0, 0, list.size.x, RowHeight});
    row.SetActive(false);
    // However long a message a save brings, it stays on its own row.
    row.clipsChildren = true;
    auto& cell = row.Add<InfiniteScrollCell>();
    cell._imageBackGround = &ui::Box(row, "Background", row.Area(), engine::Clear);
    cell._imageBar = &ui::Box(row, "Bar", {24, 0, row.size.x - 48, 4}, theme::Plain.lip);
    cell._imageIcon = &ui::Picture(row, "Icon", {32, 12, 160, 160});
    // Fits under the icon, which ends at 172, and ends at 206, just inside the row's 208.
    cell._textTurn = &ui::Label(row, "Turn", {28, 170, 168, 36}, {.size = 32}, theme::FadedInk);
    // Ends at x 1044, clear of the scroll bar at 1060.
    cell._textMessage = &ui::Label(row, "Message", {220, 6, 824, RowHeight - 12}, Message);
    return row;
}

void BuildList(engine::Node& tab, Log& log)
{
    // Reaches 4 beyond the list above and below. It is added first, so the list covers the rest
    // and only two thin rules remain to be seen.
    ui::Box(tab, "ListFrame", ListBox.Inset(0, -4), theme::Outline);
    InfiniteScroll& list = InfiniteScroll::Ins();
    list.scrollView = &ui::Box(tab, "LogList", ListBox, theme::Panel).Owner().Add<engine::ScrollView>();
    ui::AddScrollBar(*list.scrollView, {1060, ListBox.y + 8, 12, ListBox.height - 16});
    MarkWhenEmpty(*list.scrollView, "ui/tab_log");
    // Handed over, not called: no row is made here. The height set next has to match the rows that
    // the template makes.
    list.rowTemplate = MakeRow;
    list._cellHeight = RowHeight;
    // LastIcon is included, and the icon's number is itself the index, so `boukenIcon` needs a
    // place for every number up to and including it.
    for (int icon = IconNone; icon <= LastIcon; ++icon)
        log.boukenIcon[icon] = LogIconSprite(icon);
}

void BuildSwipeHint(engine::Node& tab, Log& log, LocalizeController& labels)
{
    log.imagePanelSwipe = &ui::Card(tab, "SwipeHint", SwipeHint);
    log.goPanelSwipe = &log.imagePanelSwipe->Owner();
    log.textPanelSwipe = labels.MainPanel_3_Swipe =
        &ui::Label(*log.goPanelSwipe, "Text", log.goPanelSwipe->Area().Inset(16, 0), {.size = 40, .wraps = false});
}

void BuildEquipment(engine::Node& tab, Log& log, LocalizeController& labels)
{
    // It lies over the rows below the one that it tells about, so it casts a shadow on them and has a close mark.
    constexpr engine::Rect Box{120, ListBox.Bottom() - 432, 936, 420};
    // As large as the tab, so that the card's box can be given in the tab's coordinates. Switching
    // this one node takes the shadow and the card together.
    engine::Node& holder = tab.AddChild("LogEquipment", tab.Area());
    log.panelRirekiSoubi = &holder;
    ui::Box(holder, "Shadow", {Box.x, Box.y + 14, Box.width, Box.height}, engine::Black.WithAlpha(0.25f),
            theme::CornerRadius);
    engine::Node& card = ui::Card(holder, "Card", Box, theme::Paper).Owner();
    // Uses the same handler as the ShowEquipment button, so the card is opened and closed by one
    // method.
    ui::Button(card, "CloseEquipment", {Box.width - 24 - 96, 12, 96, 96})
        .Symbol("ui/close")
        .OnClick(&Log::OnClickSoubiDisplayButton);
    // Has to stay in the order of the slot numbers, from SlotAtama to SlotDougu2, because the loop
    // finds each field by its distance from SlotAtama. The labels' array is indexed by the slot
    // number itself.
    const std::array lines = {&log.textAtamaSoubi,      &log.textKaradaSoubi, &log.textMaeashiSoubi,
                              &log.textUshiroashiSoubi, &log.textDougu1Soubi, &log.textDougu2Soubi};
    for (int slot = SlotAtama; slot <= SlotDougu2; ++slot) {
        // The sixth line begins at 18 + 5 * 64 = 338 and ends at 402, within the card's 420.
        const float top = 18.0f + (slot - SlotAtama) * 64;
        // Slots beyond SidDougu are held to that category, so that they share its picture instead
        // of asking for a category past it.
        ui::Picture(card, "Slot", {24, top + 4, 56, 56}, CategorySprite(std::min(slot, SidDougu)));
        *lines[slot - SlotAtama] = labels.MainPanel_3_Equi_Cont[slot] =
            &ui::Label(card, "Worn", {96, top, 700, 64}, {.size = 40, .wraps = false, .align = engine::Align::Left});
    }
}

// BuildEquipment has to run before this, as the last button dereferences `panelRirekiSoubi` while
// it is being made, not first when it is tapped.
void BuildButtons(engine::Node& tab, LocalizeController& labels)
{
    constexpr engine::TextStyle Style{.size = 38, .bold = true, .wraps = false};
    const auto button = [&](const char* name, int place, const char* sprite, engine::Text*& label,
                            void (Log::*onClick)()) {
        // Four buttons at 12, 279, 546 and 813. The last ends at 1068, which leaves the same 12 at
        // the right of a tab 1080 wide.
        ui::Button made(tab, name, {12.0f + place * 267, ButtonsTop, 255, 108});
        ui::Picture(made.Face(), "Symbol", {16, 21, 56, 56}, sprite, place < 3 ? theme::Wood : engine::White);
        label = &ui::Label(made.OnClick(onClick).Face(), "Label", {76, 0, 168, 98}, Style, theme::Outline);
        return made;
    };
    button("PreviousFloor", 0, "ui/jump_up", labels.MainPanel_3_PreviousFloor, &Log::Goto_Bouken_Kaisou_Herasu)
        .LooksDisabledWhile([] { return !Log::CanGoToPreviousFloor(); });
    button("NextFloor", 1, "ui/jump_down", labels.MainPanel_3_NextFloor, &Log::Goto_Bouken_Kaisou_Fuyasu)
        .LooksDisabledWhile([] { return !Log::CanGoToNextFloor(); });
    button("Results", 2, "ui/jump_bottom", labels.MainPanel_3_Results, &Log::Goto_BoukenResults).LooksDisabledWhile([] {
        return !Log::CanGoToResults();
    });
    // Gold while the card is open, as a choice is.
    button("ShowEquipment", 3, "ui/slot_body", labels.MainPanel_3_Equi, &Log::OnClickSoubiDisplayButton)
        .ChosenWhile([&card = *Log::Ins().panelRirekiSoubi] { return card.IsShown() && Log::CanReadShownLog(); })
        .LooksDisabledWhile([] { return !Log::CanReadShownLog(); });
}

void BuildOverlay(engine::Node& tab, Log& log, Gobj& objects)
{
    // Begins at the top of the list and runs to the foot of the tab, so the paging and the status
    // card stay in view during a quest.
    const QuestOverlay overlay = BuildQuestOverlay(tab, {0, ListBox.y, tab.size.x, tab.size.y - ListBox.y},
                                                   [&log] { log.OnClickBoukenEndPanelP03(); });
    // `overlay` is a local, so its pointers are copied out here. The nodes they point to belong to
    // the tab and remain.
    Panel02Controller::Ins().overlays[1] = overlay.parts;
    objects.panelBoukenchuP03 = overlay.running;
    objects.panelBoukenEndP03 = overlay.back;
    objects.imageKelpoBoukenEndP03 = overlay.kelpoBack;
    objects.imageChamiBoukenEndP03 = overlay.chamiBack;
    LocalizeController::Ins().MainPanel_3_WelcomeHome = overlay.welcome;
}

} // namespace

void BuildLogTab(engine::Node& tab)
{
    Log& log = Log::Ins();
    LocalizeController& labels = LocalizeController::Ins();
    labels.MainPanel_3_Title = &TabTitle(tab);
    BuildPaging(tab, log, labels);
    BuildStatus(tab, log, labels);
    BuildList(tab, log);
    BuildSwipeHint(tab, log, labels);
    BuildEquipment(tab, log, labels);
    BuildButtons(tab, labels);
    // Comes last, so that it covers the list, the swipe hint, the equipment card and the buttons.
    BuildOverlay(tab, log, Gobj::Ins());
}

} // namespace scene
