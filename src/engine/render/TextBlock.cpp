#include "engine/render/TextBlock.h"

#include "engine/render/RichText.h"

#include <pango/pangocairo.h>

#include <optional>
#include <vector>

namespace engine {
namespace {

/// The fonts of a script: those to try in turn, and the one that sets the punctuation of its own sentences.
struct Face
{
    const char* families;
    const char* boldFamilies;
    const char* own;
};

constexpr Face JapaneseFace{"Quicksand Medium,MotoyaLMaru,Noto Sans CJK JP", "Quicksand,MotoyaLMaru,Noto Sans CJK JP",
                            "MotoyaLMaru"};
constexpr Face ChineseFace{"Quicksand Medium,Noto Sans CJK SC", "Quicksand,Noto Sans CJK SC", "Noto Sans CJK SC"};

constexpr float ShrinkStep = 2;
/// In sizes: how far a line's baseline lies below its middle, and how much of a line the letters need.
constexpr float BaselineBelowMiddle = 0.36f;
constexpr float LetterHeight = 1.1f;

using FontDescription = Owned<PangoFontDescription, pango_font_description_free>;
using Attributes = Owned<PangoAttrList, pango_attr_list_unref>;

PangoContext* SharedContext()
{
    static const Unref<PangoContext> context = [] {
        Unref<PangoContext> made(pango_font_map_create_context(pango_cairo_font_map_get_default()));
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made.get(), options.get());
        pango_context_set_round_glyph_positions(made.get(), false);
        pango_context_set_language(made.get(), pango_language_from_string("en"));
        return made;
    }();
    return context.get();
}

bool JapaneseFontHas(gunichar character)
{
    static const Unref<PangoFont> font(pango_context_load_font(
        SharedContext(), FontDescription(pango_font_description_from_string(JapaneseFace.own)).get()));
    return font && pango_font_has_char(font.get(), character);
}

/// Calls `visit(character, begin, end)` with each character and its bytes.
void ForEachCharacter(const std::string& text, auto visit)
{
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
        visit(g_utf8_get_char(at), at - text.c_str(), g_utf8_next_char(at) - text.c_str());
}

struct Scripts
{
    bool hasKana = false;
    bool hasHan = false;
    bool hasChineseOnly = false;
};

Scripts ScriptsOf(const std::string& text)
{
    Scripts scripts;
    ForEachCharacter(text, [&](gunichar character, std::size_t, std::size_t) {
        const GUnicodeScript script = g_unichar_get_script(character);
        scripts.hasKana |= script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA;
        scripts.hasHan |= script == G_UNICODE_SCRIPT_HAN;
        scripts.hasChineseOnly |= script == G_UNICODE_SCRIPT_HAN && !JapaneseFontHas(character);
    });
    return scripts;
}

void Insert(PangoAttrList* list, PangoAttribute* attribute, std::size_t begin, std::size_t end)
{
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

void AddColors(PangoAttrList* list, const RichText& text)
{
    const auto scaled = [](float value) { return static_cast<guint16>(value * G_MAXUINT16); };
    for (const auto& [begin, end, color] : text.runs) {
        Insert(list, pango_attr_foreground_new(scaled(color.r), scaled(color.g), scaled(color.b)), begin, end);
        // Pango takes an alpha of 0 for "not set" and draws it opaque.
        Insert(list, pango_attr_foreground_alpha_new(std::max<guint16>(scaled(color.a), 1)), begin, end);
    }
}

/// Dots, dashes and quotation marks exist in the Latin font too, where they are narrow and sit low.
void AddWidePunctuation(PangoAttrList* list, const std::string& text, const Face& face)
{
    ForEachCharacter(text, [&](gunichar character, std::size_t begin, std::size_t end) {
        if (character >= U'—' && character <= U'…')
            Insert(list, pango_attr_family_new(face.own), begin, end);
    });
}

/// In Japanese and Chinese: what never begins a line (closing marks, small kana, the long vowel mark), what never ends
/// one, and the marks that end a Japanese phrase and a clause.
constexpr std::u32string_view ClosingMarks =
    U"、。，．・：；？！,.:;?!）〕］｝〉》」』】)]}’”ー々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view OpeningMarks = U"（〔［｛〈《「『【([{‘“";
constexpr std::u32string_view PhraseEnds = U"、。！？";
constexpr std::u32string_view ClauseEnds = U"、。，！？：；";

struct Character
{
    char32_t code;
    std::size_t begin; ///< Bytes into the text.
    std::size_t end;
};

std::vector<Character> CharactersOf(const std::string& text)
{
    std::vector<Character> characters;
    ForEachCharacter(text, [&](gunichar character, std::size_t begin, std::size_t end) {
        characters.push_back({static_cast<char32_t>(character), begin, end});
    });
    return characters;
}

bool IsIn(std::u32string_view marks, char32_t character)
{
    return marks.find(character) != std::u32string_view::npos;
}

bool IsBlank(char32_t character)
{
    return character != U'\n' && g_unichar_isspace(character);
}

GUnicodeScript ScriptOf(char32_t character)
{
    return character == U'ー' ? G_UNICODE_SCRIPT_KATAKANA : g_unichar_get_script(character);
}

bool IsIdeographic(char32_t character)
{
    const GUnicodeScript script = ScriptOf(character);
    return script == G_UNICODE_SCRIPT_HAN || script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA;
}

/// Japanese is written with blanks between phrases, and a phrase is kept on one line. One that is too long for a line
/// breaks where kana give way to kanji or katakana, between the words that it is made of: "★アルミの|ポンチョ".
enum class Phrases { Whole, ByScript, Ignored };

/// Where Japanese and Chinese lines must not break: `glued[i]` keeps character i on the line of the one before it.
std::vector<bool> GluedCharacters(const std::vector<Character>& text, Phrases phrases)
{
    const auto isSameWord = [phrases](char32_t before, char32_t here) {
        // A phrase holds Japanese; a run of other letters inside it, as a path, breaks by its own rules.
        if (phrases == Phrases::Whole)
            return !IsBlank(before) && !IsIn(PhraseEnds, before) && (IsIdeographic(before) || IsIdeographic(here));
        return phrases == Phrases::ByScript && IsIdeographic(before) && ScriptOf(before) == ScriptOf(here);
    };
    const std::size_t count = text.size();
    std::vector<bool> glued(count, false);
    for (std::size_t at = 1; at < count; ++at) {
        const char32_t before = text[at - 1].code;
        const char32_t here = text[at].code;
        // A line breaks after a blank, never before one, so that no line begins with it.
        glued[at] = IsIn(ClosingMarks, here) || IsIn(OpeningMarks, before) || IsBlank(here) || isSameWord(before, here);
    }

    // Nor does a line begin with the last character of a clause and its mark: "关|闭。", "ある |日。".
    for (std::size_t at = 2; at < count; ++at) {
        if (!IsIn(ClauseEnds, text[at].code) || !IsIdeographic(text[at - 1].code))
            continue;
        std::size_t word = at - 1;
        while (word > 1 && IsBlank(text[word - 1].code))
            --word;
        if (IsIdeographic(text[word - 1].code))
            for (; word < at; ++word)
                glued[word] = true;
    }

    // A number stays with the word that counts it: "23 分钟", "3時間".
    for (std::size_t at = 1; at < count; ++at) {
        if (!IsIdeographic(text[at].code))
            continue;
        std::size_t number = at;
        while (number > 0 && IsBlank(text[number - 1].code))
            --number;
        if (number > 0 && g_unichar_isdigit(text[number - 1].code))
            for (; number <= at; ++number)
                glued[number] = true;
    }

    // The last line of a paragraph takes its last two characters, so that none stands there alone.
    const auto lastOf = [&](std::size_t end, std::size_t begin, auto isWanted) -> std::optional<std::size_t> {
        for (std::size_t at = end; at > begin; --at)
            if (isWanted(text[at - 1].code))
                return at - 1;
        return std::nullopt;
    };
    const auto isWord = [](char32_t code) { return !IsBlank(code) && !IsIn(ClosingMarks, code); };
    const auto isShown = [](char32_t code) { return !IsBlank(code); };
    for (std::size_t begin = 0, end = 0; end <= count; ++end) {
        if (end < count && text[end].code != U'\n')
            continue;
        const std::optional<std::size_t> last = lastOf(end, begin, isWord);
        const std::optional<std::size_t> before = last ? lastOf(*last, begin, isShown) : std::nullopt;
        for (std::size_t at = before ? *before + 1 : end; at < end; ++at)
            glued[at] = true;
        begin = end + 1;
    }

    // Line feeds keep their breaks.
    for (std::size_t at = 1; at < count; ++at)
        if (text[at - 1].code == U'\n' || text[at].code == U'\n')
            glued[at] = false;
    return glued;
}

void AddLineBreaks(PangoAttrList* list, const std::string& plain, Phrases phrases)
{
    const std::vector<Character> text = CharactersOf(plain);
    const std::vector<bool> glued = GluedCharacters(text, phrases);
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (!glued[at])
            continue;
        const std::size_t first = at - 1;
        while (at + 1 < text.size() && glued[at + 1])
            ++at;
        // Pango keeps the breaks inside the range, not those at its ends.
        Insert(list, pango_attr_allow_breaks_new(false), text[first].begin, text[at].end);
    }
}

/// How a text breaks into lines: by all the rules of its script, with its Japanese phrases broken between their words,
/// or anywhere.
enum class Breaking { ByRules, InPhrases, Anywhere };

Attributes AttributesOf(const RichText& rich, const Scripts& scripts, const Face& face, Breaking breaking)
{
    Attributes attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    AddColors(attributes.get(), rich);
    if (scripts.hasKana || scripts.hasHan) {
        AddWidePunctuation(attributes.get(), rich.plain, face);
        const Phrases phrases = !scripts.hasKana                ? Phrases::Ignored
                                : breaking == Breaking::ByRules ? Phrases::Whole
                                                                : Phrases::ByScript;
        if (breaking != Breaking::Anywhere)
            AddLineBreaks(attributes.get(), rich.plain, phrases);
    }
    return attributes;
}

float WidthOf(PangoLayoutLine* line)
{
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return static_cast<float>(logical.width) / PANGO_SCALE;
}

/// How much of the free room lies before the text: none, half or all.
float LeadingShare(auto alignment)
{
    return static_cast<int>(alignment) / 2.0f;
}

} // namespace

TextBlock::TextBlock(std::string source, const TextStyle& style, Vec2 box)
    : text(std::move(source)), style(style), box(box), layout(pango_layout_new(SharedContext()))
{
    const RichText rich = ParseRichText(text);
    const Scripts scripts = ScriptsOf(rich.plain);
    const bool isChinese = !scripts.hasKana && (style.font == Font::Chinese || scripts.hasChineseOnly);
    const Face& face = isChinese ? ChineseFace : JapaneseFace;
    families = style.bold ? face.boldFamilies : face.families;

    pango_layout_set_text(layout.get(), rich.plain.c_str(), -1);
    pango_layout_set_width(layout.get(), style.wraps ? pango_units_from_double(std::max(box.x, 1.0f)) : -1);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    const auto breakLines = [&](Breaking breaking) {
        pango_layout_set_attributes(layout.get(), AttributesOf(rich, scripts, face, breaking).get());
    };

    // A smaller text reads better than a broken word, so the rules of breaking are given up only at the smallest
    // size, one after the other.
    breakLines(Breaking::ByRules);
    SetSize(style.size);
    while (Overflows() && size > style.minSize)
        SetSize(std::max(size - ShrinkStep, style.minSize));
    if (Overflows() && scripts.hasKana) {
        breakLines(Breaking::InPhrases);
        SetSize(size);
    }
    if (Overflows()) {
        breakLines(Breaking::Anywhere);
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        SetSize(size);
    } else if (style.balances && style.wraps) {
        Balance();
    }
}

void TextBlock::Balance()
{
    const int lineCount = pango_layout_get_line_count(layout.get());
    if (lineCount < 2)
        return;
    // The narrowest width that takes no more lines, to a pixel.
    float fits = box.x;
    float tooNarrow = extent.x / lineCount;
    while (fits - tooNarrow > 1) {
        const float width = (fits + tooNarrow) / 2;
        pango_layout_set_width(layout.get(), pango_units_from_double(width));
        (pango_layout_get_line_count(layout.get()) > lineCount ? tooNarrow : fits) = width;
    }
    pango_layout_set_width(layout.get(), pango_units_from_double(fits));
    SetSize(size);
}

std::vector<std::string> TextBlock::Lines() const
{
    const char* plain = pango_layout_get_text(layout.get());
    std::vector<std::string> lines;
    for (const GSList* each = pango_layout_get_lines_readonly(layout.get()); each; each = each->next) {
        const auto* line = static_cast<const PangoLayoutLine*>(each->data);
        lines.emplace_back(plain + line->start_index, static_cast<std::size_t>(line->length));
    }
    return lines;
}

void TextBlock::SetSize(float newSize)
{
    size = newSize;
    const FontDescription font(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), families);
    pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());

    // Lines are spaced here and not by Pango, where a fallback glyph would make its line taller.
    const int lineCount = pango_layout_get_line_count(layout.get());
    extent = {0, lineCount * size * style.lineHeight};
    for (int line = 0; line < lineCount; ++line)
        extent.x = std::max(extent.x, WidthOf(pango_layout_get_line_readonly(layout.get(), line)));
}

bool TextBlock::Shows(const std::string& otherText, const TextStyle& otherStyle, Vec2 otherBox) const
{
    return box == otherBox && style == otherStyle && text == otherText;
}

bool TextBlock::Overflows() const
{
    const float spareLeading = size * std::max(style.lineHeight - LetterHeight, 0.0f);
    return !text.empty() && (extent.x > box.x + 1 || extent.y - spareLeading > box.y + 1);
}

bool TextBlock::LacksGlyphs() const
{
    return pango_layout_get_unknown_glyphs_count(layout.get()) > 0;
}

Vec2 TextBlock::Origin() const
{
    return {(box.x - extent.x) * LeadingShare(style.align), (box.y - extent.y) * LeadingShare(style.verticalAlign)};
}

Rect TextBlock::InkBounds() const
{
    // Stacked accents and slanted strokes reach out of their line.
    const float overhang = size / 4 + style.outlineWidth;
    return Rect{Origin().x, Origin().y, extent.x, extent.y}.Inset(-overhang, -overhang);
}

void TextBlock::ForEachLine(cairo_t* painter, void (*paint)(cairo_t*, PangoLayoutLine*)) const
{
    const float lineHeight = size * style.lineHeight;
    float baseline = Origin().y + lineHeight / 2 + size * BaselineBelowMiddle;
    for (const GSList* each = pango_layout_get_lines_readonly(layout.get()); each; each = each->next) {
        auto* line = static_cast<PangoLayoutLine*>(each->data);
        cairo_move_to(painter, (box.x - WidthOf(line)) * LeadingShare(style.align), baseline);
        paint(painter, line);
        baseline += lineHeight;
    }
}

void TextBlock::Paint(cairo_t* painter, Color color) const
{
    if (style.outlineWidth > 0) {
        ForEachLine(painter, pango_cairo_layout_line_path);
        UseColor(painter, style.outlineColor);
        cairo_set_line_width(painter, 2 * style.outlineWidth);
        cairo_set_line_join(painter, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(painter);
    }
    UseColor(painter, color);
    ForEachLine(painter, pango_cairo_show_layout_line);
}

} // namespace engine
