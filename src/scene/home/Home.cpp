/*
 * Holds the building blocks that the tabs and windows of the home screen share: dialogs, headings,
 * footer buttons, list rows and marks for empty lists. The functions add nodes under the one they
 * are given, and most hand back what the caller has still to fill or wire. What changes later is
 * not pushed in by calls: small functions given to ui::Follow and ui::ShowWhile read the list,
 * text or icon again and adjust the nodes. They hold references, so what they read has to live as
 * long as the node that watches it.
 */
#include "scene/home/Home.h"

#include "quest/LogCodes.h"
#include "scene/Pictures.h"

namespace scene {
namespace {

constexpr float ItemRowHeight = 100;

} // namespace

ui::Dialog HomeWindow(engine::Node& parent, std::string name, engine::Vec2 cardSize, const engine::Rect& within)
{
    // Both boxes are in canvas coordinates, while a dialog's boxes count from its parent. With a
    // parent at (0, 300), a box at y 300 becomes y 0. Only the offset is taken off, not a scale,
    // and it is read once, so the parent has to be in its final place already.
    const engine::Vec2 origin = parent.ToCanvas().Apply({0, 0});
    const auto inParent = [origin](engine::Rect box) {
        box.x -= origin.x;
        box.y -= origin.y;
        return box;
    };
    return ui::Dialog::Over(parent, std::move(name), inParent(theme::BelowBanner), inParent(within), cardSize);
}

engine::Text& TabTitle(engine::Node& tab)
{
    constexpr engine::TextStyle Style{.size = 54, .bold = true, .wraps = false, .align = engine::Align::Left};
    // The negative y lifts the label out of the tab onto the title line. As a child of the tab it
    // still comes and goes with it.
    return ui::Label(tab, "TabTitle", {36, -theme::TitleLine.height, 520, theme::TitleLine.height}, Style,
                     theme::Panel);
}

engine::Text& CardHeading(engine::Node& card)
{
    constexpr engine::TextStyle Style{.size = 38, .bold = true, .wraps = false, .align = engine::Align::Left};
    ui::Picture(card, "Paw", {24, 20, 44, 44}, "ui/paw");
    return ui::Label(card, "Heading", {80, 12, card.size.x - 104, 60}, Style, theme::Wood);
}

engine::Node& Well(engine::Node& parent, const engine::Rect& box)
{
    return ui::Box(parent, "Well", box, theme::Sand.WithAlpha(0.6f), 20).Owner();
}

ui::Button FooterButton(engine::Node& card, std::string name, int place, int count, const theme::ButtonStyle& style)
{
    // A pitch is one button and the margin after it; the margin before the first is taken off
    // beforehand. With a margin of 24, a card 984 wide and two buttons, the pitch is 480, so they
    // are 456 wide at 24 and 504, and 24 is left at the right. `count` has to be at least 1.
    const float pitch = (card.size.x - theme::Margin) / count;
    const float top = card.size.y - theme::Margin - theme::ButtonHeight;
    return {
        card, std::move(name), {theme::Margin + place * pitch, top, pitch - theme::Margin, theme::ButtonHeight}, style};
}

ItemRow::ItemRow(engine::Node& list, std::string name, std::function<void()> onClick, engine::Color ink)
{
    constexpr engine::TextStyle Style{.size = 42, .lineHeight = 1.15f, .balances = true, .align = engine::Align::Left};
    ui::Button button = ui::Button::Area(list, std::move(name), {0, 0, list.size.x, ItemRowHeight});
    engine::Node& face = button.OnClick(std::move(onClick)).Face();
    engine::Image& fill = ui::Box(face, "Fill", face.Area(), theme::Panel);
    fill.shape = {20, 3, theme::Plain.lip};
    // The handler outlives this constructor. Its reference is bound to the image in the row's
    // face, not to a local, so it holds for as long as the row does.
    button.Widget().onPressedChanged = [&fill](bool isPressed) {
        fill.SetColor(isPressed ? theme::Sand : theme::Panel);
    };

    root = &button.Root();
    // Comes after the fill and before the name, so that it covers the one and lies under the
    // other.
    highlight = &ui::Box(face, "Highlight", face.Area(), theme::Treasure.face);
    highlight->shape = {20, theme::OutlineWidth, theme::Outline};
    highlight->enabled = false;
    text = &ui::Label(face, "Name", face.Area().Inset(theme::Margin, 4), Style, ink);
}

engine::Text& ShowHeadingAbove(engine::Text& line, const engine::TextStyle& nameStyle)
{
    constexpr engine::TextStyle Heading{.size = 32, .wraps = false, .align = engine::Align::Left};
    constexpr float HeadingHeight = 36;
    // Switched off but kept, because the text written to it remains the source that the three
    // labels below are filled from.
    line.enabled = false;
    const engine::Vec2 size = line.Owner().size;
    engine::Text& heading = ui::Label(line.Owner(), "Heading", {0, 0, size.x, HeadingHeight}, Heading, theme::Wood);
    engine::Text& name =
        ui::Label(line.Owner(), "Name", {0, HeadingHeight, size.x, size.y - HeadingHeight}, nameStyle, line.GetColor());
    engine::Text& alone = ui::Label(line.Owner(), "Alone", {0, 0, size.x, size.y}, line.style, line.GetColor());
    // Splits at the first ": " only, so a name may hold another. "Head: Straw Hat" has its colon
    // at 4 and the name at 6, which gives "Head: " and "Straw Hat". With nothing after the ": ",
    // or without one, `nameAt` is the whole length, and the full text goes to `alone` while the
    // other two are emptied.
    ui::Follow(line.Owner(), [&line, &heading, &name, &alone] {
        const std::string_view whole = line.GetText();
        const std::size_t colon = whole.find(": ");
        const std::size_t nameAt = colon == std::string_view::npos ? whole.size() : colon + 2;
        const bool isEmpty = nameAt == whole.size();
        heading.SetText(isEmpty ? "" : whole.substr(0, nameAt));
        name.SetText(isEmpty ? "" : whole.substr(nameAt));
        alone.SetText(isEmpty ? whole : "");
    });
    return name;
}

engine::Image& MarkWhenEmpty(engine::ScrollView& list, const engine::Sprite& sprite)
{
    constexpr float Side = 320;
    engine::Node& view = list.Owner();
    // Equal insets center the square: a view of 1000 by 800 is inset by 340 and 240, which leaves
    // 320 by 320.
    const engine::Rect box = view.Area().Inset((view.size.x - Side) / 2, (view.size.y - Side) / 2);
    engine::Image& mark = ui::Picture(view, "Empty", box, sprite, engine::White.WithAlpha(0.3f));
    // Looked at by the view, which is arranged after the list that it holds, so that the mark follows in the same
    // frame.
    ui::Follow(view, [&mark = mark.Owner(), &list] { mark.opacity = list.Content().size.y == 0 ? 1 : 0; });
    return mark;
}

engine::Text& SayWhenEmpty(engine::ScrollView& list)
{
    constexpr engine::TextStyle Words{
        .size = 42, .balances = true, .align = engine::Align::Center, .verticalAlign = engine::VerticalAlign::Top};
    constexpr float Raise = 96; // the mark, to make room for the words under it
    engine::Node& view = list.Owner();
    engine::Node& mark = MarkWhenEmpty(list, LogIconSprite(IconNotice)).Owner();
    const engine::Rect markBox = mark.Box();
    mark.Place({markBox.x, markBox.y - Raise, markBox.width, markBox.height});
    // Down to the foot of the list, where a narrow one has room for more lines. Its sentences then take two each.
    constexpr float Inset = 3 * theme::Margin;
    // Follows the raised mark. In a view 800 high the mark ended at 560 and now ends at 464, and
    // the words begin two margins below that.
    const float top = markBox.Bottom() - Raise + 2 * theme::Margin;
    engine::Text& words =
        ui::Label(view, "NothingYet", {Inset, top, view.size.x - 2 * Inset, view.size.y - top - theme::Margin}, Words,
                  theme::FadedInk);
    ui::Follow(view, [&words = words.Owner(), &list] { words.opacity = list.Content().size.y == 0 ? 1 : 0; });
    return words;
}

void MarkWhenChosen(engine::Image& mark, const engine::Image& icon)
{
    // The choice is read from the icon's alpha instead of being kept a second time, so the mark
    // can't disagree with the icon. An icon that is switched off or hidden has no mark, however
    // bright its color.
    ui::ShowWhile(mark.Owner(),
                  [&icon] { return icon.enabled && icon.Owner().IsShown() && icon.GetColor().a >= TabChosenAlpha; });
}

} // namespace scene
