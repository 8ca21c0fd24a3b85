#pragma once

#include "engine/Image.h"
#include "engine/Node.h"

#include <utility>

/// Sets a rat's picture running down the screen, toward the player.
/// Its object carries the animation that it starts.
class NormalNezumi_Animator : public engine::Component
{
public:
    explicit NormalNezumi_Animator(std::vector<engine::Sprite> runningDown) : runningDown(std::move(runningDown)) {}

    void Start() override
    {
        _animator = Owner().Get<engine::FrameAnimation>();
        _animator->Play(runningDown);
    }

private:
    std::vector<engine::Sprite> runningDown;
    engine::FrameAnimation* _animator = nullptr;
};
