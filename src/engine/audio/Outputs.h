#pragma once

#include "engine/Audio.h"

#include <functional>
#include <span>

namespace engine {

inline constexpr int MixingRate = 44100;

/// What plays the speakers' mixes, and the clock by which it asks for them: SDL's audio device, or a test's.
///
/// A mix is heard at the speakers one buffer after the device asks for it, the buffer that it plays while the next
/// mix is made, and each sample its place in the mix later again.
class SpeakerDevice
{
public:
    /// Fills `samples`, the two channels interleaved, for the device that asked for them at `askedSeconds`.
    using Mixing = std::function<void(std::span<float> samples, double askedSeconds)>;

    virtual ~SpeakerDevice() = default;
    /// Starts asking `mix` for mixes of about `frames` frames, on a thread of the device's own. Returns the frames of
    /// a mix that the device obtained, which are also those of its buffer; 0 when there is nothing to play on.
    virtual int Open(int frames, Mixing mix) = 0;
    /// Stops asking; what the device was last handed may be cut short.
    virtual void Close() = 0;
    /// Seconds on the clock by which mixes are asked for.
    virtual double Now() const = 0;
    /// Returns once the device has asked for one more mix, or `mostSeconds` later.
    virtual void AwaitMix(double mostSeconds) = 0;
};

/// The default device through SDL, on the real clock.
std::unique_ptr<SpeakerDevice> OpenSdlSpeakers();

/// Hears what the speakers are handed, the two channels interleaved, with the moment at which its first frame reaches
/// them on the device's clock.
using SpeakerTap = std::function<void(std::span<const float>, double heardSeconds)>;

/// Plays on `device`, or nowhere when it has nothing to play on. A tap, on the device's thread, hears each mix.
std::unique_ptr<AudioOutput> OpenSpeakers(const std::string& assetDirectory, std::unique_ptr<SpeakerDevice> device,
                                          SpeakerTap tap = {});
/// Plays on the default device, or nowhere when there is none.
std::unique_ptr<AudioOutput> OpenAudioDevice(const std::string& assetDirectory, SpeakerTap tap = {});

/// Mixes as a device would, but at the pace of the frames, and hands the mono samples to `listener`.
std::unique_ptr<AudioOutput> OpenAudioLoopback(const std::string& assetDirectory,
                                               std::function<void(std::span<const float>)> listener);

} // namespace engine
