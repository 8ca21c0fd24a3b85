#pragma once

#include "core/SoundCodes.h"
#include "engine/Component.h"

#include <array>
#include <string>

namespace engine {
class AudioSource;
}

/// Plays the sound effects, on top of each other, and the blip of Grandpa's talk.
/// While Gdb::fSilentMode is set nothing starts and no effect is cut.
class SeController : public engine::Single<SeController>
{
public:
    void Awake() override;

    /// Heard `afterSeconds` later than the frame's other sounds.
    void Se_Play(int seNum, float afterSeconds = 0);
    void Se_Stop();
    void Talk_Play();
    void Talk_Stop();
    /// Applies the player's effect volume.
    void Change_Volume();

    std::array<std::string, SeCount> sound; // clip names by effect number
    engine::AudioSource* audioSource = nullptr;
    engine::AudioSource* talkSound1 = nullptr;

private:
    void Init();
};
