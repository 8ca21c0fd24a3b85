#pragma once

#include "engine/Component.h"

namespace engine {

/// Stacks the active children of its object from the top, so that a hidden row leaves no gap.
class VerticalLayout : public Component
{
public:
    explicit VerticalLayout(float spacing = 0) : spacing(spacing) {}

    float spacing;
    /// Makes the object as high as its rows, keeping its top edge: for the content of a scroll view.
    bool fitsHeight = false;

    void Arrange() override;
};

} // namespace engine
