#pragma once

#include "engine/Geometry.h"
#include "engine/Graphic.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextBlock;

/// The face of the characters that Japanese and Chinese share; Latin letters look the same in both. One text never
/// mixes the two: with kana it is Japanese, and with a character that the Japanese face lacks it is Chinese.
enum class Font { Default, Japanese, Chinese };
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle
{
    float size = 42;
    /// A text too large for its box shrinks, down to this size.
    float minSize = 32;
    float lineHeight = 1.3f; ///< In sizes.
    bool bold = false;
    bool wraps = true;
    /// Lines of a wrapped text are made as even in length as its breaks allow, so that no word is left alone on the
    /// last one.
    bool balances = false;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    Font font = Font::Default;
    float outlineWidth = 0;
    Color outlineColor = Clear;

    bool operator==(const TextStyle&) const = default;
};

class Text;

/// Texts that are shown at one size: the largest at which each of them fits its box, when one alone would have to
/// shrink. For the rows of a column, or for texts that take turns in one place. A text without words has no say.
class SizeGroup
{
public:
    /// The size at which `member` is laid out: its own size, or less.
    float SizeOf(const Text& member) const;

private:
    friend class Text;

    struct Member
    {
        const Text* text;
        std::string seen; ///< The words, style and box that the shared size was last found for.
        TextStyle style;
        Vec2 box;
    };

    mutable std::vector<Member> members;
    mutable float size = 0;
};

/// Shows a text in its object's box. Runs between "<color=#RRGGBBAA>" and "</color>" take that color, and transparent
/// ones keep their place.
class Text : public Graphic
{
public:
    TextStyle style;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value) { text = value; }
    /// The text without its tags.
    std::string PlainText() const;

    /// The room that the laid-out text takes.
    Vec2 Extent() const;
    /// Whether the text is too large for its box even at its smallest size.
    bool Overflows() const;
    /// Whether some character is in none of the fonts.
    bool LacksGlyphs() const;
    /// The text of each line as laid out in the box, without tags.
    std::vector<std::string> Lines() const;

    /// The size at which it is laid out, after any shrinking to fit its box.
    float ShownSize() const;
    /// Lays the text out at the size that it shares with the other texts of `group`.
    void JoinGroup(const std::shared_ptr<SizeGroup>& group);

    ~Text() override;

    /// What `Font::Default` stands for, in every text of the running engine.
    static void SetDefaultFont(Font font);

    bool Describe(DrawItem& item) const override;

private:
    friend class SizeGroup;

    /// The style with its font resolved, before a group has its say.
    TextStyle OwnStyle() const;
    const std::shared_ptr<const TextBlock>& Block() const;

    std::string text;
    std::shared_ptr<SizeGroup> group;
    mutable std::shared_ptr<const TextBlock> block; ///< Laid out again only when something about it has changed.
};

} // namespace engine
