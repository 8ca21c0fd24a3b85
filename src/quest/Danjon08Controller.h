#pragma once

#include "engine/Component.h"
#include "quest/DanjonScript.h"

/// The lighthouse: the Rage Rat's return, and Devilne
/// at the altar where the Rainbow Jewel belongs.
class Danjon08Controller : public engine::Single<Danjon08Controller>, public DanjonScript
{
public:
    Danjon08Controller();

    void Event_5_4();
    void Event_10_4();

private:
    void RunSlot(int floor, int eventSlot) override;
};
