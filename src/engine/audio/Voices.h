#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {

/// The sources of a device that are heard, each started, turned and stopped at a moment of its own. A mix is rendered
/// in steps between those moments, so a sound is heard when it was asked to be, wherever a mix happens to begin.
///
/// A stream rises from silence over a few milliseconds, and every stop and change of volume ramps as well, so the
/// wave never steps; so does a stream whose queue is about to run dry. Moments are seconds on the output's own
/// timeline. The game's thread asks, the mixing thread renders; each call holds the lock for all it does.
class Voices
{
public:
    /// Some 5 ms: short enough not to blur a cut or an attack, long enough not to click.
    static constexpr int RampFrames = 220;

    Voices(ALCdevice* device, int channels) : device(device), channels(channels) {}

    /// What becomes of a start that a mix finds more than its own length past: one asked for at once is heard as soon
    /// as it can be, and one asked for a moment of its own not at all, since off that moment it would be wrong.
    enum class WhenLate {
        PlaysAtOnce,
        IsDropped,
    };

    /// `source` starts at `at`: an effect at its full volume, or a stream, with `queuedFrames` in its queue so far,
    /// from silence.
    void Start(ALuint source, double at, float volume, std::optional<std::int64_t> queuedFrames = std::nullopt,
               WhenLate late = WhenLate::PlaysAtOnce);
    /// `source` ramps down from `at` and is then stopped. False when it was never heard or has ended, so that it may
    /// go at once.
    bool Stop(ALuint source, double at);
    /// From `at` on: what is heard before then keeps the volume it had.
    void SetVolume(ALuint source, double at, float volume);
    /// Forgets the source, which may then be deleted.
    void Forget(ALuint source);

    /// Puts a buffer of `frames` frames at the end of a stream's queue.
    void Queue(ALuint source, ALuint buffer, std::int64_t frames);
    /// Takes the buffer at the head of a stream's queue, which must have been played, off it.
    void Unqueue(ALuint source, ALuint buffer, std::int64_t frames);

    bool HasStarted(ALuint source) const;
    /// Played to its end, or ramped down and stopped.
    bool IsOver(ALuint source) const;
    /// A stream that played all it was given before it was given more.
    bool HasRunDry(ALuint source) const;
    /// Frames of its queue that the source has played by `at`, which may lie beyond the last mix; none before it
    /// starts. A stream that ran dry is counted on as if it had played along.
    std::optional<double> FramesPlayedAt(ALuint source, double at, double framesPerSecond) const;

    /// Renders `frames` frames, the first of them heard at `start`.
    void Render(float* samples, int frames, double start);
    /// No mix is asked for until `ResumeAt`, which brings all that is asked for meanwhile to the first mix after it: of
    /// the changes of a source's volume only the last one is kept.
    void Hold();
    /// Nothing was heard until `start`, where mixing goes on: what was not heard meanwhile did not play.
    void ResumeAt(double start);
    /// The changes that wait for their mix.
    std::size_t Waiting() const;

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
        /// Ramping down because its queue is about to end.
        bool isRunningDry = false;
        float volume;
        /// As last given to OpenAL, which moves to a new gain in a straight line over the next step.
        double gain = 0;
        double target = 0;
        int rampLeft = 0;
        /// Of a stream: the frames in its queue, played ones too, which OpenAL does not tell.
        std::int64_t queuedFrames = 0;
        /// The moment at which a stream's queue ran out, and how much of what is queued now it had played by then.
        std::optional<double> dryAt;
        std::int64_t dryFrames = 0;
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
        /// Of a change of volume.
        float volume = 0;
        /// Of a start.
        WhenLate late = WhenLate::PlaysAtOnce;
    };

    Voice* Find(ALuint source);
    const Voice* Find(ALuint source) const;
    void Add(const Event& event);
    void Apply(const Event& event);
    /// Leaves a source that was to start unheard, and over.
    void Drop(ALuint source);
    void Ramp(Voice& voice, double target, int frames);
    /// Frames of the mix that a playing stream can still fill before its queue ends.
    long long FramesLeft(const Voice& voice) const;
    /// Turns a stream down before its queue runs out, or up again once it has more. Returns the frames until the
    /// next such turn may be due.
    long long WatchQueues(long long step);
    /// Sets the gain that each ramp reaches `frames` on.
    void StepRamps(int frames);
    /// Starts ramps held for a fresh start, stops the voices whose ramp down is over, and notes the streams that ran
    /// dry by `moment`.
    void EndStep(double moment);

    mutable std::mutex lock;
    ALCdevice* device;
    int channels;
    std::vector<Voice> voices;
    /// In the order of their moments, which follow the frames.
    std::deque<Event> events;
    /// The moment that the last mix ended on.
    double mixedUntil = 0;
    bool isHeld = false;
};

} // namespace engine
