#include "core/Gfun.h"
#include "core/Gobj.h"
#include "home/GouseiController.h"
#include "home/LocalizeController.h"
#include "home/Panel01Controller.h"
#include "home/Panel02Controller.h"
#include "home/Panel04Controller.h"
#include "scene/Panels.h"
#include "scene/Pictures.h"
#include "ui/Widgets.h"

#include <optional>

namespace scene {
namespace {

constexpr float CardWidth = 936;
constexpr float Padding = 2 * theme::Margin;

/// Where the quest tab's card of the cat lies below its heading. The departure question covers it whole.
constexpr engine::Rect CatCard{theme::Margin, theme::TabArea.y + 96, theme::TabArea.width - 2 * theme::Margin, 864};

enum class Place { Left, Only, Right };

/// What the warnings and questions share: a picture at the top, a text under it, and answers along the bottom. The
/// card stands in the middle of `within`, a box of the canvas, which it dims whole.
struct Warning
{
    Warning(engine::Node& parent, std::string name, engine::Vec2 size, float pictureSize,
            const engine::TextStyle& style, const engine::Rect& within = engine::Canvas)
        : dialog(ui::Dialog::Over(parent, std::move(name), parent.Area(), within, size)), width(size.x),
          answersTop(size.y - Padding - theme::ButtonHeight),
          picture(ui::Picture(dialog.card, "Picture", {(width - pictureSize) / 2, Padding, pictureSize, pictureSize},
                              "ui/warning")),
          text(ui::Label(dialog.card, "Message", TextBox(Padding + pictureSize), style))
    {}
    Warning(engine::Node& parent, std::string name, float height, float pictureSize, const engine::TextStyle& style)
        : Warning(parent, std::move(name), {CardWidth, height}, pictureSize, style)
    {}

    engine::Rect TextBox(float top) const
    {
        return engine::Rect{0, top, width, answersTop - top}.Inset(Padding, theme::Margin);
    }

    ui::Button Answer(std::string name, Place place, const theme::ButtonStyle& style = theme::Plain) const
    {
        const float answerWidth = (width - 2 * Padding - theme::Margin) / 2;
        const float left = place == Place::Left   ? Padding
                           : place == Place::Only ? (width - answerWidth) / 2
                                                  : width - Padding - answerWidth;
        return {dialog.card, std::move(name), {left, answersTop, answerWidth, theme::ButtonHeight}, style};
    }

