#pragma once

#include "engine/Component.h"
#include "quest/DanjonScript.h"

/// The fortress of fire: two walls of flame that need the fire tool,
/// the altar of fire, the silver key and the green gem.
class Danjon04Controller : public engine::Single<Danjon04Controller>, public DanjonScript
{
public:
    Danjon04Controller();

    void Event_3_2();
    void Event_6_2();
    void Event_7_3();

private:
    void RunSlot(int floor, int eventSlot) override;
};
