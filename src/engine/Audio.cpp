/*
 * Gives each source a channel of its own from the running engine's host, so an engine must exist
 * first. While stopped, the source remembers where to start; while playing, the channel knows the
 * position.
 */
#include "engine/Audio.h"

#include "engine/Color.h"
#include "engine/Engine.h"

#include <cmath>

namespace engine {
namespace {

constexpr float SmallestSeekSeconds = 0.05f;
constexpr float LowestPitch = 0.01f;

} // namespace

AudioSource::AudioSource(AudioClip clip, bool loops)
    : channel(Engine::Current().GetHost().audio.OpenChannel()), clip(std::move(clip)), loops(loops)
{}

void AudioSource::Play()
{
    // The stored position is used up: after a stopped Seek(12), Play starts at 12, and a further
    // Play starts at 0.
    if (!clip.empty())
        channel->Play(clip, std::exchange(startPosition, 0), loops);
}

void AudioSource::Stop()
{
    channel->Stop();
    startPosition = 0;
}

void AudioSource::PlayOneShot(const AudioClip& effect, float afterSeconds)
{
    if (!effect.empty())
        channel->PlayOneShot(effect, afterSeconds);
}

void AudioSource::SetVolume(float value)
{
    volume = Color::Unit(value);
    channel->SetVolume(volume);
}

void AudioSource::SetPitch(float value)
{
    channel->SetPitch(std::max(LowestPitch, value));
}

float AudioSource::Position() const
{
    return IsPlaying() ? channel->Position() : startPosition;
}

void AudioSource::Seek(float seconds)
{
    seconds = std::max(0.0f, seconds);
    if (!IsPlaying())
        startPosition = seconds;
    else if (std::abs(seconds - channel->Position()) >= SmallestSeekSeconds)
        channel->Play(clip, seconds, loops);
}

double AudioDelay()
{
    return Engine::Current().GetHost().audio.Delay();
}

void SetQuickAudio(bool isQuick)
{
    Engine::Current().GetHost().audio.SetQuick(isQuick);
}

} // namespace engine
