#pragma once

#include "journeys/Wardrobe.h"

/// Plays the game from its title, as a patient player would who knows what each dungeon asks for.
/// It reads the record to decide, and changes it only through taps and drags; the waits pass on the clock alone.
class ScriptedPlayer
{
public:
    explicit ScriptedPlayer(Game& game) : wardrobe(game), game(game) {}

    /// Makes quests, and deals with what comes of each, until `isDone`. Throws when it is not getting anywhere.
    void PlayUntil(const std::function<bool()>& isDone);

    Wardrobe wardrobe;
    int quests = 0;
    int collapses = 0;
    int restarts = 0;
    bool hasPlayedRhythmGame = false;

private:
    struct Plan
    {
        int danjon;
        std::vector<int> items = {};
        int level = LevelFutsuu;
        int floorsShort = 0;
    };

    void GoHome();
    void CatchUp();
    void MakeQuest(const Plan& plan);
    void KeepGrandpaCompany();
    void PlayRhythmGame();

    Plan NextPlan();
    static Plan StoryPlan();
    static Plan HardPlan();
    static Plan Into(int danjon);
    std::optional<Plan> Obtain(int itemId);

    Game& game;
    int practiceQuests = 0; ///< Still to make in an easier dungeon, after a collapse.
};
