#pragma once

#include "engine/Component.h"
#include "quest/DanjonScript.h"

/// The steel fort: a silver door, a golden door,
/// the gold key and the indigo gem.
class Danjon06Controller : public engine::Single<Danjon06Controller>, public DanjonScript
{
public:
    Danjon06Controller();

    void Event_3_2();
    void Event_6_2();
    void Event_8_3();

private:
    void RunSlot(int floor, int eventSlot) override;
};
