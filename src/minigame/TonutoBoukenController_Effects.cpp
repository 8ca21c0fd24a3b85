/*
 * Animates the feedback of play as routines that run side by side, a step each frame.
 * ShowJudgement starts the effects of a judged rat, and the banners are started singly. Routines
 * for the same lane or bonus banner share its nodes, so the older one watches a condition and lets
 * go when a newer one takes over, while the single center display is stopped outright.
 * isTakaraDisp and isLifeDisp tell the two bonus banners about each other.
 */
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "minigame/TonutoBoukenController.h"
#include "minigame/Tween.h"

#include <span>

namespace {

using engine::Routine;
using engine::Vec2;
using Rhythm = TonutoBoukenController;

// Indexed by HitState, so the words must keep the order of its values.
constexpr const char* JudgementWords[] = {"Miss!!", "Hit!!", "Perfect!!"};

constexpr float BannerRow = 100;
constexpr float BannerEdgeX = 900;
constexpr float BannerParkedX = -1900;
constexpr float BannerRise = 800;
constexpr float SlideSeconds = 0.1f;
constexpr float BannerSeconds = 1;
constexpr float CatBannerSeconds = 3;

constexpr float WordFromY = Rhythm::textHoseiY - 420;
constexpr float WordToY = Rhythm::textHoseiY - 380;
constexpr float WordRiseSeconds = 0.2f;
constexpr float WordHoldSeconds = 0.5f;

constexpr float ShakeReach = 25;
constexpr float ShakeSeconds = 0.1f;
/// The center display stays away until the song is so far in.
constexpr float QuietStartSeconds = 1;

struct Look
{
    float scale;
    float alpha;
};

struct Phase
{
    float seconds;
    Look from;
    Look to;
};

// Each phase starts from the look in which the one before ended. The final alpha is 0 because Pop
// does not hide the graphic when it runs to its end. The center text takes 1.6 s in all.
constexpr Phase CenterPhases[] = {{0.3f, {0, 1}, {1.2f, 1}}, {0.3f, {1.2f, 1}, {1, 1}}, {1, {1, 1}, {1, 0}}};
constexpr Phase FlashPhases[] = {
    {0.1f, {0, 0}, {1, 0.8f}}, {0.1f, {1, 0.8f}, {0.8f, 0.4f}}, {0.1f, {0.8f, 0.4f}, {0.8f, 0}}};

using Condition = std::function<bool()>;

void Show(engine::Node& body, engine::Graphic& graphic, Look look)
{
    body.scale = {look.scale, look.scale};
    graphic.SetAlpha(look.alpha);
}

/// Plays phases that end unseen, and vanishes at once when it is cut short.
Routine Pop(engine::Node* body, engine::Graphic* graphic, std::span<const Phase> phases, Condition isCutShort)
{
    for (const Phase& phase : phases)
        for (Tween tween(phase.seconds); tween.Step();) {
            // Tested before each draw, so that an overtaken routine hides the graphic instead of
            // drawing its own look again.
            if (isCutShort()) {
                graphic->SetAlpha(0);
                co_return;
            }
            Show(*body, *graphic,
                 {tween.Between(phase.from.scale, phase.to.scale), tween.Between(phase.from.alpha, phase.to.alpha)});
            co_await engine::NextFrame();
        }
}

/// Lets go of the object, where it stands, once a newer routine has taken it over.
Routine Slide(engine::Node* body, Vec2 from, Vec2 to, float seconds, Condition isTakenOver)
{
    for (Tween tween(seconds); tween.Step() && !isTakenOver();) {
        body->position = from + (to - from) * tween.Between(0, 1);
        co_await engine::NextFrame();
    }
}

struct BannerPath
{
    Vec2 rest;
    Vec2 sweep; ///< From where it enters to its rest, and from there to where it leaves.
    float restSeconds;
};

/// `isUp`, if there is one, is set for as long as the banner is on its way.
Routine SweepBanner(engine::Node* banner, BannerPath path, bool* isUp, Condition isTakenOver)
{
    if (isUp)
        *isUp = true;
    // A bonus banner comes from x -900 to 0 in 0.1 s, rests for 1 s, leaves to 900 and is then
    // parked at -1900.
    co_await Slide(banner, path.rest - path.sweep, path.rest, SlideSeconds, isTakenOver);
    co_await engine::WaitForSeconds(path.restSeconds);
    co_await Slide(banner, path.rest, path.rest + path.sweep, SlideSeconds, isTakenOver);
    // A newer sweep now owns both the node and isUp, so neither is reset here.
    if (isTakenOver())
        co_return;
    banner->position.x = BannerParkedX;
    if (isUp)
        *isUp = false;
}

/// The later of two bonus banners passes below the earlier.
BannerPath BonusPath(bool isOtherUp)
{
    return {{0, Rhythm::textHoseiY - BannerRow * (isOtherUp ? 2 : 1)}, {BannerEdgeX, 0}, BannerSeconds};
}

bool Never()
{
    return false;
}

/// Holds once another rat has taken a press in the lane.
Condition NextPressJudged(const int& lastRat)
{
    // Holds the lane's entry by reference and its present value by copy. TakePress writes the
    // rat's id before it orders the effects, so they start with their own id and give way to the
    // next.
    return [&lastRat, rat = lastRat] { return lastRat != rat; };
}

float RandomSign()
{
    return engine::Random::Range(1, 101) > 50 ? 1 : -1;
}

} // namespace

