/*
 * Moves one rat and decides what a press makes of it. While it falls, its height follows from the
 * song's clock, and it watches the press mark of its lane in tonutoState. A verdict is reported
 * through the Order_ methods and becomes the rat's state. The rat then flies off or drops until it
 * has left the screen, and Remove clears its mark in nezumiBorn.
 */
#include "minigame/TonutoGame_enemyController.h"

#include "core/Gfun.h"
#include "core/RecordLimits.h"
#include "minigame/TonutoBoukenController.h"

namespace {

constexpr float screenLowerPosY = -700;
constexpr float screenLefterPosX = -800;
constexpr float screenRighterPosX = 800;

// The windows, both ends included, measure a rat's height plus this.
constexpr float nezumiHoseiPosY = -100;
constexpr float missYupper = -360;
constexpr float hitYupper = -460;
constexpr float perfectYupper = -480;
constexpr float perfectYlower = -520;
constexpr float hitYlower = -540;
constexpr float missYlower = -560;

// In thousands of units or degrees a second.
constexpr float SpeedUnit = 1000;
constexpr PerLane<float> flyOffVelocityX = {0, -5, -5, 5, 5};
constexpr PerLane<float> perfectFlyOffVelocityY = {0, 10, 10, 10, 10};
constexpr PerLane<float> hitFlyOffVelocityY = {0, 5, 5, 5, 5};
constexpr PerLane<float> flyOffSpin = {0, -1, -1, 1, 1};
constexpr float DropVelocity = 20;

TonutoBoukenController& Game()
{
    return TonutoBoukenController::Ins();
}

} // namespace

TonutoGame_enemyController::State TonutoGame_enemyController::Judge(float y)
{
    // On the target, y -400, the height is -500, the middle of the perfect window. In terms of y,
    // perfect is -420 to -380, hit -440 to -360 and miss -460 to -260. The windows nest, so the
    // narrowest is tested first.
    const auto isWithin = [height = y + nezumiHoseiPosY](float lower, float upper) {
        return height >= lower && height <= upper;
    };
    if (isWithin(perfectYlower, perfectYupper))
        return FlyOffPerfect;
    if (isWithin(hitYlower, hitYupper))
        return FlyOffHit;
    return isWithin(missYlower, missYupper) ? Missed : Falling;
}

void TonutoGame_enemyController::Update()
{
    // Comes before isGameOver, or rats frozen by a finished game would stay.
    if (Game().isGameEnd)
        return Remove();
    if (Game().isGameOver)
        return;
    switch (myState) {
    case Falling:
        return Fall();
    case FlyOffPerfect:
    case FlyOffHit:
        return FlyOff();
    case Missed:
        return Drop();
    }
}

// Worked out from the clock instead of summed by frames, so slow frames cause no drift. A rat is
// at 800 one passTime before its beat, at -400 on it and at -700 a quarter of passTime after. With
// a song of 60 s and a passTime of 2, a rat due at 0.5 takes clock 59 as -1 and stands at 500.
float TonutoGame_enemyController::HeightByClock() const
{
    const TonutoBoukenController& game = Game();
    const float due = timing * game.oneTemp;
    float clock = game.SongClock();
    // Near the song's end, a rat of its first beats belongs to the pass to come.
    if (due < game.passTime && clock >= game.bgmSec - game.passTime)
        clock -= game.bgmSec;
    return targetPointPosY + (screenUpperPosY - targetPointPosY) * (due - clock) / game.passTime;
}

void TonutoGame_enemyController::Fall()
{
    myRect->position = {laneX[pos], HeightByClock()};
    // A press reaches down to -460 only, so a rat this low has been let through.
    if (myRect->position.y <= screenLowerPosY) {
        Game().Order_Miss(pos);
        myState = Missed;
    } else if (Game().tonutoState[pos]) {
        TakePress();
    }
}

void TonutoGame_enemyController::TakePress()
{
    const State verdict = Judge(myRect->position.y);
    // The press is left standing for another rat when this one is out of reach or not the lowest.
    if (verdict == Falling || IsBehindAnother())
        return;
    TonutoBoukenController& game = Game();
    // Set before the Order_ call, whose effects compare against this id.
    game.hitNezumiId[pos] = id;
    if (verdict == FlyOffPerfect)
        game.Order_Perfect(pos);
    else if (verdict == FlyOffHit)
        game.Order_Hit(pos);
    else
        game.Order_Miss(pos);
    myState = verdict;
    RecordLimits::CountUp(Gfun::Ins().pd.tonutoQuest_KillNezumi);
    // Uses up the press, so that it does not judge the next rat as well.
    game.tonutoState[pos] = false;
}

/// A press is for the lowest rat within its reach.
bool TonutoGame_enemyController::IsBehindAnother() const
{
    // With rats at -300 and -440, both within reach, the one at -440 takes the press.
    return std::ranges::any_of(Game().gamePanel->FindWithTag(Tag), [this](const engine::Node* other) {
        return other->Get<TonutoGame_enemyController>()->pos == pos && other->position.y < myRect->position.y &&
               Judge(other->position.y) != Falling;
    });
}

void TonutoGame_enemyController::FlyOff()
{
    const float step = engine::Time::Delta() * SpeedUnit;
    const PerLane<float>& rise = myState == FlyOffPerfect ? perfectFlyOffVelocityY : hitFlyOffVelocityY;
    // A perfect flies 5000 units sideways and 10000 up in a second, a hit 5000 each way. No lane
    // has a sideways speed of 0, so testing the two sides below is enough to end the flight.
    myRect->position = myRect->position + engine::Vec2{flyOffVelocityX[pos], rise[pos]} * step;
    myRect->rotation += flyOffSpin[pos] * step;
    if (myRect->position.x < screenLefterPosX || myRect->position.x > screenRighterPosX)
        Remove();
}

void TonutoGame_enemyController::Drop()
{
    myRect->position.y -= DropVelocity * SpeedUnit * engine::Time::Delta();
    if (myRect->position.y <= screenLowerPosY)
        Remove();
}

void TonutoGame_enemyController::Remove()
{
    Game().nezumiBorn[id] = false;
    Owner().Destroy();
}
