/*
 * Reads the chart of the running rhythm game and touches each lane as its note comes due.
 * PlayUntil presses before each step, since RunUntil tests its condition first, and `nextNote`
 * keeps the place in the chart between calls.
 */
#include "support/RhythmPlayer.h"

#include "minigame/TonutoBoukenController.h"

void RhythmPlayer::PressDueLanes()
{
    const TonutoBoukenController& game = TonutoBoukenController::Ins();
    // A clock that has gone back means a new game, so the chart is read from its first note,
    // number 1, again.
    if (game.gameTime < std::exchange(lastClock, game.gameTime))
        nextNote = 1;

    // Each note is pressed in the frame that is nearest to it.
    const float reach = (songClock ? songClock() : game.SongClock()) + 1.5f * Stage::FrameSeconds - lateness;
    // With the song at 10 s and no lateness, notes before 10.05 s are pressed; a lateness of 0.1 s
    // makes that 9.95 s.
    for (; nextNote <= game.musicalNoteNum && game.nezumiTiming[nextNote] * game.oneTemp < reach; ++nextNote) {
        if (!game.nezumiBorn[nextNote])
            continue;
        const int lane = game.nezumiPos[nextNote];
        const engine::Vec2 button = CenterOf(stage.Find(LaneButtonNames[lane]));
        stage.Engine().GetInput().PointerDown(lane, button);
        stage.Engine().GetInput().PointerUp(lane, button);
    }
}

void RhythmPlayer::Play(float seconds)
{
    const TonutoBoukenController& game = TonutoBoukenController::Ins();
    PlayUntil([&, end = game.tonutoBoukenTimeSec + seconds] { return game.tonutoBoukenTimeSec >= end; }, seconds + 1);
}

void RhythmPlayer::PlayUntil(const std::function<bool()>& isDone, float mostSeconds)
{
    stage.RunUntil(
        [&] {
            if (isDone())
                return true;
            if (!TonutoBoukenController::Ins().isGaming)
                throw std::runtime_error("the rhythm game has ended:\n" + stage.TextOf("Root"));
            PressDueLanes();
            return false;
        },
        mostSeconds);
}