void TonutoBoukenController::InitEffects()
{
    // Taken before any shake, because shakes are measured from it and return to it.
    defaultGameFieldPosition = rtGameField->position;
    isTakaraDisp = isLifeDisp = false;
    for (engine::Node* banner : {rtLeftUpDisp, rtTakaraGetDisp, rtKelpoLeaveDisp, rtSpeedUpDisp})
        banner->position.x = BannerParkedX;
    for (int lane = 1; lane <= LaneCount; ++lane) {
        Show(*rtHitEffect[lane], *imageHitEffect[lane], {0, 0});
        textButton_State[lane]->SetText("");
    }
    textShowComboPoint->SetAlpha(0);
}

void TonutoBoukenController::ShowJudgement(int pos, HitState state, int points)
{
    // The routines read hitMessage, dispHitState and dispComboNumber, so each is written before
    // the routine that needs it starts.
    hitMessage[pos] = JudgementWords[state];
    StartRoutine(Cor_Update_HitState(pos));
    StartRoutine(state == Miss ? Cor_ShakeDisplay(pos) : Cor_HitEffectDisplay(pos));

    dispHitState = state;
    dispComboNumber = comboCount;
    // One center display serves all lanes, so the older routine must stop before it could animate
    // the new text.
    StopRoutine(centerDisplay);
    centerDisplay = StartRoutine(Cor_CenterDisplay(points));
}

Routine TonutoBoukenController::Cor_CenterDisplay(int addScore)
{
    std::string text = JudgementWords[dispHitState];
    // A miss has already reset the combo and shows its word alone. A perfect at combo 12 reads
    // Perfect!!, 12 combo!! and 1000 point.
    if (dispComboNumber >= 2)
        text += "\n" + std::to_string(dispComboNumber) + " combo!!";
    if (dispHitState != Miss)
        text += "\n" + std::to_string(addScore) + " point";
    textShowComboPoint->SetText(text);
    // A tween adds time before its first draw, so the starting look is set here and held for a
    // frame.
    Show(*goShowComboPoint, *textShowComboPoint, CenterPhases[0].from);
    co_await engine::NextFrame();

    const Condition isSongStarting = [this] { return SongClock() <= QuietStartSeconds; };
    co_await Pop(goShowComboPoint, textShowComboPoint, CenterPhases, isSongStarting);
}

Routine TonutoBoukenController::Cor_Update_HitState(int buttonNum)
{
    engine::Text& word = *textButton_State[buttonNum];
    const Condition isTakenOver = NextPressJudged(hitNezumiId[buttonNum]);
    const Vec2 from{word.Owner().position.x, WordFromY};
    const Vec2 to{from.x, WordToY};
    word.SetText(hitMessage[buttonNum]);
    co_await Slide(&word.Owner(), from, to, WordRiseSeconds, isTakenOver);
    co_await engine::WaitForSeconds(WordHoldSeconds);
    // After a takeover the word belongs to the newer rat and must not be blanked.
    if (!isTakenOver())
        word.SetText("");
}

Routine TonutoBoukenController::Cor_HitEffectDisplay(int buttonNum)
{
    // Pop keeps its own copy of the condition, since this function returns long before the flash
    // ends.
    return Pop(rtHitEffect[buttonNum], imageHitEffect[buttonNum], FlashPhases, NextPressJudged(hitNezumiId[buttonNum]));
}

Routine TonutoBoukenController::Cor_ShakeDisplay(int buttonNum)
{
    const Condition isCutShort = NextPressJudged(hitNezumiId[buttonNum]);
    for (Tween shake(2 * ShakeSeconds); shake.Step() && !isCutShort();) {
        // The reach grows from 0 to 25 at 0.1 s and is back at 0 at 0.2 s; at 0.05 s it is 12.5.
        const float reach = ShakeReach * (1 - std::abs(shake.Between(-1, 1)));
        rtGameField->position = defaultGameFieldPosition + Vec2{RandomSign(), RandomSign()} * reach;
        co_await engine::NextFrame();
    }
    rtGameField->position = defaultGameFieldPosition;
}

Routine TonutoBoukenController::Cor_TakaraGetDisplay(int keepTakaraCount)
{
    // GiveTakara counts the new treasure before it passes the count, so only a later one takes the
    // banner over.
    return SweepBanner(rtTakaraGetDisp, BonusPath(isLifeDisp), &isTakaraDisp,
                       [=, this] { return takaraCount != keepTakaraCount; });
}

Routine TonutoBoukenController::Cor_LifeUpDisplay(int keepLife)
{
    // Losing a heart leaves the banner alone; only a life above the announced one takes it over.
    return SweepBanner(rtLeftUpDisp, BonusPath(isTakaraDisp), &isLifeDisp, [=, this] { return life > keepLife; });
}

Routine TonutoBoukenController::Cor_SpeedUpDisplay()
{
    return SweepBanner(rtSpeedUpDisp, {{0, textHoseiY}, {0, BannerRise}, BannerSeconds}, nullptr, Never);
}

Routine TonutoBoukenController::Cor_KelpoLeaveDisplay()
{
    return SweepBanner(rtKelpoLeaveDisp, {{0, textHoseiY}, {BannerEdgeX, 0}, CatBannerSeconds}, nullptr, Never);
}
