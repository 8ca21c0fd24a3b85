#pragma once

#include "engine/Component.h"

#include <memory>
#include <string>

namespace engine {

/// Names a sound: an Ogg file by its path under the assets without the extension ("sounds/meow").
using AudioClip = std::string;

/// One voice of an audio output: a streamed clip, and any number of short clips over it.
class AudioChannel
{
public:
    virtual ~AudioChannel() = default;
    virtual void Play(const AudioClip& clip, float fromSeconds, bool loops) = 0;
    virtual void PlayOneShot(const AudioClip& clip) = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetPitch(float pitch) = 0;
    /// Of the streamed clip.
    virtual bool IsPlaying() const = 0;
    virtual float Position() const = 0;
};

/// Where sound goes: a device, nowhere, or a test's record.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;
    virtual std::unique_ptr<AudioChannel> OpenChannel() = 0;
    /// Once a frame, with the real time that has passed.
    virtual void Update(float seconds) = 0;
    virtual void SetPaused(bool isPaused) = 0;
};

/// Plays one streamed clip, and short effects on top of each other.
class AudioSource : public Component
{
public:
    explicit AudioSource(AudioClip clip = {}, bool loops = false);

    /// Starts at the position last set while stopped, else at the beginning. Does nothing without a clip.
    void Play();
    /// Stops the clip and every effect, and rewinds.
    void Stop();
    void PlayOneShot(const AudioClip& effect);
    bool IsPlaying() const { return channel->IsPlaying(); }

    float Volume() const { return volume; }
    /// Held within 0 to 1.
    void SetVolume(float value);
    void SetPitch(float value);
    /// Seconds into the clip.
    float Position() const;
    /// A playing source ignores a move too small to hear, which would only click.
    void Seek(float seconds);

private:
    std::unique_ptr<AudioChannel> channel;
    AudioClip clip;
    bool loops;
    float volume = 1;
    float startPosition = 0;
};

} // namespace engine
