/*
 * Builds the scene that covers a tab during a quest: two cats running before a sliding landscape,
 * the return panel over them, and the destination with the time left. BuildQuestOverlay creates
 * the root, switched off, and passes one QuestOverlay through the builders, which add nodes and
 * note them in it for the caller. Parallax then moves the landscape by itself, frame by frame.
 */
#include "engine/Clock.h"
#include "scene/Pictures.h"
#include "scene/home/Home.h"

#include <cmath>

namespace scene {
namespace {

constexpr float LandscapeHeight = 900;
// Measured from the top of the landscape, not of the overlay. A taller overlay only gets more sky,
// and the cats keep their place on the path.
constexpr float PathLine = 800;
constexpr float CatSize = 360;
constexpr float RunFramesPerSecond = 12;

// The colors at the top of the two pictures, with which the sky goes on above them.
constexpr engine::Color DaySky = engine::Color::FromHex(0x8fd0f0);
constexpr engine::Color EveningSky = engine::Color::FromHex(0xf3b9a4);

/// Slides two copies of a picture to the left, without end.
class Parallax : public engine::Component
{
public:
    explicit Parallax(float speed) : speed(speed) {}

    void Update() override
    {
        // The remainder keeps the offset below one width. At 1080 wide, 1078 + 5 becomes 3, and
        // since the second copy had by then taken the place of the first, the jump back isn't
        // seen. The speed has to be positive, as there is no copy on the left, and the width must
        // not be zero.
        offset = std::fmod(offset + speed * engine::Time::Delta(), Owner().size.x);
        // The position is that of the layer's center, so an offset of 0 puts it exactly over the
        // landscape.
        Owner().position.x = Owner().size.x / 2 - offset;
    }

private:
    float speed;
    float offset = 0;
};

/// A picture at the bottom of `area`, under a sky that fills the rest.
engine::Node& AddLandscape(engine::Node& area, const char* sprite, engine::Color sky)
{
    // In an area 1300 high the picture starts at 400 and the sky is 402 high; the overlap of 2
    // leaves no gap between them. The area should be no lower than the picture, or the sky's
    // height turns negative.
    const float top = area.size.y - LandscapeHeight;
    ui::Box(area, "Sky", {0, 0, area.size.x, top + 2}, sky);
    return ui::Picture(area, "Landscape", {0, top, area.size.x, LandscapeHeight}, sprite).Owner();
}

void AddMovingLayer(engine::Node& landscape, const char* sprite, float speed)
{
    engine::Node& layer = ui::Picture(landscape, "Layer", landscape.Area(), sprite).Owner();
    // A child of the layer, one width to the right, so that the single Parallax moves both copies
    // together.
    ui::Picture(layer, "Next", {layer.size.x, 0, layer.size.x, layer.size.y}, sprite);
    layer.Add<Parallax>(speed);
}

void BuildRun(QuestOverlay& overlay)
{
    engine::Node& landscape = AddLandscape(*overlay.running, "home/landscape_sky", DaySky);
    // Far before near before the cats, so that each covers the one behind it. The near layer is
    // five times as fast, which gives the depth.
    AddMovingLayer(landscape, "home/landscape_far", 60);
    AddMovingLayer(landscape, "home/landscape_near", 300);
    overlay.parts.spriteChamiRun =
        &Animated(landscape, Standing({290, PathLine}, CatSize), "sprites/chami_run", 6, RunFramesPerSecond);
    overlay.parts.spriteKelpoRun =
        &Animated(landscape, Standing({600, PathLine}, CatSize), "sprites/kelpo_run", 6, RunFramesPerSecond);
}

void BuildReturn(QuestOverlay& overlay, const std::function<void()>& onTap)
{
    // The whole panel is a button with the same action as the Welcome button, so a tap anywhere on
    // it counts. It lies inside `running` and is seen only while that is active.
    overlay.back = &ui::Button::Area(*overlay.running, "ReturnPanel", overlay.running->Area()).OnClick(onTap).Root();
    engine::Node& landscape = AddLandscape(*overlay.back, "home/homecoming", EveningSky);
    overlay.chamiBack = &ui::Picture(landscape, "Chami", Standing({170, PathLine}, CatSize));
    overlay.kelpoBack = &ui::Picture(landscape, "Kelpo", Standing({450, PathLine}, CatSize));
    // The same two cats again, as nodes this time, for the controller that gets `parts`.
    overlay.parts.imageChamiBoukenEnd = &overlay.chamiBack->Owner();
    overlay.parts.imageKelpoBoukenEnd = &overlay.kelpoBack->Owner();
    ui::Button(*overlay.back, "Welcome", {240, 240, 600, 144}, theme::Primary)
        .Label(overlay.welcome, theme::Heading)
        .OnClick(onTap);
}

void BuildTexts(engine::Node& area, Panel02Controller::Overlay& parts)
{
    constexpr engine::TextStyle Countdown{.size = 92, .minSize = 64, .bold = true, .wraps = false};
    engine::Node& card = ui::Card(area, "Destination", {48, 24, 984, 168}).Owner();
    parts.textBoukenIkisaki = &ui::Label(card, "Place", {24, 12, 936, 80}, theme::Heading, theme::Wood);
    parts.textBoukenchu = &ui::Label(card, "State", {24, 92, 936, 60});
    // This line and the time below it take up y 216 to 424, and the Welcome button 240 to 384, so
    // the two would overlap if shown together.
    parts.textKikanmade = &ui::Label(area, "Until", {48, 216, 984, 64}, theme::ButtonText, theme::Outline);
    parts.textBoukenNokoriTime =
        &ui::Label(area, "TimeLeft", {48, 280, 984, 144}, theme::Outlined(Countdown), engine::White);
}

} // namespace

QuestOverlay BuildQuestOverlay(engine::Node& tab, const engine::Rect& box, const std::function<void()>& onReturnTap)
{
    // Only `running` is given. The other pointers start as null until the builders below set them,
    // and all three of those need `running` first.
    QuestOverlay overlay{&ui::Backdrop(tab, "QuestOverlay", box, engine::Clear).Owner()};
    overlay.running->SetActive(false);
    BuildRun(overlay);
    BuildReturn(overlay, onReturnTap);
    BuildTexts(*overlay.running, overlay.parts);
    return overlay;
}

} // namespace scene
