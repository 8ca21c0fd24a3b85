/*
 * Shows system sheets one at a time from a queue. Show opens a sheet at once if the queue was
 * empty; otherwise Choose opens it when the sheets before it are answered. OpenFirst builds the
 * card for the front sheet, and its buttons lead to Choose. Nothing else takes a sheet off the
 * queue, so a sheet needs at least one action.
 */
#include "platform/desktop/SheetOverlay.h"

#include "ui/Widgets.h"

namespace platform {
namespace {

constexpr float CardWidth = 936;
constexpr float Padding = 2 * theme::Margin;
constexpr float InnerWidth = CardWidth - 2 * Padding;
constexpr engine::Vec2 PreviewSize = engine::Canvas.Size() * 0.375f;
constexpr float TallMessage = 624;
constexpr float ShortMessage = 216;

} // namespace

void SheetOverlay::Show(Sheet sheet)
{
    sheets.push_back(std::move(sheet));
    if (sheets.size() == 1)
        OpenFirst();
}

void SheetOverlay::OpenFirst()
{
    const Sheet& sheet = sheets.front();
    const bool hasPicture = !sheet.picture.empty();

    // The card is as tall as its message needs, so the message is measured first.
    engine::Text& ruler = ui::Label(Owner(), "Ruler", {0, 0, InnerWidth, hasPicture ? ShortMessage : TallMessage});
    ruler.SetText(sheet.message);
    const float messageHeight = ruler.Extent().y + theme::Margin;
    ruler.Owner().Destroy();

    const float pictureTop = ui::Dialog::HeaderHeight + Padding;
    const float messageTop = pictureTop + (hasPicture ? PreviewSize.y + theme::Margin : 0);
    const float actionsTop = messageTop + messageHeight + theme::Margin;
    const float actionPitch = theme::ButtonHeight + theme::Margin;
    // Each action adds a button and a margin, so two actions take two pitches. With the last
    // margin, the gap below the last button equals Padding.
    const float height = actionsTop + sheet.actions.size() * actionPitch + theme::Margin;

    // Like the game's own questions, a sheet leaves the banner bright, and dims the strip only while it is empty.
    const auto window =
        ui::Dialog::Over(Owner(), "SystemSheet", theme::BelowBanner, theme::BelowBanner, {CardWidth, height});
    const engine::Rect strip = theme::BannerStrip;
    engine::Node& stripDim =
        ui::Backdrop(window.root, "StripDim", {strip.x, strip.y - theme::BelowBanner.y, strip.width, strip.height},
                     theme::Dim)
            .Owner();
    ui::Follow(window.root,
               [&stripDim, &layer = *Owner().Parent()] { stripDim.SetActive(layer.Find("Banner") == nullptr); });
    window.Header().SetText(sheet.title);
    if (hasPicture) {
        const engine::Rect box{(CardWidth - PreviewSize.x) / 2, pictureTop, PreviewSize.x, PreviewSize.y};
        ui::Box(window.card, "PictureFrame", box.Inset(-6, -6), theme::Outline, 6);
        ui::Picture(window.card, "SheetPicture", box, sheet.picture);
    }
    ui::Label(window.card, "SheetMessage", {Padding, messageTop, InnerWidth, messageHeight}).SetText(sheet.message);
    // Names count from 1 and indexes from 0: the first button is SheetAction1, in the primary
    // style, and calls Choose(0).
    for (std::size_t i = 0; i < sheet.actions.size(); ++i)
        ui::Button(window.card, "SheetAction" + std::to_string(i + 1),
                   {Padding, actionsTop + i * actionPitch, InnerWidth, theme::ButtonHeight},
                   i == 0 ? theme::Primary : theme::Plain)
            .Caption(sheet.actions[i].label)
            .OnClick([this, i] { Choose(i); });

    dialog = &window.root;
    dialog->SetActive(true);
}

void SheetOverlay::Choose(std::size_t action)
{
    // The callback is moved out before pop_front destroys its sheet. It runs last, when the queue
    // is up to date, so that it may call Show itself: with nothing left, the new sheet opens at
    // once, else it waits its turn.
    const std::function<void()> onChosen = std::move(sheets.front().actions[action].onChosen);
    // Has to come before OpenFirst, which points `dialog` at the next window.
    dialog->Destroy();
    sheets.pop_front();
    if (!sheets.empty())
        OpenFirst();
    if (onChosen)
        onChosen();
}

} // namespace platform
