#pragma once

#include "engine/Component.h"
#include "quest/DanjonScript.h"

/// The cave: the first dungeon, with the door to Chami's world
/// and the Rage Rat who holds her captive on the last floor.
class Danjon01Controller : public engine::Single<Danjon01Controller>, public DanjonScript
{
public:
    Danjon01Controller();

    void Event_1_1();
    void Event_5_3();

private:
    void RunSlot(int floor, int eventSlot) override;
};
