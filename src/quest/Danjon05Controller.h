#pragma once

#include "engine/Component.h"
#include "quest/DanjonScript.h"

/// The floating wind islands: each floor ends with a jump, and the gaps grow wider
/// on the way to the blue gem.
class Danjon05Controller : public engine::Single<Danjon05Controller>, public DanjonScript
{
public:
    Danjon05Controller();

    void Event_3_2();
    void Event_NextIsland();
    void Event_Watarenai();
    void Event_7_3();

private:
    void RunSlot(int floor, int eventSlot) override;
};
