#pragma once

#include "engine/Component.h"
#include "quest/DanjonScript.h"

/// The staircase of light: a spirit rat on every step, the gate that asks for the divine gear
/// and the last trial at the top.
class Danjon10Controller : public engine::Single<Danjon10Controller>, public DanjonScript
{
public:
    Danjon10Controller();

    void Event_Middle_Boss();
    void Event_HaveGodSoubi();
    void Event_Boss();

private:
    void RunSlot(int floor, int eventSlot) override;
};
