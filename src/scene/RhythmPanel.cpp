#include "core/Gfun.h"
#include "core/Gobj.h"
#include "engine/Slider.h"
#include "home/LocalizeController.h"
#include "minigame/NormalNezumi_Animator.h"
#include "minigame/RhythmLines.h"
#include "minigame/TapInput.h"
#include "minigame/TonutoBoukenController.h"
#include "minigame/TonutoGame_enemyController.h"
#include "scene/Panels.h"
#include "ui/Widgets.h"

namespace scene {
namespace {

using engine::Node;
using engine::Rect;
using engine::TextStyle;
using Rhythm = TonutoBoukenController;

constexpr PerLane<char> LaneKeys = {0, 'D', 'F', 'J', 'K'};
constexpr float LaneWidth = 240;
constexpr float TargetLineY = 1360;
constexpr float RatSize = 180;
constexpr int RatFrames = 4;
constexpr float RatFramesPerSecond = 10;

constexpr TextStyle HudText{.size = 42, .bold = true, .wraps = false, .align = engine::Align::Left};
/// Dark on the ribbon, and ringed in its pale ground, so that it reads as well where a rat crosses it.
constexpr TextStyle BannerText =
    theme::Outlined({.size = 48, .lineHeight = 1.15f, .bold = true, .wraps = false}, theme::Panel);
constexpr TextStyle KeyText{.size = 72, .bold = true};
constexpr TextStyle WordText = theme::Outlined({.size = 46, .bold = true, .wraps = false});
constexpr TextStyle CenterText = theme::Outlined({.size = 56, .lineHeight = 1.15f, .bold = true});
constexpr TextStyle EndText = theme::Outlined({.size = 124, .minSize = 80, .bold = true, .wraps = false});

/// A box of that size around the lane's middle at height `y`.
Rect InLane(int lane, float y, float width, float height)
{
    return {engine::Canvas.Center().x + laneX[lane] - width / 2, y - height / 2, width, height};
}

/// An empty object as large as the canvas, `down` below it.
Node& Layer(Node& parent, std::string name, float down = 0)
{
    return parent.AddChild(std::move(name), {0, down, engine::Canvas.width, engine::Canvas.height});
}

/// Words that lie under the rats show again over them, this much weaker: where a rat crosses them, both the rat and
/// the words can be made out, and elsewhere the words look as they are.
constexpr float EchoStrength = 0.7f;

/// A copy of `words` in `parent`, over the rats, that stands, says and looks as they do in their parent, which has the
/// same box as `parent`. Its strength is set on a layer above it.
void Echo(Node& parent, const engine::Text& words)
{
    const Node& original = words.Owner();
    engine::Text& echo = ui::Label(parent, original.name + "Over", original.Box(), words.style, words.GetColor());
    ui::Follow(echo.Owner(), [&echo, &words] {
        echo.SetText(words.GetText());
        echo.style = words.style;
        echo.SetColor(words.GetColor());
        Node& copy = echo.Owner();
        const Node& original = words.Owner();
        copy.anchor = original.anchor;
        copy.pivot = original.pivot;
        copy.position = original.position;
        copy.scale = original.scale;
    });
}

/// For what the game moves: its position counts from the middle of its parent.
Node& FromMiddle(Node& node, float x = 0)
{
    node.anchor = {0.5f, 0.5f};
    node.position = {x, 0};
    return node;
}

Node& MakeRat(Node& parent)
{
    const std::vector<engine::Sprite> frames = engine::NumberedSprites("minigame/rat", RatFrames);
    Node& rat = FromMiddle(ui::Picture(parent, "Rat", {0, 0, RatSize, RatSize}).Owner());
    rat.tag = TonutoGame_enemyController::Tag;
    rat.Add<engine::FrameAnimation>(std::vector{frames.front()}, RatFramesPerSecond);
    rat.Add<NormalNezumi_Animator>(frames);
    rat.Add<TonutoGame_enemyController>();
    return rat;
}

/// Faint bands across the lanes show where a press is a miss, a hit and a perfect.
void BuildTargetLine(Node& field)
{
    constexpr std::pair<float, engine::Color> Bands[] = {
        {100, theme::Brick}, {20, theme::Gold}, {40, theme::Leaf}, {20, theme::Gold}, {20, theme::Brick}};
    float top = TargetLineY - 140;
    for (int bar = 1; const auto& [height, color] : Bands) {
        Rhythm::Ins().srColorBar[bar++] = &ui::Box(field, "ColorBar", {0, top, engine::Canvas.width, height}, color);
        top += height;
    }
    ui::Picture(field, "TargetLine", {0, TargetLineY - 60, engine::Canvas.width, 120}, "minigame/target_line");
}

void BuildGrandpa(Node& field)
{
    constexpr Rect Box{0, 1080, 1080, 420};
    Rhythm& game = Rhythm::Ins();
    game.goTonuto_Center = &ui::Picture(field, "RestingPose", Box, "minigame/tonuto_center").Owner();
    for (int lane = 1; lane <= LaneCount; ++lane) {
        const std::string number = std::to_string(lane);
        game.goTonuto_Button[lane] =
            &ui::Picture(field, "Pose" + number, Box, "minigame/tonuto_lane_" + number).Owner();
    }
}

// What a miss shakes. The ground stays out of it, so that no gap opens at the screen's edge.
void BuildField(Node& panel)
{
    Rhythm& game = Rhythm::Ins();
    Node& field = Layer(panel, "GameField");
    game.rtGameField = &field;
    BuildTargetLine(field);
    BuildGrandpa(field);

    // The points, flashes and judgments of a strike show behind the rats, which stay in plain sight over them.
    game.textShowComboPoint = &ui::Label(field, "ComboPoint", {190, 790, 700, 240}, CenterText, engine::White);
    game.goShowComboPoint = &game.textShowComboPoint->Owner();
    for (int lane = 1; lane <= LaneCount; ++lane) {
        game.imageHitEffect[lane] =
            &ui::Picture(field, "HitFlash", InLane(lane, TargetLineY, 300, 300), "minigame/hit_flash");
        game.rtHitEffect[lane] = &game.imageHitEffect[lane]->Owner();
    }
    // The judgments rise just below the line, over the flashes.
    constexpr float WordsDown = 750;
    Node& words = Layer(field, "LaneWords", WordsDown);
    for (int lane = 1; lane <= LaneCount; ++lane) {
        game.textButton_State[lane] = &ui::Label(words, "Word", {0, 0, LaneWidth, 72}, WordText, theme::Treasure.face);
        FromMiddle(game.textButton_State[lane]->Owner(), laneX[lane]);
    }

    // The rats come out from under the score card and keep out of the banner's strip.
    constexpr float RatsTop = 260;
    Node& view = Layer(field, "RatView", RatsTop);
    view.clipsChildren = true;
    game.gamePanel = &Layer(view, "GamePanel", -RatsTop);
    game.nezumiTemplate = MakeRat;

    // The points stay readable where a rat passes, below the lowest row of banners, and so do the judgments where the
    // next rat of the lane reaches the line.
    Node& echoes = Layer(field, "Echoes");
    echoes.opacity = EchoStrength;
    Echo(echoes, *game.textShowComboPoint);
    Node& wordEchoes = Layer(echoes, "LaneWordsOver", WordsDown);
    for (int lane = 1; lane <= LaneCount; ++lane)
        Echo(wordEchoes, *game.textButton_State[lane]);
}

// The pressable area is wider than the picture, so that a hurried finger finds no gap between two lanes.
void BuildLaneButton(Node& panel, int lane)
{
    const ui::Button button = ui::Button::Area(panel, LaneButtonNames[lane], InLane(lane, 1590, LaneWidth, 280), true);
    button.Widget().key = LaneKeys[lane];
    button.Widget().onPointerDown = [lane] { Rhythm::Ins().OnClick_TonutoButton(lane); };
    Node& pad =
        ui::Picture(button.Face(), "Pad", {20, 40, 200, 200}, "minigame/lane_button_" + std::to_string(lane)).Owner();
    ui::Label(pad, "Key", {50, 53, 100, 100}, KeyText, theme::Outline).SetText(std::string(1, LaneKeys[lane]));
    Rhythm::Ins().rectButton[lane] = &pad;
}

void BuildScoreCard(Node& panel)
{
    Rhythm& game = Rhythm::Ins();
    Node& card = ui::Card(panel, "ScoreCard", {theme::Margin, 177, 1032, 156}).Owner();
    game.textHiScore = &ui::Label(card, "HiScore", {32, 12, 470, 60}, HudText, theme::FadedInk);
    game.textScore = &ui::Label(card, "Score", {530, 12, 470, 60}, HudText);
    game.textCombo = &ui::Label(card, "Combo", {530, 80, 300, 60}, HudText);
    ui::Picture(card, "Chest", {836, 76, 68, 68}, "icons/icon_01");
    game.textTakara = &ui::Label(card, "Takara", {910, 80, 110, 60}, HudText);

    constexpr float HeartSize = 56;
    for (int heart = 1; heart <= Rhythm::MaxLife; ++heart)
        game.imageLife[heart] = &ui::Picture(card, "Heart", {28 + (heart - 1) * HeartSize, 82, HeartSize, HeartSize});
    // These two have no size: they only hold the hearts' pictures.
    game.imageLife_Full = &ui::Picture(card, "FullHeart", {}, "minigame/heart_full");
    game.imageLife_None = &ui::Picture(card, "EmptyHeart", {}, "minigame/heart_empty");
}

void BuildQuestBar(Node& panel)
{
    Rhythm& game = Rhythm::Ins();
    LocalizeController& labels = LocalizeController::Ins();
    Node& track = ui::Card(panel, "QuestTrack", {300, 1772, 480, 40}).Owner();
    Node& bar = track.AddChild("QuestBar", track.Area().Inset(8, 8));
    game.kelpoRunSlider = &bar.Add<engine::Slider>();
    game.kelpoRunSlider->fill = &ui::Box(bar, "Fill", bar.Area(), theme::Leaf, bar.size.y / 2).Owner();
    Node& cat = bar.AddChild("Cat", {0, -44, 112, 112});
    game.kelpoRunSlider->handle = &cat;
    game.goKelpo_BoukenChu = &ui::Picture(cat, "SignAway", cat.Area(), "minigame/sign_away").Owner();
    game.goKelpo_BoukenEnd = &ui::Picture(cat, "SignBack", cat.Area(), "minigame/sign_back").Owner();

    labels.TonutoPanel_Bottom_Title = &ui::Label(panel, "BottomTitle", {260, 1852, 560, 56},
                                                 theme::Outlined({.size = 36, .bold = true}), theme::Panel);
    game.goKelpo_Kaeru_Button =
        &ui::Button(panel, "FinishButton", {840, 1776, 216, theme::ButtonHeight}, theme::Primary)
             .Label(labels.TonutoPanel_KitakuButton, {.size = 42, .bold = true, .wraps = false})
             .OnClick(&Rhythm::Disp_GameClear)
             .Root();
}

/// The game moves its banners in rows 100 apart, which is less than a banner is high. They are shown so much farther
/// apart, about the top row, so that two banners up at once never lie on each other.
constexpr float BannerRowStretch = 1.5f;

engine::Vec2 ShownAt(engine::Vec2 position)
{
    return {position.x, Rhythm::textHoseiY + (position.y - Rhythm::textHoseiY) * BannerRowStretch};
}

/// A banner in three parts: the place where the game moves it (to which `banner` then points), its ribbon in `bodies`
/// and the echo of its words in `echoes`. Returns the words.
engine::Text* AddBanner(Node& bodies, Node& echoes, const std::string& kind, Node*& banner)
{
    constexpr Rect Box{0, 0, 720, 144};
    Node& place = FromMiddle(bodies.AddChild("Place_" + kind, Box));
    Node& ribbon = FromMiddle(ui::Picture(bodies, "Banner_" + kind, Box, "minigame/banner_" + kind).Owner());
    engine::Text& words = ui::Label(ribbon, "Text", {160, 34, 488, 72}, BannerText);
    Node& holder = FromMiddle(echoes.AddChild("Echo_" + kind, Box));
    Echo(holder, words);
    ui::Follow(place, [&place, &ribbon, &holder] { ribbon.position = holder.position = ShownAt(place.position); });
    banner = &place;
    return &words;
}

/// The same stretch of the panel as `BannerView`, for what goes with the banners; hidden at the end of play.
Node& BannerLayer(Node& panel, std::string name, float opacity = 1)
{
    const Rhythm& game = Rhythm::Ins();
    Node& view = Layer(panel, std::move(name), theme::BelowBanner.y);
    view.clipsChildren = true;
    ui::ShowWhile(view, [&game] { return !game.isGameOver; });
    Node& rows = Layer(view, "Rows", -72); // the highest banner rests just under the score card
    rows.opacity = opacity;
    return rows;
}

// The banners cross the lanes behind the rats, so that a rat still to be struck is never hidden, and their words stay
// readable where a rat passes. They leave the end of play to its caption.
void BuildBanners(Node& bodies, Node& echoes)
{
    Rhythm& game = Rhythm::Ins();
    LocalizeController& labels = LocalizeController::Ins();
    labels.TonutoPanel_KitakuMessage = AddBanner(bodies, echoes, "back", game.rtKelpoLeaveDisp);
    labels.TonutoPanel_BonusTakara = game.textTakaraGetDisp =
        AddBanner(bodies, echoes, "treasure", game.rtTakaraGetDisp);
    labels.TonutoPanel_BonusHeart = game.textLifeUpDisp = AddBanner(bodies, echoes, "life", game.rtLeftUpDisp);
    engine::Text* speedUp = AddBanner(bodies, echoes, "speed", game.rtSpeedUpDisp);
    ui::Follow(*game.rtSpeedUpDisp, [speedUp] { speedUp->SetText(Gfun::Ins().localizeString(rhythm::SpeedUp)); });
}

void BuildEnd(Node& panel)
{
    Rhythm& game = Rhythm::Ins();
    game.panelToumei =
        &ui::Button::Area(panel, "ToumeiPanel", engine::Canvas).OnClick(&Rhythm::OnClick_ToumeiPanel).Root();
    Node& band =
        ui::Box(*game.panelToumei, "Band", {0, 720, engine::Canvas.width, 320}, theme::Outline.WithAlpha(0.92f))
            .Owner();
    // The captions begin with a blank, so their box stands a little to the left.
    game.textGameOver = &ui::Label(band, "Caption", {24, 32, 1000, 180}, EndText, theme::Treasure.face);
    ui::Picture(band, "Next", {504, 220, 72, 72}, "ui/next", theme::Panel);
}

void BuildResult(Node& panel)
{
    Rhythm& game = Rhythm::Ins();
    LocalizeController& labels = LocalizeController::Ins();
    Node& result = Layer(panel, "ResultPanel");
    game.panelResult = &result;
    game.imageGenjitsuPanel = &ui::Picture(result, "Backdrop", engine::Canvas, "minigame/result_backdrop");
    game.imageGenjitsuPanel->blocksInput = true;

    Node& card = ui::Card(result, "ResultCard", {96, 216, 888, 936}, theme::Paper).Owner();
    labels.TonutoPanel_Top_Title = &ui::Dialog{result, card}.Header();
    TextStyle listText = theme::Body;
    listText.size = 50;
    labels.TonutoPanel_Result = game.textResult = &ui::Label(card, "Result", {48, 132, 792, 636}, listText);
    ui::Button(card, "ResultEndButton", {204, 780, 480, theme::ButtonHeight}, theme::Primary)
        .Label(labels.TonutoPanel_Return)
        .OnClick(&Rhythm::OnClick_ResultEndButton);

    Node& speech = ui::Card(result, "Speech", {48, 1200, 984, 240}).Owner();
    labels.TonutoPanel_ResultTime = game.textResultTime =
        &ui::Label(speech, "ResultTime", speech.Area().Inset(48, 16), theme::BodyLeft);
}

} // namespace

void BuildRhythmPanel(Node& parent)
{
    // On the panel itself, the touch scan runs before the rats do: a press is judged in the frame that brings it.
    const ui::Button surface = ui::Button::Area(parent, "TonutoPhase", engine::Canvas);
    Node& panel = surface.Root();
    panel.SetActive(false);
    panel.Add<TapInput>();
    surface.Widget().onPointerDown = [] { TapInput::Ins().OnPointerDown(); };
    Gobj::Ins().panelTonutoPhase = &panel;

    ui::Picture(panel, "Ground", engine::Canvas, "minigame/field");
    Node& banners = BannerLayer(panel, "BannerView");
    BuildField(panel);
    BuildBanners(banners, BannerLayer(panel, "BannerEchoes", EchoStrength));
    for (int lane = 1; lane <= LaneCount; ++lane)
        BuildLaneButton(panel, lane);
    BuildQuestBar(panel);
    BuildScoreCard(panel);
    BuildEnd(panel);
    BuildResult(panel);
}

} // namespace scene
