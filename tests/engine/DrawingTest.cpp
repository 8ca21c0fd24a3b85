#include "engine/render/Renderer.h"
#include "support/Stage.h"
#include "ui/Widgets.h"

#include <fstream>
#include <gmock/gmock.h>

namespace {

using Pixels = std::vector<std::uint32_t>;
using testing::ElementsAre;
using testing::HasSubstr;

Pixels PixelsOf(const engine::Renderer& renderer)
{
    cairo_surface_t* frame = renderer.Frame();
    const auto* first = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(frame));
    Pixels pixels(first, first + cairo_image_surface_get_width(frame) * cairo_image_surface_get_height(frame));
    for (std::uint32_t& pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
}

/// The lines that a text shows, without their trailing blanks, joined by "|".
std::string ShownLines(const engine::Text& text)
{
    std::string shown;
    for (std::string line : text.Lines()) {
        while (line.ends_with(' '))
            line.pop_back();
        shown += (shown.empty() ? "" : "|") + line;
    }
    return shown;
}

class Drawing : public testing::Test, protected Stage
{
protected:
    static constexpr int Width = 405;

    Pixels Render(const std::string& assets = "")
    {
        engine::Renderer renderer(assets.empty() ? Engine().GetHost().assetDirectory : assets);
        renderer.Resize(Width);
        renderer.Draw(Root());
        return PixelsOf(renderer);
    }

