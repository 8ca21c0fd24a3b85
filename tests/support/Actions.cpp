/*
 * Carries out a player's usual errands as taps and wheel turns. The loops watch the game's own
 * state instead of counting taps, so they work from whatever floor, log length or scene the game
 * is at.
 */
#include "support/Actions.h"

#include "core/Gfun.h"
#include "home/InfiniteScroll.h"

namespace actions {

void ScrollAndTap(Game& game, std::string_view name)
{
    game.ScrollTo(name);
    game.Tap(name);
}

void ChooseDestination(Game& game, int danjon, int floor)
{
    game.Tap("QuestTab");
    game.Tap("ChooseDestination");
    game.Tap("Dungeon" + std::to_string(danjon));
    const Pd& pd = Gfun::Ins().pd;
    // The floor must be one that can be selected, as nothing else ends this loop.
    while (pd.SelectMokuhyouKaisou != floor)
        game.Tap(pd.SelectMokuhyouKaisou < floor ? "FloorUp" : "FloorDown");
    game.Tap("DestinationDecide");
}

void Depart(Game& game)
{
    game.Tap("Go");
    game.Tap("BoukenStartYes");
    game.RunUntil([&] { return !game.IsShown("WarningBoukenStart"); });
    game.Step();
}

void WelcomeBack(Game& game)
{
    // Never sets the clock back: a quest that ended at 12:10 leaves a clock at 12:30 alone.
    game.clock.now = std::max(game.clock.now, Gfun::Ins().pd.EndTime);
    game.Tap("QuestTab");
    game.Tap("Welcome");
}

void ReadLog(Game& game)
{
    game.Tap("LogTab");
    // Never so fast that a row passes unseen.
    while (InfiniteScroll::Ins().activeIndex + InfiniteScroll::VisibleRows <= Gfun::Ins().pd.rirekiTurn[1])
        game.Wheel("LogList", -4);
}

void ReadStory(Game& game)
{
    game.RunUntil(
        [&] {
            // Taps only when the scene can take one, and otherwise lets time run on.
            if (game.CanTap("ScenarioPhase"))
                game.Tap("ScenarioPhase");
            return Gfun::Ins().pd.NowPhase != ScenarioPhase;
        },
        300);
    game.WaitForFade();
}

void Listen(Game& game)
{
    game.RunUntil([&] {
        if (game.CanTap("TalkBox"))
            game.Tap("TalkBox");
        return !Gdb::Ins().isEventing || game.IsShown("TalkQuestion");
    });
}

} // namespace actions
