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
    engine::Image& card = ui::Card(Root(), "Card", {100, 500, 600, 400});
    engine::Image& paw = ui::Picture(card.Owner(), "Paw", {500, 300, 200, 200}, "ui/paw");
    const std::function<void()> changes[] = {
        [&] { text.SetText("Việt Ấ\nケルポ"); },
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
        EXPECT_TRUE(renderer.Draw(Root()).IsEmpty());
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
        {"一二三四五六七八九十。好", "一二三四五六七八九\n十。好"},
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

TEST_F(Drawing, ATextShrinksToFitAndSaysWhenItCannot)
{
    text.style.wraps = false;
    text.SetText("一二三四五六七八九十一二");
    EXPECT_FALSE(text.Overflows());
    EXPECT_LE(text.Extent().x, 421);
    text.SetText("一二三四五六七八九十一二三四\U0010FFFD");
    EXPECT_THAT(BadTexts(), ElementsAre(HasSubstr("overflows"), HasSubstr("lacks a glyph")));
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
