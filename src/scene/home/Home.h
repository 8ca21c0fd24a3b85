#pragma once

#include "home/Panel02Controller.h"
#include "ui/Widgets.h"

/// The pieces of the home screen. A `tab` is as large as theme::TabArea; `windows` lies over the tabs and the tab bar.
namespace scene {

void BuildHouseTab(engine::Node& tab);

void BuildQuestTab(engine::Node& tab);
void BuildEquipmentWindow(engine::Node& windows);
void BuildDestinationWindow(engine::Node& windows);

void BuildLogTab(engine::Node& tab);
void BuildSettingsTab(engine::Node& tab);

/// What covers a tab while the cat is away.
struct QuestOverlay
{
    engine::Node* running;
    engine::Node* back; ///< The return panel, inside `running`.
    engine::Image* kelpoBack;
    engine::Image* chamiBack;
    engine::Text* welcome;
    Panel02Controller::Overlay parts;
};

QuestOverlay BuildQuestOverlay(engine::Node& tab, const engine::Rect& box, const std::function<void()>& onReturnTap);

/// A window of the home screen: a card in the middle of `within` (a box of the canvas), over a dim that covers and
/// blocks everything below the banner, as the lock keeps every button there from acting. `parent` may lie anywhere.
ui::Dialog HomeWindow(engine::Node& parent, std::string name, engine::Vec2 cardSize,
                      const engine::Rect& within = theme::TabArea);

/// The tab's name, on the title line above it.
engine::Text& TabTitle(engine::Node& tab);
/// The small heading at the top of a card.
engine::Text& CardHeading(engine::Node& card);
/// A sunken area on a card, for values and lists.
engine::Node& Well(engine::Node& parent, const engine::Rect& box);
/// One of `count` buttons side by side along the bottom of a card, counted from 0.
ui::Button FooterButton(engine::Node& card, std::string name, int place, int count,
                        const theme::ButtonStyle& style = theme::Plain);

/// A line of a list of items, added to the end of `list`.
struct ItemRow
{
    ItemRow(engine::Node& list, std::string name, std::function<void()> onClick, engine::Color ink = theme::Ink);

    engine::Node* root;
    engine::Image* highlight;
    engine::Text* text;
};

/// The controller writes a labeled item as a heading, ": " and the item's name, in one line. The line itself is not
/// drawn: the heading is, small, above the name, so that a long name has its lines to itself. With no item the heading
/// stands alone in the line's own style. Returns the text that shows the name.
engine::Text& ShowHeadingAbove(engine::Text& line, const engine::TextStyle& nameStyle);

/// Puts a faint picture in a list for as long as it has no rows, and returns it.
engine::Image& MarkWhenEmpty(engine::ScrollView& list, const engine::Sprite& sprite);
/// Says in faint words under a puzzled cat, for as long as a list of items has no rows, that it has nothing yet.
/// Returns the text of the words, which the caller fills.
engine::Text& SayWhenEmpty(engine::ScrollView& list);
/// Shows the mark behind an icon while the controller has the icon at its brightest.
void MarkWhenChosen(engine::Image& mark, const engine::Image& icon);

} // namespace scene
