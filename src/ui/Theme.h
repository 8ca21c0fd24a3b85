#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Text.h"

/// The look that every screen shares: colors, text styles, button styles and the home screen's bands.
namespace theme {

using engine::Color;

inline constexpr Color Paper = Color::FromHex(0xf7efdf);
inline constexpr Color Panel = Color::FromHex(0xfffaf0);
inline constexpr Color Sand = Color::FromHex(0xecdcbd); ///< Wells and rules on paper.
inline constexpr Color Ink = Color::FromHex(0x323232);
inline constexpr Color FadedInk = Color::FromHex(0x7d6b5a);
inline constexpr Color Outline = Color::FromHex(0x4a3b32);
inline constexpr Color Wood = Color::FromHex(0x8a5a3b);
inline constexpr Color Leaf = Color::FromHex(0x6fa35b);
inline constexpr Color Brick = Color::FromHex(0xc8553d);
inline constexpr Color Gold = Color::FromHex(0xe9b44c);
inline constexpr Color Dim = Color::FromHex(0x2b2019).WithAlpha(0.6f); ///< Over what a dialog covers.

inline constexpr float Margin = 24;
inline constexpr float CornerRadius = 28;
inline constexpr float OutlineWidth = 4;
inline constexpr float ButtonHeight = 120;

/// The home screen from top to bottom. The banner's strip is kept free in every phase.
inline constexpr engine::Rect BannerStrip{0, 0, 1080, 169};
inline constexpr engine::Rect TitleLine{0, 169, 1080, 119};
inline constexpr engine::Rect TabArea{0, 288, 1080, 1440};
inline constexpr engine::Rect TabBar{0, 1728, 1080, 192};
inline constexpr engine::Rect BelowBanner{0, 169, 1080, 1751};

inline constexpr engine::TextStyle Heading{.size = 52, .bold = true};
inline constexpr engine::TextStyle Body{.size = 42};
inline constexpr engine::TextStyle BodyLeft{.size = 42, .align = engine::Align::Left};
/// For talk and story text, which is typed out from the top left.
inline constexpr engine::TextStyle Prose{
    .size = 42, .lineHeight = 1.4f, .align = engine::Align::Left, .verticalAlign = engine::VerticalAlign::Top};
inline constexpr engine::TextStyle Caption{.size = 34};
inline constexpr engine::TextStyle ButtonText{.size = 44, .lineHeight = 1.15f, .bold = true};
/// The size of the names in a list of items or recipes: 20 px in a window of 540 x 960, at which the tall letters of
/// the Latin face stand 15 px high, and kana and Chinese characters higher. A longer name takes two balanced lines at
/// it, and shrinks only when those are not enough.
inline constexpr float ListTextSize = 40;

/// A style that reads over a picture.
constexpr engine::TextStyle Outlined(engine::TextStyle style, Color outline = Outline)
{
    style.outlineWidth = style.size / 10;
    style.outlineColor = outline;
    return style;
}

struct ButtonStyle
{
    Color face;
    Color lip; ///< The edge below the face, which a press sinks into.
    Color ink;
};

/// The main action of a screen; any other action; a dangerous one; one that leads to treasure; one on the frame.
inline constexpr ButtonStyle Primary{Color::FromHex(0x62994e), Color::FromHex(0x456f37), engine::White};
inline constexpr ButtonStyle Plain{Panel, Color::FromHex(0xd3b98f), Outline};
inline constexpr ButtonStyle Danger{Brick, Color::FromHex(0x923a28), engine::White};
inline constexpr ButtonStyle Treasure{Color::FromHex(0xf3c964), Color::FromHex(0xc48e2c), Outline};
inline constexpr ButtonStyle Wooden{Color::FromHex(0xa06c48), Color::FromHex(0x6d452c), Panel};
/// How any of them looks while it cannot act.
inline constexpr ButtonStyle Disabled{Color::FromHex(0xe6dccb), Color::FromHex(0xc9bba3), Color::FromHex(0xa89886)};

} // namespace theme
