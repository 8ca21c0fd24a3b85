#pragma once

#include "engine/Audio.h"

#include <functional>
#include <span>

namespace engine {

inline constexpr int MixingRate = 44100;

/// Plays on the default device, or nowhere when there is none.
std::unique_ptr<AudioOutput> OpenAudioDevice(const std::string& assetDirectory);

/// Mixes as a device would, but at the pace of the frames, and hands the mono samples to `listener`.
std::unique_ptr<AudioOutput> OpenAudioLoopback(const std::string& assetDirectory,
                                               std::function<void(std::span<const float>)> listener);

} // namespace engine
