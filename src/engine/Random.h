#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// The source of all chance; a test brings its own to script the draws.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    /// From `min` up to, but not including, `max`, which is above `min`.
    virtual int Int(int min, int max) = 0;
    /// From `min` to `max`, both included.
    virtual float Float(float min, float max) = 0;
};

/// Gives the same draws for the same seed with every standard library.
std::unique_ptr<RandomSource> MakeSeededRandom(std::uint32_t seed);

/// Draws from the running engine's source.
namespace Random {
/// Excludes `max`; gives `min` when the range is empty.
int Range(int min, int max);
/// Includes `max`.
float Range(float min, float max);
} // namespace Random

} // namespace engine
