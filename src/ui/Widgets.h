#pragma once

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "ui/Theme.h"

/// Makes the objects that screens are built from, in the game's look. Every box is measured in its parent from the top
/// left. Tests find objects by name, so whatever can be pressed has a name of its own.
namespace ui {

using engine::Color;
using engine::Node;
using engine::Rect;

/// A plain box, which lets pointers through.
engine::Image& Box(Node& parent, std::string name, const Rect& box, Color color, float cornerRadius = 0);
/// A square-cornered box that keeps pointers from what lies under it.
engine::Image& Backdrop(Node& parent, std::string name, const Rect& box, Color color);
/// A rounded, outlined panel.
engine::Image& Card(Node& parent, std::string name, const Rect& box, Color color = theme::Panel);
engine::Image& Picture(Node& parent, std::string name, const Rect& box, engine::Sprite sprite = {},
                       Color tint = engine::White);
engine::Text& Label(Node& parent, std::string name, const Rect& box, const engine::TextStyle& style = theme::Body,
                    Color color = theme::Ink);

/// Lays the texts out at one size, the largest at which each of them fits its box, so that the rows of a column or the
/// texts that take turns in one place never differ in size because one of them had to shrink.
void OneSize(const std::vector<engine::Text*>& texts);

/// Calls `update` at the end of every frame in which the object is shown: for a look that follows the game's state.
void Follow(Node& node, std::function<void()> update);
/// Makes a decoration, and all below it, invisible unless `isWanted`.
void ShowWhile(Node& node, std::function<bool()> isWanted);

/// A card over a dimmed cover, which blocks what lies under it. It begins hidden.
struct Dialog
{
    Node& root; ///< To show and hide.
    Node& card; ///< For what it holds.

    /// Covers all of `parent`, with the card in the middle.
    static Dialog Centered(Node& parent, std::string name, engine::Vec2 cardSize);
    /// Dims and blocks `cover`, and puts the card in the middle of `within`; both are boxes in `parent`.
    static Dialog Over(Node& parent, std::string name, const Rect& cover, const Rect& within, engine::Vec2 cardSize);
    /// Adds a wooden band across the card's top, `HeaderHeight` high, and returns its title.
    engine::Text& Header() const;

    static constexpr float HeaderHeight = 108;
};

/// A scrolling column with a scroll bar in its right margin. Rows are added to `Content()`, as wide as it, and hidden
/// ones leave no gap.
engine::ScrollView& ScrollList(Node& parent, std::string name, const Rect& box, float spacing);
/// Adds a scroll bar to a view, in `track` of the view's parent.
void AddScrollBar(engine::ScrollView& view, const Rect& track);

/// Builds a button in a line or two:
/// `Button(card, "Go", box, theme::Primary).Label(labels.GoButton).OnClick(&Panel02Controller::PressBoukenButton);`
class Button
{
public:
    /// A raised button that sinks when it is pressed.
    Button(Node& parent, std::string name, const Rect& box, const theme::ButtonStyle& style = theme::Plain);
    /// A pressable area with no look of its own. What is put on its `Face()` shrinks a little under a press if
    /// `showsPress` is set.
    static Button Area(Node& parent, std::string name, const Rect& box, bool showsPress = false);

    /// Adds a label and points `text` at it.
    Button& Label(engine::Text*& text, const engine::TextStyle& textStyle = theme::ButtonText);
    /// Adds a label that never changes.
    Button& Caption(std::string_view caption, const engine::TextStyle& textStyle = theme::ButtonText);
    /// Adds a white symbol, drawn in the button's ink, in the middle.
    Button& Symbol(engine::Sprite sprite);
    /// Adds a picture at the left end; a label added after it takes the rest.
    Button& Icon(engine::Sprite sprite, Color tint = engine::White);

    Button& OnClick(std::function<void()> handler);
    /// Gives the button a faded, flat look for as long as `cannotAct` holds. It can still be pressed, so that its
    /// handler can refuse.
    Button& LooksDisabledWhile(std::function<bool()> cannotAct);
    /// Gives a raised button the gold face of the chosen one of a list for as long as `isChosen` holds.
    Button& ChosenWhile(std::function<bool()> isChosen);
    /// Calls a handler of a single component, with these arguments.
    template <class Controller, class... Parameters, class... Arguments>
    Button& OnClick(void (Controller::*handler)(Parameters...), Arguments... arguments)
    {
        return OnClick([=] { (Controller::Ins().*handler)(arguments...); });
    }

    /// The whole button, to show and hide.
    Node& Root() const { return widget->Owner(); }
    /// What moves under a press: the parent for anything more that the button shows.
    Node& Face() const { return *face; }
    /// The face's fill, for a controller that colors it. Only of a raised button.
    engine::Image& Fill() const { return *face->Get<engine::Image>(); }
    engine::Button& Widget() const { return *widget; }

private:
    Button(Node& root, Color ink);

    engine::Button* widget;
    Node* face = nullptr;
    Color ink;
    float labelLeft;
};

} // namespace ui
