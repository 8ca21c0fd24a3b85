/*
 * Builds the nodes of a screen and puts images, texts and buttons on them in the shared theme. The
 * small makers build on one another, and most return the new component so that the caller can
 * adjust it. Looks that depend on the game's state are closures run by a Follower on the node
 * concerned. A Button's chained calls share its face and the left edge left for the label, so
 * their order counts: an icon comes before the label, and LooksDisabledWhile after everything that
 * it should fade.
 */
#include "ui/Widgets.h"

#include "engine/VerticalLayout.h"

namespace ui {
namespace {

// The lip shows by this much below the face. A box 120 high gives a lip and a face of 110 each,
// the lip from 10 to 120 and the face from 0 to 110.
constexpr float LipHeight = 10;
constexpr float PressDepth = 8;
constexpr float PressedScale = 0.92f;
constexpr float LabelPadding = 16;
/// Above and below a label, so that accents and descenders keep clear of the button's edge.
constexpr float LabelInset = 14;
constexpr float LargestIcon = 96;
// Shared by a dialog's shadow, card and header, so that their rounded corners coincide.
constexpr float DialogRadius = 40;
constexpr float ScrollBarWidth = 12;

// Lets a plain function take part in the layout pass, as a component owned by the node whose look
// it updates.
class Follower : public engine::Component
{
public:
    explicit Follower(std::function<void()> update) : update(std::move(update)) {}

