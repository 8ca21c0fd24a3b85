#pragma once

#include "engine/Component.h"

/// The endings and their staff rolls.
class EndingController : public engine::Single<EndingController>
{
public:
    void Replay_Normal_Ending() {}
    void Replay_True_Ending() {}
    void Replay_MuzuiTrue_Ending() {}
    void Init_EndingString() {}
    void Start_Normal_Ending() {}
    void Start_True_Ending() {}
};
