/*
 * Draws random numbers from the host's source and offers a seeded one that scales the raw
 * generator output itself.
 */
#include "engine/Random.h"

#include "engine/Engine.h"

#include <random>

namespace engine {
namespace {

class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(std::uint32_t seed) : generator(seed) {}

    int Int(int min, int max) override
    {
        // Widened first, as `max - min` may not fit an int.
        const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
        // Scales a 32-bit draw down to the range: 2147483648, half of the span, with a count of 6
        // gives `min` + 3.
        return static_cast<int>(min + static_cast<std::int64_t>(generator() * count >> 32));
    }

    float Float(float min, float max) override
    {
        const double share = static_cast<double>(generator()) / std::mt19937::max();
        return static_cast<float>(min + share * (double{max} - min));
    }

private:
    std::mt19937 generator;
};

} // namespace

std::unique_ptr<RandomSource> MakeSeededRandom(std::uint32_t seed)
{
    return std::make_unique<SeededRandom>(seed);
}

int Random::Range(int min, int max)
{
    // An empty range takes no draw, so the sequence stays where it was.
    return max > min ? Engine::Current().GetHost().random.Int(min, max) : min;
}

float Random::Range(float min, float max)
{
    return Engine::Current().GetHost().random.Float(min, max);
}

} // namespace engine
