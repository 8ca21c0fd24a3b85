#pragma once

#include "core/Gfun.h"
#include "minigame/TonutoBoukenController.h"
#include "support/Game.h"
#include "support/RhythmPlayer.h"

#include <gmock/gmock.h>

/// Opens the rhythm game with so much left of a quest as it begins, and waits until it can be played.
inline void BeginRhythmGame(Game& game, engine::TimeSpan questLeft, int danjon = Cave)
{
    game.WaitForFade();
    Pd& pd = Gfun::Ins().pd;
    pd.BoukenDanjonNumber = danjon;
    Gfun::Ins().GotoTonutoPhase();
    game.WaitForFade();
    // The fade takes a while, so the game is begun anew at a known moment.
    TonutoBoukenController& rhythm = TonutoBoukenController::Ins();
    rhythm.isGaming = false;
    rhythm.isGameEnd = true;
    game.Step(2);
    pd.EndTime = game.clock.now + questLeft;
    rhythm.InitGame();
}

class Rhythm : public testing::Test
{
protected:
    void TearDown() override { EXPECT_THAT(game.log.errors, testing::IsEmpty()); }

    void Begin(engine::TimeSpan questLeft = std::chrono::minutes(30), int danjon = Cave)
    {
        BeginRhythmGame(game, questLeft, danjon);
    }

    Game game;
    RhythmPlayer player{game};
    TonutoBoukenController& rhythm = TonutoBoukenController::Ins();
    Pd& pd = Gfun::Ins().pd;
};