    engine::Text& text = ui::Label(Root(), "Text", {40, 40, 420, 300}, theme::Prose, engine::White);
};

TEST_F(Drawing, RepaintingOnlyTheChangesGivesTheSameFrame)
{
    // Under all, a wash that would show twice where it was painted over itself between two changes far apart.
    ui::Box(Root(), "Wash", {0, 0, 1080, 1920}, theme::Wood.WithAlpha(0.5f)).Owner().SetAsFirstSibling();
    engine::Image& card = ui::Card(Root(), "Card", {100, 500, 600, 400});
    engine::Image& paw = ui::Picture(card.Owner(), "Paw", {500, 300, 200, 200}, "ui/paw");
    const std::function<void()> changes[] = {
        [&] { text.SetText("Việt Ấ\nケルポ"); },
        [&] {
            text.SetText("Kelpo");
            paw.Owner().position.y += 20;
        },
        [&] { paw.Owner().rotation = 33; },
        [&] { card.Owner().clipsChildren = true; },
        [&] { card.Owner().position.x += 13.7f; },
        [&] { paw.SetColor(theme::Brick.WithAlpha(0.5f)); },
        [&] { text.style = theme::Outlined(theme::Heading); },
        [&] { text.Owner().SetActive(false); },
        [&] {
            card.Owner().scale = {0, 0};
        },
    };
    engine::Renderer renderer(Engine().GetHost().assetDirectory);
    renderer.Resize(Width);
    renderer.Draw(Root());
    for (const auto& change : changes) {
        const Pixels before = PixelsOf(renderer);
        change();
        renderer.Draw(Root());
        EXPECT_TRUE(PixelsOf(renderer) == Render() && PixelsOf(renderer) != before) << &change - changes;
        EXPECT_TRUE(renderer.Draw(Root()).empty());
    }
}

// What an opaque box or picture covers is not painted again. Had a cover claimed a pixel that is not wholly opaque, a
// fresh frame would show black through it and a repainted one the stale picture beneath, and the two would differ.
TEST_F(Drawing, WhatOpaqueItemsCoverIsLeftAloneAndComesBackWhenUncovered)
{
    text.SetText("Kelpo Quest");
    engine::Image& floor = ui::Picture(Root(), "Floor", {0, 600, 1080, 1320}, "home/landscape_sky");
    engine::Image& paw = ui::Picture(Root(), "Paw", {20, 660, 200, 200}, "ui/paw");
    ui::Picture(Root(), "Peak", {300, 940, 480, 480}, "ui/paw");
    engine::Image& card = ui::Card(Root(), "Card", {60, 700, 700, 400});
    engine::Image& land = ui::Picture(Root(), "Land", {0, 1000, 1080, 900}, "home/landscape_far");
    engine::Image& lid = ui::Box(Root(), "Lid", {500, 1200, 400, 300}, theme::Wood, 30);
    for (engine::Image* cover : {&card, &land, &lid})
        cover->Owner().SetActive(false);

    const std::function<void()> changes[] = {
        [&] { card.Owner().SetActive(true); },
        [&] { land.Owner().SetActive(true); },
        [&] { lid.Owner().SetActive(true); },
        [&] { land.Owner().position.x += 13.7f; },
        [&] { land.Owner().position.y -= 250.6f; },
        [&] { floor.SetColor(theme::Brick); },
        [&] { floor.Owner().position.y -= 20.4f; },
        [&] { paw.Owner().position.x += 31.3f; },
        [&] { card.SetAlpha(0.5f); },
        [&] { lid.Owner().rotation = 10; },
        [&] { land.Owner().SetActive(false); },
    };
    engine::Renderer renderer(Engine().GetHost().assetDirectory);
    renderer.Resize(Width);
    renderer.Draw(Root());
    for (const auto& change : changes) {
        change();
        renderer.Draw(Root());
        EXPECT_TRUE(PixelsOf(renderer) == Render()) << &change - changes;
    }
}

TEST_F(Drawing, ATransparentRunKeepsItsPlaceAndIsNotSeen)
{
    text.SetText("Kelpo is back from his quest");
    const engine::Vec2 whole = text.Extent();
    text.SetText("<color=#FFFFFFFF>Kelpo</color><color=#FF000000> is back from his quest</color>");
    EXPECT_EQ(text.Extent(), whole);
    const Pixels typed = Render();
    text.SetText("Kelpo");
    EXPECT_TRUE(typed == Render());
}

TEST_F(Drawing, BrokenTextIsShownAsWellAsItCanBe)
{
    const std::pair<std::string, std::string> cases[] = {
        {"a<color=#FF0000FF>b", "ab"},    {"a</color>", "a</color>"},
        {"<color=#12>a", "<color=#12>a"}, {"<color=#", "<color=#"},
        {"a\xE3\x81", "a\uFFFD\uFFFD"},   {{"a\0b", 3}, "a\uFFFDb"},
        {"<b>&amp;", "<b>&amp;"},         {std::string(20000, 'x'), std::string(20000, 'x')}};
    for (const auto& [source, shown] : cases) {
        text.SetText(source);
        EXPECT_EQ(text.PlainText(), shown);
        EXPECT_GT(std::ranges::max(Render()), 0u);
    }
}

TEST_F(Drawing, LinesBreakByTheRulesOfEachScript)
{
    struct Case
    {
        const char* unbroken;
        const char* broken;
    };
    // Ten full-width characters fit a line.
    const Case cases[] = {
        {"ケルポが ぼうけんから かえった", "ケルポが\nぼうけんから\nかえった"},
        {"一二三四五六七八九十。好", "一二三四五六七八\n九十。好"},
        {"Kelpo đã trở lại từ nhiệm vụ", "Kelpo đã trở lại từ\nnhiệm vụ"},
    };
    for (const auto& [unbroken, broken] : cases) {
        text.SetText(unbroken);
        EXPECT_FALSE(text.LacksGlyphs());
        const Pixels wrapped = Render();
        text.SetText(broken);
        EXPECT_TRUE(wrapped == Render()) << broken;
    }
}

// Lines from the game, in the boxes where they are shown; "|" stands for each break, and a blank at which a line breaks
// is left out.
TEST_F(Drawing, JapaneseAndChineseLinesKeepTheirWordsAndMarksTogether)
{
    struct Case
    {
        float size;
        engine::Vec2 box;
        const char* text;
        const char* lines;
    };
    constexpr engine::Vec2 Slot{350, 102};
    constexpr engine::Vec2 Story{920, 720};
    constexpr engine::Vec2 Notice{840, 600};
    const Case cases[] = {
        // A name is kept whole, and one too long for a line breaks between its words.
        {38, Slot, "後ろ足: ★やまのぼりクツ[+88]", "後ろ足:|★やまのぼりクツ[+88]"},
        {38, Slot, "からだ: ★アルミのポンチョ[+88]", "からだ: ★アルミの|ポンチョ[+88]"},
        // Lines break at the blanks between phrases, and none begins with one.
        {52, Story,
         "チャミ「ようさいの むこうの 空に、 風の浮き島が あります。 島から 島へ、 とびうつって いくんです。 ……下は 見ない ほうが いいですよ。」",
         "チャミ「ようさいの むこうの 空に、|風の浮き島が あります。 島から|島へ、 とびうつって いくんです。|……下は 見ない ほうが|いいですよ。」"},
        // No character stands alone on a last line, nor begins one with the mark that ends its clause.
        {52, Story, "恰米：看见好玩的拉杆，可千万别伸爪子。", "恰米：看见好玩的拉杆，可千万别伸|爪子。"},
        {42, Notice, "文件也无法移开。为了不覆盖它，游戏将会关闭。请检查这个文件：",
         "文件也无法移开。为了不覆盖它，游戏将会|关闭。请检查这个文件："},
        {42, {824, 300}, "凯波 吃了 小鱼干！ 不知怎的，我感觉好多了！", "凯波 吃了 小鱼干！ 不知怎的，我感觉好|多了！"},
        {44, {80, 120}, "关闭", "关闭"},
        {52, Story,
         "それから しばらく たった、 ある 日。 ケルポが おひるねを して いると、 すずの 音が ちかづいて きました。",
         "それから しばらく たった、|ある 日。 ケルポが おひるねを して|いると、 すずの 音が ちかづいて|きました。"},
        // A path in a Japanese text breaks by its own rules, and leaves the text its size.
        {42, Notice,
         "新しい 冒険を 始めます。 読めなかった ファイルは ここに のこして あります。\n\n/home/player/.local/share/KelpoQuest/SaveData/Pd.dat.unreadable-1",
         "新しい 冒険を 始めます。 読めなかった|ファイルは ここに のこして あります。||/home/player/.local/share/KelpoQuest/|SaveData/Pd.dat.unreadable-1"},
        // A number keeps the word that counts it.
        {42,
         {888, 208},
         "爷爷：我玩得太开心了，忘记了时间。 13 时 23 分钟过去了吗？",
         "爷爷：我玩得太开心了，忘记了时间。 13 时|23 分钟过去了吗？"},
    };
    for (const auto& [size, box, source, lines] : cases) {
        text.style = {.size = size, .lineHeight = 1.15f, .align = engine::Align::Left};
        text.Owner().size = box;
        text.SetText(source);
        EXPECT_EQ(ShownLines(text), lines);
        EXPECT_FALSE(text.Overflows()) << source;
        const bool isPath = std::string_view(source).find("/KelpoQuest/") != std::string_view::npos;
        EXPECT_TRUE(!isPath || text.ShownSize() == size) << source;
    }
}

TEST_F(Drawing, ATextShrinksToFitAndSaysWhenItCannot)
{
    text.style.wraps = false;
    text.SetText("一二三四五六七八九十一二");
    EXPECT_FALSE(text.Overflows());
    EXPECT_LE(text.Extent().x, 421);
    text.SetText("一二三四五六七八九十一二三四\U0010FFFD");
    EXPECT_THAT(BadTexts(), ElementsAre(HasSubstr("overflows"), HasSubstr("lacks a glyph")));
}

// Texts of a group shrink together, as far as the one that needs it most, and grow back with it; one that leaves
// the scene leaves the group.
TEST_F(Drawing, TextsOfAGroupAreShownAtOneSize)
{
    constexpr engine::TextStyle Style{.size = 40, .minSize = 20, .wraps = false};
    engine::Text& shorter = ui::Label(Root(), "Short", {0, 0, 300, 60}, Style);
    engine::Text& longer = ui::Label(Root(), "Long", {0, 60, 300, 60}, Style);
    engine::Text& leaving = ui::Label(Root(), "Leaving", {0, 120, 300, 60}, Style);
    ui::OneSize({&shorter, &longer, &leaving});
    shorter.SetText("Kelpo");
    longer.SetText("Kelpo");
    EXPECT_EQ(shorter.ShownSize(), 40);

    longer.SetText("Kelpo Kelpo Kelpo Kelpo");
    EXPECT_LT(longer.ShownSize(), 40);
    EXPECT_FALSE(longer.Overflows());
    EXPECT_EQ(shorter.ShownSize(), longer.ShownSize());
    EXPECT_GT(longer.ShownSize(), 20); // a text without words has no say

    const float before = longer.ShownSize();
    leaving.SetText("Kelpo Kelpo Kelpo Kelpo Kelpo Kelpo");
    const float smallest = leaving.ShownSize();
    EXPECT_LT(smallest, before);
    EXPECT_EQ(shorter.ShownSize(), smallest);
    leaving.Owner().Destroy();
    Step();
    EXPECT_GT(shorter.ShownSize(), smallest);
    longer.SetText("Kelpo");
    EXPECT_EQ(shorter.ShownSize(), 40);
}

// A balanced text leaves no word alone on its last line, and takes no more lines for it.
TEST_F(Drawing, ABalancedTextHasEvenLines)
{
    text.style = {.size = 40, .balances = true, .align = engine::Align::Left};
    text.Owner().size = {420, 120};
    const std::pair<const char*, const char*> cases[] = {
        {"Móng vuốt thần thánh của Kelpo", "Móng vuốt thần|thánh của Kelpo"},
        {"Kelpo wears the Divine Claws[+88]", "Kelpo wears the|Divine Claws[+88]"},
        {"Kelpo", "Kelpo"},
    };
    for (const auto& [source, lines] : cases) {
        text.SetText(source);
        EXPECT_EQ(ShownLines(text), lines);
        EXPECT_FALSE(text.Overflows()) << source;
    }
}

TEST_F(Drawing, AMissingOrBrokenPictureIsNamedOnce)
{
    std::ofstream(directory.path / "broken.svg") << "<svg";
    for (const char* sprite : {"broken", "absent", "absent"})
        ui::Picture(Root(), sprite, engine::Canvas, sprite);
    Render(directory.path);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("/broken.svg"), HasSubstr("/absent.svg")));
}

} // namespace
