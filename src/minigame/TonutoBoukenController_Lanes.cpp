/*
 * Turns a press in a lane into a pose and a mark in tonutoState that a falling rat of that lane
 * can take up. PressLane picks the lane's handler, and Cor_Button holds pose and mark for a short
 * while. A rat that is judged clears the mark early, while the pose stays for its full time.
 */
#include "engine/Image.h"
#include "minigame/TapInput.h"
#include "minigame/TonutoBoukenController.h"

#include <ranges>

namespace {

constexpr float PressSeconds = 0.2f;
constexpr float ColorBarAlpha = 32.0f / 255;

} // namespace

void TonutoBoukenController::InitLanes()
{
    tonutoState.fill(false);
    for (engine::Node* pose : goTonuto_Button | std::views::drop(1))
        pose->SetActive(false);
    ShowRestingPose();
    for (engine::Image* bar : srColorBar | std::views::drop(1))
        bar->SetAlpha(ColorBarAlpha);
}

void TonutoBoukenController::ShowRestingPose()
{
    // Reads the lane poses, so these must be switched before the call.
    goTonuto_Center->SetActive(std::ranges::none_of(goTonuto_Button | std::views::drop(1), &engine::Node::IsActive));
}

void TonutoBoukenController::OnClick_TonutoButton(int num)
{
    // Numbers outside the lanes are dropped here, since at() in PressLane would throw on them.
    if (!TapInput::Ins().isTapEnabled && num >= 1 && num <= LaneCount)
        PressLane(num);
}

void TonutoBoukenController::PressLane(int lane)
{
    using Game = TonutoBoukenController;
    // Counted from 0: lane 3 takes the entry at 2.
    constexpr std::array Presses = {&Game::Button1_Down, &Game::Button2_Down, &Game::Button3_Down, &Game::Button4_Down};
    (this->*Presses.at(lane - 1))();
}

void TonutoBoukenController::StartPress(engine::Routine press)
{
    if (!isGameOver)
        StartRoutine(std::move(press));
}

// The resting pose changes in the same frame, so that Grandpa is never doubled and never gone.
engine::Routine TonutoBoukenController::Cor_Button(int lane)
{
    goTonuto_Button[lane]->SetActive(true);
    tonutoState[lane] = true;
    ShowRestingPose();
    co_await engine::WaitForSecondsRealtime(PressSeconds);
    goTonuto_Button[lane]->SetActive(false);
    tonutoState[lane] = false;
    ShowRestingPose();
}
