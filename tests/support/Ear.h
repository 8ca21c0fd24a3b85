#pragma once

#include "engine/Audio.h"

#include <array>
#include <chrono>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

/// The speakers' sound as the device takes it: the real output, mixing at its real size on its own thread and paced
/// by the real clock, on SDL's silent driver. A sample is heard when the device asks for its mix, plus its place in
/// the mix.
class Ear
{
public:
    using Moment = std::chrono::steady_clock::time_point;

    static constexpr auto FrameLength = std::chrono::microseconds(33'333);

    Ear();

    engine::AudioOutput& Output() { return *output; }

    /// Runs frames as the engine does: the output's update first, then what `play` asks for, with the frame's moment.
    void Run(int frames, const std::function<void(int frame, Moment at)>& play = {});

    /// Seconds from `after` until the first sample louder than `threshold` in a mix asked for since.
    double FirstLoud(Moment after, float threshold);
    /// The stereo frames heard from the moment `at` on, or none if it fell between two mixes or they end too soon.
    std::vector<float> Heard(Moment at, std::size_t frames);
    /// The energy of each channel over everything heard.
    std::array<double, 2> Energies();

    /// The frame of a stereo `clip` near `guess` at which `heard` matches it best.
    static std::int64_t Match(std::span<const float> heard, std::span<const float> clip, std::int64_t guess,
                              std::int64_t reach);
    static double Seconds(std::chrono::steady_clock::duration span);
    static Moment After(Moment moment, double seconds);

private:
    struct Mix
    {
        Moment asked;
        std::vector<float> samples;
    };

    std::mutex lock;
    std::vector<Mix> mixes;
    std::unique_ptr<engine::AudioOutput> output;
};
