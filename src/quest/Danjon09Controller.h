#pragma once

#include "engine/Component.h"
#include "quest/DanjonScript.h"

/// The road of darkness: chests that only the head light finds,
/// and Devilne at the far end.
class Danjon09Controller : public engine::Single<Danjon09Controller>, public DanjonScript
{
public:
    Danjon09Controller();

    void Event_HeadLightTakara();
    void Event_Middle_Boss();
    void Event_Boss();

private:
    void RunSlot(int floor, int eventSlot) override;
};
