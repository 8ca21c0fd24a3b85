#pragma once

#include "engine/Component.h"
#include "quest/DanjonScript.h"

/// The castle with fog: without the head light the cat walks in circles
/// and never reaches the yellow gem.
class Danjon03Controller : public engine::Single<Danjon03Controller>, public DanjonScript
{
public:
    Danjon03Controller();

    void Event_HeadLight_Takara();
    void Event_4_2();
    void Event_6_3();

private:
    void RunSlot(int floor, int eventSlot) override;
    void RunEvent(int floor, int eventSlot);
    void WanderInFog(int floor);
};
