#pragma once

#include "engine/Audio.h"

#include <chrono>
#include <functional>
#include <span>

namespace engine {

inline constexpr int MixingRate = 44100;

/// Hears what the speakers are handed, the two channels interleaved, with the moment at which the device asked for it.
using SpeakerTap = std::function<void(std::span<const float>, std::chrono::steady_clock::time_point)>;

/// Plays on the default device, or nowhere when there is none. A tap, on the device's thread, hears each mix.
std::unique_ptr<AudioOutput> OpenAudioDevice(const std::string& assetDirectory, SpeakerTap tap = {});

/// Mixes as a device would, but at the pace of the frames, and hands the mono samples to `listener`.
std::unique_ptr<AudioOutput> OpenAudioLoopback(const std::string& assetDirectory,
                                               std::function<void(std::span<const float>)> listener);

} // namespace engine
