/*
 * Plays one-shot effects by number and a looping talk blip, through two audio sources created when
 * the component awakes. A table fills the clip names once, and later calls look them up by effect
 * number. The silent flag in Gdb is read at each call, so setting it takes effect at once. Awake
 * has to run before any other method, because both source pointers are null until then.
 */
#include "core/SeController.h"

#include "core/Gfun.h"
#include "engine/Audio.h"
#include "engine/Node.h"

#include <utility>

namespace {

// A number without a row here keeps an empty name in the sound array, and Se_Play takes that as
// nothing to play.
constexpr std::pair<int, const char*> Clips[] = {
    {SeCursor, "sounds/cursor"},
    {SeDecide, "sounds/decide"},
    {SeCancel, "sounds/cancel"},
    {SeMeow, "sounds/meow"},
    {SeEquip, "sounds/equip"},
    {SeHammer, "sounds/hammer"},
    {SeCrafted, "sounds/crafted"},
    {SeExplosion, "sounds/explosion"},
    {SeCraftHammer, "sounds/craft_hammer"},
    {SeTonutoStart, "sounds/tonuto_start"},
    {SeTick, "sounds/tick"},
    {SePerfect, "sounds/perfect"},
    {SeHit, "sounds/hit"},
    {SeMiss, "sounds/miss"},
    {SeBonus, "sounds/bonus"},
    {SeCelebrate, "sounds/celebrate"},
    {SeGameOver, "sounds/game_over"},
    {SeLifeUp, "sounds/life_up"},
    {SeStrike, "sounds/strike"},
    {SeSpeedUp, "sounds/speed_up"},
    {SeShine, "sounds/shine"},
    {SeComplete, "sounds/complete"},
    {SeVoices, "sounds/voices"},
};

bool IsSilent()
{
    return Gdb::Ins().fSilentMode;
}

} // namespace

void SeController::Awake()
{
    Init();
}

void SeController::Init()
{
    for (const auto& [seNum, clip] : Clips)
        sound[seNum] = clip;
    // Two sources keep the sounds apart: Se_Stop cuts the effects without ending the talk blip,
    // and Talk_Stop does the reverse.
    audioSource = &Owner().AddChild("Effects").Add<engine::AudioSource>();
    talkSound1 = &Owner().AddChild("TalkBlip").Add<engine::AudioSource>("sounds/talk_blip", /*loops=*/true);
}

void SeController::Se_Play(int seNum, float afterSeconds)
{
    // The silent test comes first, so in silent mode the number is not even looked at. Otherwise
    // at() throws for a number outside the array, which is why the plain index in the next line
    // needs no check of its own.
    if (!IsSilent() && !sound.at(seNum).empty())
        audioSource->PlayOneShot(sound[seNum], afterSeconds);
}

void SeController::Se_Stop()
{
    if (!IsSilent())
        audioSource->Stop();
}

void SeController::Talk_Play()
{
    if (!IsSilent())
        talkSound1->Play();
}

void SeController::Talk_Stop()
{
    // Unlike Se_Stop this ignores silent mode. The blip loops, so a skipped stop would leave it
    // running with nothing to end it.
    talkSound1->Stop();
}

void SeController::Change_Volume()
{
    // Reads the volume from the player's record, so it has to run again after a load or a change
    // of the setting. Effects and blip share the one value.
    audioSource->SetVolume(Gfun::Ins().pd.seVolume);
    talkSound1->SetVolume(Gfun::Ins().pd.seVolume);
}
