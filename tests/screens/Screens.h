#pragma once

#include "support/Game.h"

#include <gtest/gtest.h>

/// The tour of every screen. `TEST_P(Screens, Name)` runs once in each language, from the title of a new game.
class Screens : public testing::TestWithParam<const char*>
{
protected:
    void SetUp() override;

    /// Checks that what is on screen has its pictures and glyphs and fits its boxes, and writes it to
    /// screenshots/<language>/<name>.png in the build folder.
    void Look(const std::string& name);

    Game game;
};
