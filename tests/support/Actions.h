#pragma once

#include "support/Game.h"

/// Things that a player does on the home screen, each through real taps.
namespace actions {

void ScrollAndTap(Game& game, std::string_view name);
void ChooseDestination(Game& game, int danjon, int floor);
/// From the quest tab, to the destination that is set; returns once the countdown shows.
void Depart(Game& game);
/// Lets the quest's time pass and takes the cat home.
void WelcomeBack(Game& game);
/// Turns the wheel through the latest log to its end.
void ReadLog(Game& game);

/// Taps through story scenes until another phase has opened.
void ReadStory(Game& game);
/// Taps through what Grandpa is saying, up to its end or to a question.
void Listen(Game& game);

} // namespace actions
