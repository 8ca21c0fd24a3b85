#include "support/Ear.h"

#include "engine/audio/Outputs.h"
#include "platform/desktop/Environment.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <thread>

Ear::Ear()
{
    // Nobody listens, and the device's pace is the real clock's.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    output = engine::OpenAudioDevice(platform::FindAssetDirectory(), [this](std::span<const float> samples, Moment at) {
        const std::scoped_lock hold(lock);
        mixes.push_back({at, {samples.begin(), samples.end()}});
    });
}

void Ear::Run(int frames, const std::function<void(int frame, Moment at)>& play)
{
    const Moment start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        std::this_thread::sleep_until(start + frame * FrameLength);
        const Moment at = std::chrono::steady_clock::now();
        output->Update(std::chrono::duration<float>(FrameLength).count());
        if (play)
            play(frame, at);
    }
}

double Ear::FirstLoud(Moment after, float threshold)
{
    const std::scoped_lock hold(lock);
    for (const Mix& mix : mixes)
        if (mix.asked > after)
            for (std::size_t at = 0; at < mix.samples.size(); ++at)
                if (std::abs(mix.samples[at]) > threshold)
                    return Seconds(mix.asked - after) + static_cast<double>(at / 2) / engine::MixingRate;
    throw std::runtime_error("a sound was never heard");
}

std::vector<float> Ear::Heard(Moment at, std::size_t frames)
{
    const std::scoped_lock hold(lock);
    std::vector<float> heard;
    for (const Mix& mix : mixes) {
        const double into = Seconds(at - mix.asked) * engine::MixingRate;
        if (heard.empty() && into >= 0 && into < static_cast<double>(mix.samples.size() / 2))
            heard.assign(mix.samples.begin() + 2 * static_cast<std::ptrdiff_t>(into), mix.samples.end());
        else if (!heard.empty())
            heard.insert(heard.end(), mix.samples.begin(), mix.samples.end());
        if (heard.size() >= 2 * frames) {
            heard.resize(2 * frames);
            return heard;
        }
    }
    return {};
}

std::array<double, 2> Ear::Energies()
{
    const std::scoped_lock hold(lock);
    std::array<double, 2> energies{};
    for (const Mix& mix : mixes)
        for (std::size_t at = 0; at < mix.samples.size(); ++at)
            energies[at % 2] += double{mix.samples[at]} * mix.samples[at];
    return energies;
}

std::int64_t Ear::Match(std::span<const float> heard, std::span<const float> clip, std::int64_t guess,
                        std::int64_t reach)
{
    std::int64_t best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    const auto last = static_cast<std::int64_t>((clip.size() - heard.size()) / 2);
    for (std::int64_t frame = std::max<std::int64_t>(0, guess - reach); frame <= std::min(last, guess + reach);
         ++frame) {
        double distance = 0;
        for (std::size_t at = 0; at < heard.size() && distance < bestDistance; ++at) {
            const double gap = heard[at] - clip[2 * static_cast<std::size_t>(frame) + at];
            distance += gap * gap;
        }
        if (distance < bestDistance) {
            best = frame;
            bestDistance = distance;
        }
    }
    return best;
}

double Ear::Seconds(std::chrono::steady_clock::duration span)
{
    return std::chrono::duration<double>(span).count();
}

Ear::Moment Ear::After(Moment moment, double seconds)
{
    return moment +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}
