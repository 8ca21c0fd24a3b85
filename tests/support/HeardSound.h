#pragma once

#include "engine/audio/Outputs.h"

#include <array>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

/// Everything that the speakers were handed, each mix with the moment at which it reaches them, on the device's
/// clock in seconds. It may be listened to from the device's thread while it is read.
class HeardSound
{
public:
    /// Hears each mix as the speakers get it.
    engine::SpeakerTap Tap();

    /// Seconds from `after` until the first sample louder than `threshold` that is heard since.
    double FirstLoud(double after, float threshold);
    /// Moments at which a sound louder than `threshold` begins after `quiet` seconds of none.
    std::vector<double> Onsets(double from, float threshold, double quiet);
    /// Where nothing at all is heard, from its first silent moment to its first one heard again, for silences of at
    /// least `shortest` seconds after `from`. A silence that goes on to the end has none.
    std::vector<std::pair<double, double>> Silences(double from, double shortest);
    /// The stereo frames heard from the moment `at` on, or none if the mixes leave a gap there or end too soon.
    std::vector<float> Heard(double at, std::size_t frames);
    /// The energy of each channel over everything heard.
    std::array<double, 2> Energies();
    /// The moment at which the last mix so far ends.
    double End();
    /// The speakers were let go of at `moment`, and what they were handed for later was never heard.
    void CutFrom(double moment);
    /// Lets go of the mixes that end before `moment`, for a long listen.
    void ForgetBefore(double moment);

    /// The frame of a stereo `clip` near `guess` at which `heard` matches it best.
    static std::int64_t Match(std::span<const float> heard, std::span<const float> clip, std::int64_t guess,
                              std::int64_t reach);

private:
    /// Visits each stereo frame heard from `from` on, with its moment; where the speakers were handed nothing, they
    /// are silent. Stops when `visit` says so.
    void ForEachFrame(double from, const std::function<bool(double moment, float left, float right)>& visit);

    struct Mix
    {
        double heard;
        std::vector<float> samples;
    };

    std::mutex lock;
    std::vector<Mix> mixes;
};
