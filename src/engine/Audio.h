#pragma once

#include "engine/Component.h"

#include <cstddef>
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
    /// Heard `afterSeconds` later than what the frame asks for at once. A sound asked for a moment of its own, before
    /// or after that, which a pause or a stalled frame has let pass by more than a mix, is not heard at all.
    virtual void PlayOneShot(const AudioClip& clip, float afterSeconds) = 0;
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
    /// Seconds from the moment of a frame until what it asks for reaches the speakers; none where nobody listens.
    virtual double Delay() const { return 0; }
    /// While set, what a frame asks for reaches the speakers sooner, at the cost of waking more often.
    virtual void SetQuick(bool) {}
    /// Changes of sound asked for that wait for the mix that they are heard in: a few, however long no device plays.
    virtual std::size_t Waiting() const { return 0; }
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
    /// `afterSeconds` later than what the frame asks for at once, which lets a sound be asked for ahead of its moment;
    /// one whose moment has passed by more than a mix is left out.
    void PlayOneShot(const AudioClip& effect, float afterSeconds = 0);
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

/// Seconds from the moment of the frame at hand until what it asks for is heard: a sound that must be heard at a
/// moment of the game's clock is asked for so much ahead of it.
double AudioDelay();
/// For play that answers a tap in time, sound reaches the speakers sooner while it is set.
void SetQuickAudio(bool isQuick);

} // namespace engine
