#pragma once

#include <algorithm>
#include <cstdint>

/// The largest values that a saved record may hold. The load refuses a record beyond them, so whatever makes a value
/// grow stops there, and a game that is played on never writes a save that it would refuse.
namespace RecordLimits {

// Far beyond what play can reach, and small enough that the game's sums of them cannot overflow.
constexpr int LargestItemValue = 9'999;
constexpr int LargestStatusValue = 999'999;
constexpr int LargestCount = 200'000'000;

/// Adds `amount` to a count or total, which stops at the largest count.
inline void CountUp(int& count, int amount = 1)
{
    count = static_cast<int>(std::min<std::int64_t>(std::int64_t{count} + amount, LargestCount));
}

} // namespace RecordLimits
