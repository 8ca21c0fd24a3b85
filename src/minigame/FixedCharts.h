#pragma once

#include <span>

namespace rhythm {

/// A beat of the song with one note, or with a chord of two.
struct ChartBeat
{
    int beat;
    int lane;
    int secondLane = 0;
};

/// The charts of the first three passes.
extern const std::span<const ChartBeat> Chart1;
extern const std::span<const ChartBeat> Chart2;
extern const std::span<const ChartBeat> Chart3;

} // namespace rhythm