    ui::Dialog dialog;
    float width;
    float answersTop;
    engine::Image& picture;
    engine::Text& text;
};

/// The box on the canvas of the card of the house's window that is open, if one is.
std::optional<engine::Rect> OpenHouseWindow()
{
    // The one drawn last first.
    const engine::Node* windows[] = {GouseiController::Ins().panelGouseiMainMenu,
                                     Panel01Controller::Ins().panelZairyoMain, Panel01Controller::Ins().Panel_ItemList};
    for (const engine::Node* window : windows)
        if (window->IsShown())
            for (const auto& child : window->Children())
                if (child->name == "Card") {
                    const engine::Vec2 topLeft = child->ToCanvas().Apply({0, 0});
                    return engine::Rect{topLeft.x, topLeft.y, child->size.x, child->size.y};
                }
    return std::nullopt;
}

void BuildMessage(engine::Node& parent, Gobj& objects, LocalizeController& labels)
{
    // Most messages refuse a departure, so they stand where the question would.
    constexpr engine::Vec2 Size{CatCard.width, 840};
    const Warning panel(parent, "Warning", Size, 160, theme::Body, CatCard);
    objects.panelWarning = &panel.dialog.root;
    objects.textWarning = labels.Warning_Normal = &panel.text;
    engine::Node& ok = panel.Answer("WarningOK", Place::Only, theme::Primary)
                           .Label(labels.Warning_Normal_OK)
                           .OnClick(&Gfun::HideWarning)
                           .Root();

    // A message is a card as tall as its text, which grows upwards from a foot that stays in place, and its button
    // with it. Over one of the house's windows the foot is that of the window's card, so that what the window shows
    // above it, as the ingredients that a recipe lacks, stays in sight; elsewhere a message of one line stands in the
    // middle of where the question would. Either way the card is as wide as the buttons along a window's foot.
    const engine::Rect textBox = panel.text.Owner().Box();
    const engine::Rect okBox = ok.Box();
    const float pictureBottom = panel.picture.Owner().Box().Bottom();
    const float oneLine =
        pictureBottom + theme::Body.size * theme::Body.lineHeight + 2 * theme::Margin + theme::ButtonHeight + Padding;
    const float catFoot = CatCard.y + (CatCard.height + oneLine) / 2;
    engine::Node& shadow = *panel.dialog.root.Children().front();
    const auto arrange = [&card = panel.dialog.card, &text = panel.text, &picture = panel.picture.Owner(), &ok, &shadow,
                          textBox, okBox, pictureBottom](const engine::Rect& within, float foot) {
        const float width = within.width - 2 * theme::Margin;
        // Measured in a box of the largest height whenever it may not have the room that it needs.
        if (text.Owner().size.x != width - 2 * Padding || text.ShownSize() < text.style.size)
            text.Owner().Place({Padding, textBox.y, width - 2 * Padding, textBox.height});
        const float textHeight = text.Extent().y + 2 * theme::Margin;
        const float height = pictureBottom + textHeight + theme::ButtonHeight + Padding;
        const engine::Rect box{within.x + theme::Margin, foot - height, width, height};
        const engine::Rect message{Padding, pictureBottom, width - 2 * Padding, textHeight};
        if (box == card.Box() && message == text.Owner().Box())
            return;
        card.Place(box);
        shadow.Place({box.x, box.y + 14, box.width, box.height});
        text.Owner().Place(message);
        picture.Place({(box.width - picture.size.x) / 2, Padding, picture.size.x, picture.size.y});
        ok.Place({(box.width - okBox.width) / 2, box.height - Padding - okBox.height, okBox.width, okBox.height});
    };
    // In place before the first frame, for a message that is shown before it.
    arrange(CatCard, catFoot);
    ui::Follow(panel.dialog.root, [arrange, catFoot] {
        if (const std::optional<engine::Rect> window = OpenHouseWindow())
            arrange(*window, window->Bottom() - theme::Margin);
        else
            arrange(CatCard, catFoot);
    });
}

void BuildHardModeQuestion(engine::Node& parent, Gobj& objects, LocalizeController& labels)
{
    // Asked from the settings, over their first three cards, which it covers whole.
    constexpr engine::Rect SettingsCards{theme::Margin, theme::TabArea.y + 24, CatCard.width, 1084};
    const Warning panel(parent, "WarningHardMode", {CatCard.width, 1080}, 128,
                        {.size = 40, .align = engine::Align::Left}, SettingsCards);
    objects.panelWarningHardMode = &panel.dialog.root;
    labels.Warning_HardMode = &panel.text;
    panel.Answer("HardModeNo", Place::Left).Label(labels.Warning_HardMode_No).OnClick(&Gfun::HideHardModeWarning, true);
    panel.Answer("HardModeYes", Place::Right, theme::Danger)
        .Label(labels.Warning_HardMode_Yes)
        .OnClick(&Panel04Controller::Go_GameLevel3);
}

void BuildDepartureQuestion(engine::Node& parent, Gobj& objects, LocalizeController& labels)
{
    const Warning panel(parent, "WarningBoukenStart", {CatCard.width, 840}, 264, {.size = 48, .bold = true}, CatCard);
    objects.panelWarningBoukenStart = &panel.dialog.root;
    objects.imageWarningBoukenStart = &panel.picture;
    objects.textWarningBoukenStart = labels.Warning_BoukenStart = &panel.text;
    constexpr float Beside = 278; // from the middle, on either side of the dungeon's picture
    engine::Node& kelpo =
        ui::Picture(panel.dialog.card, "Kelpo", Standing({CatCard.width / 2 - Beside, 312}, 288), "sprites/kelpo_stand")
            .Owner();
    engine::Image& chami =
        *(Panel02Controller::Ins().imageChami = &ui::Picture(
              panel.dialog.card, "Chami", Standing({CatCard.width / 2 + Beside, 312}, 288), "sprites/chami_stand"));
    // Before Chami has joined him, Kelpo and the dungeon's picture stand in the middle as a pair.
    ui::Follow(panel.dialog.card, [&kelpo, &chami, &picture = panel.picture.Owner(), kelpoBox = kelpo.Box(),
                                   pictureBox = panel.picture.Owner().Box()] {
        const float shift = chami.enabled ? 0 : Beside / 2;
        kelpo.Place({kelpoBox.x + shift, kelpoBox.y, kelpoBox.width, kelpoBox.height});
        picture.Place({pictureBox.x + shift, pictureBox.y, pictureBox.width, pictureBox.height});
    });
    panel.Answer("BoukenStartNo", Place::Left)
        .Label(labels.Warning_BoukenStart_No)
        .OnClick(&Panel02Controller::OnClickBoukenStartWarningNo);
    panel.Answer("BoukenStartYes", Place::Right, theme::Primary)
        .Label(labels.Warning_BoukenStart_Yes)
        .OnClick(&Panel02Controller::OnClickBoukenStartWarningYes);
}

void BuildSynthesisQuestion(engine::Node& parent, GouseiController& gousei, LocalizeController& labels)
{
    // Over the synthesis window's body, below its heading: Grandpa and the three picks, whole.
    constexpr engine::Rect Picks{theme::Margin, theme::TabArea.y + 144, CatCard.width, 864};
    const Warning panel(parent, "WarningGousei", Picks.Size(), 128, theme::Body, Picks);
    gousei.panelGouseiWarning = &panel.dialog.root;
    panel.picture.sprite = "ui/category_materials";
    panel.text.Owner().Place({Padding, 188, Picks.width - 2 * Padding, 132});
    labels.Warning_Gousei = &panel.text;
    engine::Node& well = ui::Card(panel.dialog.card, "Items", {Padding, 336, Picks.width - 2 * Padding, 324}).Owner();
    gousei.textGouseiWarningItem = labels.Warning_Gousei_Item =
        &ui::Label(well, "Lines", well.Area().Inset(theme::Margin, 12), {.size = 40, .lineHeight = 1.6f, .bold = true});
    panel.Answer("GouseiNo", Place::Left)
        .Label(labels.Warning_Gousei_No)
        .OnClick(&GouseiController::OnClickGouseiWarningNo, true);
    panel.Answer("GouseiYes", Place::Right, theme::Primary)
        .Label(labels.Warning_Gousei_Yes)
        .OnClick(&GouseiController::OnClickGouseiWarningYes);
}

void BuildTitleQuestion(engine::Node& parent, Gobj& objects, LocalizeController& labels)
{
    const Warning panel(parent, "WarningGotoTitle", 600, 128, theme::Body);
    objects.panelWarningGotoTitle = &panel.dialog.root;
    labels.Warning_GotoTitle = &panel.text;
    panel.Answer("GotoTitleNo", Place::Left)
        .Label(labels.Warning_GotoTitle_No)
        .OnClick(&Panel01Controller::Warning_GotoTitle_No);
    panel.Answer("GotoTitleYes", Place::Right, theme::Primary)
        .Label(labels.Warning_GotoTitle_Yes)
        .OnClick(&Panel01Controller::Warning_GotoTitle_Yes);
}

void BuildRewardQuestion(engine::Node& parent, Gobj& objects, LocalizeController& labels)
{
    // Asked from the quest tab while the cat is away: over the countdown and the offer, below the countdown's caption.
    constexpr engine::Rect BelowCaption{theme::Margin, theme::TabArea.y + 280, CatCard.width, 720};
    const Warning panel(parent, "WarningReward", BelowCaption.Size(), 216, theme::Body, BelowCaption);
    objects.panelWarningShowReward = &panel.dialog.root;
    panel.picture.sprite = "sprites/kelpo_cheer";
    labels.Warning_Reward = &panel.text;
    panel.Answer("RewardNo", Place::Left)
        .Label(labels.Warning_Reward_No)
        .OnClick(&Panel02Controller::OnClick_RewardWarningNo);
    panel.Answer("RewardYes", Place::Right, theme::Primary)
        .Label(labels.Warning_Reward_Yes)
        .OnClick(&Panel02Controller::OnClick_RewardWarningYes);
}

} // namespace

void BuildWarningPanels(engine::Node& parent)
{
    BuildSynthesisQuestion(parent, GouseiController::Ins(), LocalizeController::Ins());
    BuildRewardQuestion(parent, Gobj::Ins(), LocalizeController::Ins());
    BuildTitleQuestion(parent, Gobj::Ins(), LocalizeController::Ins());
    BuildHardModeQuestion(parent, Gobj::Ins(), LocalizeController::Ins());
    BuildDepartureQuestion(parent, Gobj::Ins(), LocalizeController::Ins());
    BuildMessage(parent, Gobj::Ins(), LocalizeController::Ins());
}

} // namespace scene
