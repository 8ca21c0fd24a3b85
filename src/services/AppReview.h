#pragma once

#include "engine/Routine.h"

/// Asks the store for its review dialog.
/// The game never learns whether the dialog was shown or what the player made of it.
class AppReview
{
public:
    static engine::Routine Request();
};
