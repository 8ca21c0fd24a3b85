#pragma once

#include "support/Stage.h"

#include <functional>

/// Plays the running rhythm game through real touches, a finger to each lane, reading the chart as a player reads the
/// falling rats.
class RhythmPlayer
{
public:
    explicit RhythmPlayer(Stage& stage) : stage(stage) {}

    /// Seconds after the beat at which it presses; negative is early.
    float lateness = 0;
    /// The song's clock that it goes by: by default the one that the rats show.
    std::function<float()> songClock;

    /// Touches the lanes whose notes are due in the coming frame. For a caller that runs the frames itself.
    void PressDueLanes();
    void Play(float seconds);
    /// Throws when the game ends first.
    void PlayUntil(const std::function<bool()>& isDone, float mostSeconds = 300);

private:
    Stage& stage;
    float lastClock = 0;
    int nextNote = 1;
};
