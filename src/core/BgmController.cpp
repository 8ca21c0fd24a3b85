/*
 * Makes one audio source for each music number in Awake and steers them by that number. The other
 * methods need Awake to have run, as the pointers are null until then, and a number out of range
 * makes at() throw.
 */
#include "core/BgmController.h"

#include "core/Gfun.h"
#include "engine/Audio.h"
#include "engine/Node.h"

namespace {

struct Music
{
    const char* clip;
    bool loops;
};

// By music number. The rhythm game restarts its song itself.
constexpr std::array<Music, BgmCount> Pieces = {{
    {"", false},
    {"music/title", true},
    {"music/home", true},
    {"music/story", true},
    {"music/ending", true},
    {"music/tonuto", false},
}};

constexpr float MutedShare = 0.5f;

} // namespace

void BgmController::Awake()
{
    for (int bgmNum = 0; bgmNum < BgmCount; ++bgmNum)
        bgm[bgmNum] = &Owner().AddChild("Music").Add<engine::AudioSource>(Pieces[bgmNum].clip, Pieces[bgmNum].loops);
}

void BgmController::Bgm_Play(int bgmNum)
{
    // Checked only on starting: music already playing goes on when the mode is set.
    if (!Gdb::Ins().fSilentMode)
        bgm.at(bgmNum)->Play();
}

void BgmController::Bgm_Stop(int bgmNum)
{
    bgm.at(bgmNum)->Stop();
}

void BgmController::Bgm_Off()
{
    for (engine::AudioSource* source : bgm)
        source->Stop();
}

void BgmController::Change_Pitch(int bgmNum, float pitch)
{
    bgm.at(bgmNum)->SetPitch(pitch);
}

void BgmController::Change_Bgm_Time(int bgmNum, float sec)
{
    bgm.at(bgmNum)->Seek(sec);
}

void BgmController::Change_Volume(bool isMute)
{
    const float volume = Gfun::Ins().pd.bgmVolume;
    if (isMute && volume == 0)
        return;
    // Worked out from the saved volume, not the current one, so muting twice still gives half: 0.8
    // becomes 0.4. This also replaces what Change_Volume_Target set.
    for (engine::AudioSource* source : bgm)
        source->SetVolume(isMute ? volume * MutedShare : volume);
}

void BgmController::Change_Volume_Target(int bgmNum, float bgmVolume)
{
    bgm.at(bgmNum)->SetVolume(bgmVolume);
}
