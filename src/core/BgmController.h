#pragma once

#include "core/SoundCodes.h"
#include "engine/Component.h"

#include <array>

namespace engine {
class AudioSource;
}

/// Plays the music, one source for each music number.
/// Nothing starts while Gdb::fSilentMode is set; everything else always acts.
class BgmController : public engine::Single<BgmController>
{
public:
    void Awake() override;

    void Bgm_Play(int bgmNum);
    void Bgm_Stop(int bgmNum);
    void Bgm_Off();
    void Change_Pitch(int bgmNum, float pitch);
    void Change_Bgm_Time(int bgmNum, float sec);
    /// Gives every source the player's music volume, or half of it while isMute.
    void Change_Volume(bool isMute);
    void Change_Volume_Target(int bgmNum, float bgmVolume);

    std::array<engine::AudioSource*, BgmCount> bgm{};
};
