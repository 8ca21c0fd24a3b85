#include "minigame/RhythmFixture.h"
#include "screens/Screens.h"

TEST_P(Screens, RhythmGame)
{
    const TonutoBoukenController& rhythm = TonutoBoukenController::Ins();
    for (Gdb::GetTakara& slot : Gfun::Ins().pd.boukenKiroku[Cave].getTakara)
        slot.fGet = true;
    game.EnterHome(); // which brings up the banner
    BeginRhythmGame(game, std::chrono::minutes(125));
    RhythmPlayer player(game);
    player.PlayUntil([&] { return rhythm.comboCount == 4; });
    game.Step();
    Look("rhythm_play");

    // After a miss here, the 10th rat gives the life back.
    player.lateness = 0.25f;
    player.PlayUntil([&] { return rhythm.life == 7; });
    player.lateness = 0;
    player.PlayUntil([&] { return rhythm.life == 8; });
    player.Play(0.3f);
    Look("rhythm_life_bonus");
    player.PlayUntil([&] { return rhythm.takaraCount == 1; });
    player.Play(0.3f);
    Look("rhythm_combo_bonus");

    player.PlayUntil([&] { return game.IsShown("FinishButton"); });
    player.Play(0.3f);
    Look("rhythm_cat_back");
    // While the last clear bonus still rests in its row.
    player.PlayUntil([&] { return rhythm.stageLevel == 2; });
    player.Play(0.2f);
    Look("rhythm_speed_up");

    game.Tap("FinishButton");
    Look("rhythm_end");
    game.Tap("ToumeiPanel");
    game.Run(1);
    Look("rhythm_result");
}
