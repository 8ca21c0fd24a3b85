#pragma once

#include "engine/Routine.h"

/// Asks the store for its review dialog.
class AppReview
{
public:
    static engine::Routine Request() { co_return; }
};
