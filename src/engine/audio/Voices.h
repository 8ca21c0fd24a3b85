#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {

/// The sources of a device that are heard, each started, turned and stopped at a moment of its own. A mix is rendered
/// in steps between those moments, so a sound is heard when it was asked to be, wherever a mix happens to begin.
///
/// A stream rises from silence over a few milliseconds, and every stop and change of volume ramps as well, so the
/// wave never steps. Moments are seconds on the output's own timeline. The game's thread asks, the mixing thread
/// renders; each call holds the lock for all it does.
class Voices
{
public:
    Voices(ALCdevice* device, int channels) : device(device), channels(channels) {}

    /// `source` starts at `at`: a stream from silence, an effect at its full volume.
    void Start(ALuint source, double at, float volume, bool isStream);
    /// `source` ramps down from `at` and is then stopped. False when it was never heard or has ended, so that it may
    /// go at once.
    bool Stop(ALuint source, double at);
    void SetVolume(ALuint source, double at, float volume);
    /// Forgets the source, which may then be deleted.
    void Forget(ALuint source);

    bool HasStarted(ALuint source) const;
    /// Played to its end, or ramped down and stopped.
    bool IsOver(ALuint source) const;
    /// Frames of its queue that the source has played by `at`, which may lie beyond the last mix; none before it
    /// starts.
    std::optional<double> FramesPlayedAt(ALuint source, double at, double framesPerSecond) const;
    /// Restarts a started stream whose queue ran dry.
    void Resume(ALuint source);

    /// Renders `frames` frames, the first of them heard at `start`.
    void Render(float* samples, int frames, double start);

private:
    struct Voice
    {
        ALuint source;
        bool isStream;
        bool hasStarted = false;
        /// Started in this step: OpenAL takes a new source's first gain as it is, so the ramp waits a frame.
        bool isFresh = false;
        bool isStopping = false;
        bool isOver = false;
        float volume;
        /// As last given to OpenAL, which moves to a new gain in a straight line over the next step.
        double gain = 0;
        double target = 0;
        int rampLeft = 0;
    };

    enum class Kind {
        Start,
        Stop,
        Volume,
    };

    struct Event
    {
        double at;
        Kind kind;
        ALuint source;
        float volume;
    };

    Voice* Find(ALuint source);
    const Voice* Find(ALuint source) const;
    void Apply(const Event& event);
    void Ramp(Voice& voice, double target);
    /// Sets the gain that each ramp reaches `frames` on.
    void StepRamps(int frames);
    /// Starts ramps held for a fresh start and stops the voices whose ramp down is over.
    void EndStep();

    mutable std::mutex lock;
    ALCdevice* device;
    int channels;
    std::vector<Voice> voices;
    /// In the order of their moments, which follow the frames.
    std::deque<Event> events;
    /// The moment that the last mix ended on.
    double mixedUntil = 0;
};

} // namespace engine
