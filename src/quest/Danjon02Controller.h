#pragma once

#include "engine/Component.h"
#include "quest/DanjonScript.h"

/// The seaside hideout: flooded rooms that need the dive tool,
/// the altar of water and the orange gem.
class Danjon02Controller : public engine::Single<Danjon02Controller>, public DanjonScript
{
public:
    Danjon02Controller();

    void Event_3_1();
    void Event_6_1();
    void Event_6_3();

private:
    void RunSlot(int floor, int eventSlot) override;
};
