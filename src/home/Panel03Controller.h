#pragma once

#include "engine/Component.h"

/// The log tab, and the history of the last twenty quests that it shows.
class Panel03Controller : public engine::Single<Panel03Controller>
{
public:
    /// Makes room for a new quest in entry 1: every log moves one entry back, and the oldest is lost.
    void RirekiWriteInitialize();
};
