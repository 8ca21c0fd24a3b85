#include "engine/audio/Limiter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float FullScale = 1;
constexpr double LookaheadSeconds = 0.001;
constexpr double HoldSeconds = 0.002;
constexpr double ReleaseSeconds = 0.2;
/// Close enough to full gain to hand the mix back to the plain delay.
constexpr double FullGainGap = 1e-5;

float Peak(std::span<const float> samples)
{
    // In eight lanes at once, which the compiler turns into vector instructions; the mix is scanned whole each time.
    constexpr std::size_t Lanes = 8;
    std::array<float, Lanes> peaks{};
    std::size_t at = 0;
    for (; at + Lanes <= samples.size(); at += Lanes)
        for (std::size_t lane = 0; lane < Lanes; ++lane)
            peaks[lane] = std::max(peaks[lane], std::abs(samples[at + lane]));
    for (; at < samples.size(); ++at)
        peaks[0] = std::max(peaks[0], std::abs(samples[at]));
    return std::ranges::max(peaks);
}

} // namespace

Limiter::Limiter(int channels, int rate)
    : channels(channels), lookahead(static_cast<int>(std::lround(LookaheadSeconds * rate))),
      hold(static_cast<int>(std::lround(HoldSeconds * rate))), release(1 - std::exp(-1 / (ReleaseSeconds * rate))),
      line(static_cast<std::size_t>(lookahead * channels))
{}

void Limiter::Process(std::span<float> samples)
{
    const std::size_t delayed = line.size();
    line.insert(line.end(), samples.begin(), samples.end());
    if (gain == 1 && holdLeft == 0 && Peak(samples) <= FullScale) {
        std::copy_n(line.begin(), samples.size(), samples.begin());
    } else {
        const auto frameSize = static_cast<std::size_t>(channels);
        for (std::size_t at = 0; at < samples.size(); at += frameSize) {
            Step(Peak(std::span(line).subspan(delayed + at, frameSize)));
            // The gain meets each peak as it leaves; clamping only guards against rounding.
            for (std::size_t channel = 0; channel < frameSize; ++channel)
                samples[at + channel] =
                    std::clamp(static_cast<float>(line[at + channel] * gain), -FullScale, FullScale);
        }
    }
    line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(samples.size()));
}

void Limiter::Step(float peak)
{
    if (peak > FullScale) {
        // This frame leaves after `lookahead` more steps: by then the gain must be down to what it allows.
        const double allowed = FullScale / peak;
        if (allowed < std::max(target, gain - step * lookahead)) {
            step = std::max(step, (gain - allowed) / lookahead);
            target = std::min(target, allowed);
        }
        holdLeft = lookahead + hold;
    }
    if (gain > target) {
        gain = std::max(target, gain - step);
    } else if (holdLeft == 0 && gain < 1) {
        gain = 1 - gain <= FullGainGap ? 1 : gain + (1 - gain) * release;
        target = gain;
    }
    if (gain <= target)
        step = 0;
    if (holdLeft > 0)
        --holdLeft;
}

} // namespace engine
