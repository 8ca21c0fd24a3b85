/*
 * Turns new touches into lane presses by comparing the name of the object under each with the lane
 * buttons' names. Update scans afresh each frame while the game runs, then clears the count.
 */
#include "minigame/TapInput.h"

#include "engine/Engine.h"
#include "minigame/TonutoBoukenController.h"

void TapInput::Update()
{
    TonutoBoukenController& game = TonutoBoukenController::Ins();
    if (!isTapEnabled || !game.isGaming)
        return;
    Scan();
    for (int tap = 1; tap <= tapNum; ++tap)
        for (int lane = 1; lane <= LaneCount; ++lane)
            if (tapObjectName[tap] == LaneButtonNames[lane])
                game.PressLane(lane);
    tapNum = 0;
}

void TapInput::Scan()
{
    const engine::Input& input = engine::Engine::Current().GetInput();
    const std::vector<engine::Touch> touches = input.Touches();
    tapNum = std::min(static_cast<int>(touches.size()), MaxTouches);
    for (int tap = 1; tap <= tapNum; ++tap) {
        const engine::Touch& touch = touches[tap - 1];
        // A finger that stays down must not press again: the next rat would be judged a miss.
        const engine::Node* hit = touch.began ? input.HitTest(touch.position) : nullptr;
        // An empty name matches no lane, since the comparison starts at lane 1.
        tapObjectName[tap] = hit ? hit->name : "";
    }
}
