#pragma once

#include "engine/Component.h"

/// The debug panel.
class DebugController : public engine::Single<DebugController>
{
public:
    void Add_Debug() {}
    void GotoTochu() {}
};