    void Arrange() override { update(); }

private:
    std::function<void()> update;
};

/// Visits the object and everything below it, shown or not.
void ForEachBelow(Node& node, const std::function<void(Node&)>& visit)
{
    visit(node);
    for (const auto& child : node.Children())
        ForEachBelow(*child, visit);
}

engine::Image& OutlinedBox(Node& parent, std::string name, const Rect& box, Color color, float cornerRadius)
{
    // Box leaves a shape without an outline, so the whole shape is replaced here, radius included.
    engine::Image& image = Box(parent, std::move(name), box, color);
    image.shape = {cornerRadius, theme::OutlineWidth, theme::Outline};
    return image;
}

} // namespace

engine::Image& Box(Node& parent, std::string name, const Rect& box, Color color, float cornerRadius)
{
    engine::Image& image = Picture(parent, std::move(name), box, {}, color);
    image.shape = engine::Shape{cornerRadius};
    return image;
}

engine::Image& Backdrop(Node& parent, std::string name, const Rect& box, Color color)
{
    engine::Image& image = Box(parent, std::move(name), box, color);
    image.blocksInput = true;
    return image;
}

engine::Image& Card(Node& parent, std::string name, const Rect& box, Color color)
{
    return OutlinedBox(parent, std::move(name), box, color, theme::CornerRadius);
}

engine::Image& Picture(Node& parent, std::string name, const Rect& box, engine::Sprite sprite, Color tint)
{
    auto& image = parent.AddChild(std::move(name), box).Add<engine::Image>();
    image.sprite = std::move(sprite);
    image.SetColor(tint);
    return image;
}

engine::Text& Label(Node& parent, std::string name, const Rect& box, const engine::TextStyle& style, Color color)
{
    auto& text = parent.AddChild(std::move(name), box).Add<engine::Text>();
    text.style = style;
    text.SetColor(color);
    return text;
}

void OneSize(const std::vector<engine::Text*>& texts)
{
    // A new group for each call: texts passed in separate calls do not affect each other's size.
    const auto group = std::make_shared<engine::SizeGroup>();
    for (engine::Text* text : texts)
        text->JoinGroup(group);
}

void Follow(Node& node, std::function<void()> update)
{
    node.Add<Follower>(std::move(update));
}

void ShowWhile(Node& node, std::function<bool()> isWanted)
{
    // Opacity is used and not SetActive, because updates run only while the node is shown: once
    // inactive, it could never bring itself back.
    Follow(node, [&node, isWanted] { node.opacity = isWanted() ? 1 : 0; });
}

Dialog Dialog::Centered(Node& parent, std::string name, engine::Vec2 cardSize)
{
    return Over(parent, std::move(name), parent.Area(), parent.Area(), cardSize);
}

Dialog Dialog::Over(Node& parent, std::string name, const Rect& cover, const Rect& within, engine::Vec2 cardSize)
{
    Node& root = Backdrop(parent, std::move(name), cover, theme::Dim).Owner();
    root.SetActive(false);
    // The card is a child of the cover, so its place is taken relative to the cover's corner. With
    // a cover at y 169, `within` from y 288 and 1440 high, and a card 600 high, y is 288 - 169 +
    // 420 = 539.
    const Rect box{within.x - cover.x + (within.width - cardSize.x) / 2,
                   within.y - cover.y + (within.height - cardSize.y) / 2, cardSize.x, cardSize.y};
    Box(root, "Shadow", {box.x, box.y + 14, box.width, box.height}, engine::Black.WithAlpha(0.25f), DialogRadius);
    return {root, OutlinedBox(root, "Card", box, theme::Paper, DialogRadius).Owner()};
}

engine::Text& Dialog::Header() const
{
    // The band is the top of a rounded box, cut off square below.
    Node& band = card.AddChild("Header", {0, 0, card.size.x, HeaderHeight});
    band.clipsChildren = true;
    // Twice the band's height, 216, puts the lower rounded corners below the cut at 108. The cut
    // also removes the lower outline, which the rule draws again.
    OutlinedBox(band, "Wood", {0, 0, band.size.x, 2 * HeaderHeight}, theme::Wood, DialogRadius);
    Box(band, "Rule", {0, HeaderHeight - theme::OutlineWidth, band.size.x, theme::OutlineWidth}, theme::Outline);
    return Label(band, "Title", band.Area().Inset(2 * theme::Margin, 8), theme::Heading, theme::Panel);
}

engine::ScrollView& ScrollList(Node& parent, std::string name, const Rect& box, float spacing)
{
    // The view gives up 24 on the right and the bar takes the outer 12 of it, which leaves a gap
    // of 12 beside the rows.
    Node& viewport = parent.AddChild(std::move(name), {box.x, box.y, box.width - theme::Margin, box.height});
    auto& view = viewport.Add<engine::ScrollView>();
    view.Content().Add<engine::VerticalLayout>(spacing).fitsHeight = true;
    AddScrollBar(view, {box.Right() - ScrollBarWidth, box.y, ScrollBarWidth, box.height});
    return view;
}

void AddScrollBar(engine::ScrollView& view, const Rect& track)
{
    // The bar is a sibling of the view, so it does not scroll with the content. The view's node
    // must already have a parent.
    Node& bar = view.Owner().Parent()->AddChild("ScrollBar", track);
    view.thumb = &Box(bar, "Thumb", bar.Area(), theme::Wood.WithAlpha(0.55f), track.width / 2).Owner();
}

// Leaves `face` null; the public constructor and Area set it before anything is added to the
// button.
Button::Button(Node& root, Color ink) : widget(&root.Add<engine::Button>()), ink(ink), labelLeft(LabelPadding) {}

Button::Button(Node& parent, std::string name, const Rect& box, const theme::ButtonStyle& style)
    : Button(parent.AddChild(std::move(name), box), style.ink)
{
    const float height = box.height - LipHeight;
    OutlinedBox(Root(), "Lip", {0, LipHeight, box.width, height}, style.lip, theme::CornerRadius);
    face = &OutlinedBox(Root(), "Face", {0, 0, box.width, height}, style.face, theme::CornerRadius).Owner();
    Box(*face, "Shine", {22, 10, box.width - 44, 6}, engine::White.WithAlpha(0.3f), 3);
    widget->onPressedChanged = [face = face, restY = face->position.y](bool isPressed) {
        face->position.y = restY - (isPressed ? PressDepth : 0);
    };
}

Button Button::Area(Node& parent, std::string name, const Rect& box, bool showsPress)
{
    Button button(parent.AddChild(std::move(name), box), theme::Ink);
    // This face has no image, so Fill and ChosenWhile, which need one, are not for such a button.
    button.face = &button.Root().AddChild("Face", button.Root().Area());
    if (showsPress)
        button.widget->onPressedChanged = [face = button.face](bool isPressed) {
            face->scale = engine::Vec2{1, 1} * (isPressed ? PressedScale : 1);
        };
    return button;
}

Button& Button::Label(engine::Text*& text, const engine::TextStyle& textStyle)
{
    // On a face of 400 x 110 the label gets 368 x 82. After an icon of side 86, labelLeft is 16 +
    // 86 + 8 = 110 and the width 274.
    const Rect box{labelLeft, LabelInset, face->size.x - labelLeft - LabelPadding, face->size.y - 2 * LabelInset};
    text = &ui::Label(*face, "Label", box, textStyle, ink);
    return *this;
}

Button& Button::Caption(std::string_view caption, const engine::TextStyle& textStyle)
{
    engine::Text* text = nullptr;
    Label(text, textStyle);
    text->SetText(caption);
    return *this;
}

Button& Button::Symbol(engine::Sprite sprite)
{
    // A face 110 high gives a side of 68.2; the cap of 96 takes over when the shorter side exceeds
    // about 154.
    const float side = std::min(0.62f * std::min(face->size.x, face->size.y), LargestIcon);
    const Rect box = face->Area().Inset((face->size.x - side) / 2, (face->size.y - side) / 2);
    Picture(*face, "Symbol", box, std::move(sprite), ink);
    return *this;
}

Button& Button::Icon(engine::Sprite sprite, Color tint)
{
    const float side = std::min(face->size.y - theme::Margin, LargestIcon);
    Picture(*face, "Icon", {labelLeft, (face->size.y - side) / 2, side, side}, std::move(sprite), tint);
    labelLeft += side + LabelPadding / 2;
    return *this;
}

Button& Button::OnClick(std::function<void()> handler)
{
    widget->onClick = std::move(handler);
    return *this;
}

Button& Button::ChosenWhile(std::function<bool()> isChosen)
{
    // Found by the name that the constructor gives it. It must exist, since it is dereferenced
    // below.
    engine::Image* lip = nullptr;
    for (const auto& child : Root().Children())
        lip = child->name == "Lip" ? child->Get<engine::Image>() : lip;
    // Only a change is applied, so that a look that the button takes meanwhile, as a disabled one, stays.
    Follow(Root(), [isChosen = std::move(isChosen), &fill = Fill(), &lip = *lip, face = Fill().GetColor(),
                    edge = lip->GetColor(), wasChosen = false]() mutable {
        const bool chosen = isChosen();
        if (chosen == wasChosen)
            return;
        wasChosen = chosen;
        // The colors to return to were taken when ChosenWhile was called, so set the face's own
        // color before that.
        fill.SetColor(chosen ? theme::Treasure.face : face);
        lip.SetColor(chosen ? theme::Treasure.lip : edge);
    });
    return *this;
}

Button& Button::LooksDisabledWhile(std::function<bool()> cannotAct)
{
    // What the button draws, with the colors that it has while it can act.
    struct Look
    {
        std::vector<std::pair<engine::Graphic*, Color>> parts;
        bool isDisabled = false;
    };
    // Shared, because std::function may copy the closure and the copies must work on one record.
    const auto look = std::make_shared<Look>();
    // Only graphics present at this call are recorded; a label or icon added later would not fade.
    ForEachBelow(Root(), [&look](Node& node) {
        if (auto* graphic = node.Get<engine::Graphic>())
            look->parts.emplace_back(graphic, graphic->GetColor());
    });
    Node* lip = nullptr; // of a raised button
    for (const auto& child : Root().Children())
        lip = child->name == "Lip" ? child.get() : lip;
    Follow(Root(), [look, cannotAct = std::move(cannotAct), face = face, lip] {
        const bool isDisabled = cannotAct();
        if (isDisabled == look->isDisabled)
            return;
        look->isDisabled = isDisabled;
        for (auto& [graphic, color] : look->parts) {
            if (isDisabled)
                color = graphic->GetColor(); // the controller may have changed it meanwhile
            // The face and the lip are told by their nodes, and texts by type. Anything else, such
            // as an icon or the shine, keeps its color at 45% of its alpha: the shine goes from
            // 0.3 to 0.135.
            const Node& owner = graphic->Owner();
            const bool isText = dynamic_cast<engine::Text*>(graphic) != nullptr;
            graphic->SetColor(!isDisabled      ? color
                              : &owner == face ? theme::Disabled.face
                              : &owner == lip  ? theme::Disabled.lip
                              : isText         ? theme::Disabled.ink
                                               : color.WithAlpha(color.a * 0.45f));
        }
    });
    return *this;
}

} // namespace ui
