#pragma once

#include "engine/Routine.h"

enum class Towards { Black, Clear };

/// Takes the black panel's opacity there in steps of 0.05 s. Enabling and disabling the panel is the caller's business.
engine::Routine FadeBlackPanel(Towards towards, float seconds);
