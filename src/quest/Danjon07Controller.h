#pragma once

#include "engine/Component.h"
#include "quest/DanjonScript.h"

/// Dragon mountain: the steep road, the purple gem and,
/// once all the gems are gathered, the dragon on the summit.
class Danjon07Controller : public engine::Single<Danjon07Controller>, public DanjonScript
{
public:
    Danjon07Controller();

    void Event_Middle_Boss_1();
    void Event_Middle_Boss_2();
    void Event_Katsuraku();
    void Event_Boss();
    void Event_Dragon();

private:
    void RunSlot(int floor, int eventSlot) override;
};
