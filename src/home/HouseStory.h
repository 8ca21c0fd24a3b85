#pragma once

/// Starts the scenes of the first pending main-story switch and applies what they bring about: a dungeon opened,
/// items given or taken. False when no such switch is pending.
bool StartPendingStoryScenes();

/// The lowest-numbered talk that waits to be told, or TalkNone.
int PendingTalk();

/// One of Chami's hints, drawn among those that suit the present stage of the game.
int DrawChamiHint();
