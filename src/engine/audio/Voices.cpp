/*
 * Renders a set of OpenAL sources in steps cut where something changes, so that starts, stops and
 * changes of volume fall on their own frames. Calls from outside put events in a queue sorted by
 * moment; `Render` takes out those that are due, applies them to their voices, sets the gains,
 * renders one step and then brings the voices' states up to date. A voice stays listed from
 * `Start` until `Forget`, even once it is over. The public methods take the lock, which the
 * private ones expect to be held already.
 */
#include "engine/audio/Voices.h"

#include "engine/audio/Outputs.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

ALint SourceState(ALuint source)
{
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace

void Voices::Start(ALuint source, double at, float volume, std::optional<std::int64_t> queuedFrames, WhenLate late)
{
    const std::scoped_lock hold(lock);
    // The voice is listed before its start is due, so that buffers queued meanwhile are already
    // counted.
    voices.push_back({.source = source,
                      .isStream = queuedFrames.has_value(),
                      .volume = volume,
                      .queuedFrames = queuedFrames.value_or(0)});
    Add({.at = at, .kind = Kind::Start, .source = source, .late = late});
}

bool Voices::Stop(ALuint source, double at)
{
    const std::scoped_lock hold(lock);
    const Voice* voice = Find(source);
    if (!voice || !voice->hasStarted || voice->isOver)
        return false;
    if (voice->isStopping)
        return true;
    // An effect that played out, or a stream that ran dry, has nothing left to ramp.
    if (SourceState(source) == AL_STOPPED)
        return false;
    Add({.at = at, .kind = Kind::Stop, .source = source});
    return true;
}

void Voices::SetVolume(ALuint source, double at, float volume)
{
    const std::scoped_lock hold(lock);
    // Held, every change waits for the same mix, where the last one is all that counts.
    if (isHeld)
        std::erase_if(events, [&](const Event& event) { return event.kind == Kind::Volume && event.source == source; });
    Add({.at = at, .kind = Kind::Volume, .source = source, .volume = volume});
}

void Voices::Forget(ALuint source)
{
    const std::scoped_lock hold(lock);
    std::erase_if(voices, [&](const Voice& voice) { return voice.source == source; });
    // The waiting events must go too: OpenAL may give a deleted source's name to a new one, which
    // would then receive them.
    std::erase_if(events, [&](const Event& event) { return event.source == source; });
}

void Voices::Queue(ALuint source, ALuint buffer, std::int64_t frames)
{
    const std::scoped_lock hold(lock);
    alSourceQueueBuffers(source, 1, &buffer);
    if (Voice* voice = Find(source))
        voice->queuedFrames += frames;
}

void Voices::Unqueue(ALuint source, ALuint buffer, std::int64_t frames)
{
    const std::scoped_lock hold(lock);
    // The offset that OpenAL reports moves with the head of the queue, and so must the count, in the same breath.
    alSourceUnqueueBuffers(source, 1, &buffer);
    if (Voice* voice = Find(source)) {
        voice->queuedFrames -= frames;
        // Both counts run from the head of the queue: a stream that ran dry after 3000 frames has
        // 2000 once a buffer of 1000 is taken off.
        voice->dryFrames -= frames;
    }
}

bool Voices::HasStarted(ALuint source) const
{
    const std::scoped_lock hold(lock);
    const Voice* voice = Find(source);
    return voice && voice->hasStarted;
}

bool Voices::IsOver(ALuint source) const
{
    const std::scoped_lock hold(lock);
    const Voice* voice = Find(source);
    // A stopping voice is over only when `EndStep` has said so, while a stream that ran dry counts
    // as over at once.
    return !voice || voice->isOver || (voice->hasStarted && !voice->isStopping && SourceState(source) == AL_STOPPED);
}

bool Voices::HasRunDry(ALuint source) const
{
    const std::scoped_lock hold(lock);
    const Voice* voice = Find(source);
    return voice && voice->dryAt && !voice->isStopping;
}

std::optional<double> Voices::FramesPlayedAt(ALuint source, double at, double framesPerSecond) const
{
    const std::scoped_lock hold(lock);
    const Voice* voice = Find(source);
    if (!voice || !voice->hasStarted)
        return std::nullopt;
    // A stopped source no longer tells how far it got, so the count goes on from the noted one:
    // 3000 frames, half a second later at 44100 a second, make 25050.
    if (voice->dryAt)
        return static_cast<double>(voice->dryFrames) + std::max(0.0, at - *voice->dryAt) * framesPerSecond;
    ALint played = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &played);
    // Between mixes the source stands still where the last one left it, while what is heard goes on.
    const double ahead = SourceState(source) == AL_PLAYING ? std::max(0.0, at - mixedUntil) * framesPerSecond : 0;
    // With the last mix ending at 10.00, asking for 10.01 at 44100 frames a second adds 441
    // frames; a moment before that end adds none.
    return played + ahead;
}

void Voices::Render(float* samples, int frames, double start)
{
    const std::scoped_lock hold(lock);
    const auto offsetOf = [&](const Event& event) { return std::llround((event.at - start) * MixingRate); };
    for (int done = 0; done < frames;) {
        while (!events.empty() && offsetOf(events.front()) <= done) {
            const Event& event = events.front();
            // In a mix of 1024 frames, a start 1024 frames late still plays and one 1025 late is
            // dropped.
            if (event.late == WhenLate::IsDropped && offsetOf(event) < done - frames)
                Drop(event.source);
            else
                Apply(event);
            events.pop_front();
        }
        // The step ends at whatever comes first. In a mix of 1024 frames, a volume change due at
        // frame 441 for a lone effect gives steps of 441, 220 for the ramp, and 363. No limit
        // falls below one frame, so the loop always moves on.
        long long step = frames - done;
        if (!events.empty())
            step = std::min(step, offsetOf(events.front()) - done);
        step = WatchQueues(step);
        for (const Voice& voice : voices)
            step = std::min<long long>(step, voice.isFresh ? 1 : voice.rampLeft > 0 ? voice.rampLeft : step);
        // Gains go in before the step is rendered, since each is the one to be reached at its end.
        StepRamps(static_cast<int>(step));
        alcRenderSamplesSOFT(device, samples + static_cast<std::ptrdiff_t>(done) * channels,
                             static_cast<ALCsizei>(step));
        done += static_cast<int>(step);
        EndStep(start + static_cast<double>(done) / MixingRate);
    }
    mixedUntil = start + static_cast<double>(frames) / MixingRate;
}

void Voices::Hold()
{
    const std::scoped_lock hold(lock);
    isHeld = true;
}

void Voices::ResumeAt(double start)
{
    const std::scoped_lock hold(lock);
    isHeld = false;
    // Keeps `FramesPlayedAt` from counting the silence as played: after a mix that ended at 5 and
    // a start at 8, a source is 0.1 seconds ahead at 8.1, not 3.1.
    mixedUntil = std::max(mixedUntil, start);
}

std::size_t Voices::Waiting() const
{
    const std::scoped_lock hold(lock);
    return events.size();
}

Voices::Voice* Voices::Find(ALuint source)
{
    const auto found = std::ranges::find(voices, source, &Voice::source);
    return found == voices.end() ? nullptr : &*found;
}

const Voices::Voice* Voices::Find(ALuint source) const
{
    const auto found = std::ranges::find(voices, source, &Voice::source);
    return found == voices.end() ? nullptr : &*found;
}

void Voices::Add(const Event& event)
{
    // Events of the same moment keep the order they were asked for in, so the later of two volumes
    // wins.
    events.insert(std::ranges::upper_bound(events, event.at, {}, &Event::at), event);
}

void Voices::Apply(const Event& event)
{
    Voice* voice = Find(event.source);
    // `SetVolume` adds its event without looking the source up, so there may be no voice for it.
    if (!voice)
        return;
    switch (event.kind) {
    case Kind::Start:
        // Its volume is the one that the changes before its moment left it.
        voice->hasStarted = true;
        voice->isFresh = voice->isStream;
        voice->gain = voice->target = voice->isStream ? 0 : voice->volume;
        alSourcef(voice->source, AL_GAIN, static_cast<float>(voice->gain));
        alSourcePlay(voice->source);
        return;
    case Kind::Stop:
        voice->isStopping = true;
        // A stream that is running dry is on its way down already, and must be silent before its queue ends.
        if (!voice->isFresh && !voice->isRunningDry)
            Ramp(*voice, 0, RampFrames);
        return;
    case Kind::Volume:
        // Kept even when no ramp may begin now: a start, the end of a fresh step or a refilled
        // queue picks it up later.
        voice->volume = event.volume;
        if (voice->hasStarted && !voice->isStopping && !voice->isFresh && !voice->isRunningDry)
            Ramp(*voice, voice->volume, RampFrames);
        return;
    }
}

void Voices::Drop(ALuint source)
{
    if (Voice* voice = Find(source))
        voice->isOver = true;
}

void Voices::Ramp(Voice& voice, double target, int frames)
{
    voice.target = target;
    voice.rampLeft = frames;
}

long long Voices::FramesLeft(const Voice& voice) const
{
    ALint offset = 0;
    ALfloat pitch = 1;
    alGetSourcei(voice.source, AL_SAMPLE_OFFSET, &offset);
    alGetSourcef(voice.source, AL_PITCH, &pitch);
    // The offset counts played buffers still queued, as `queuedFrames` does. With 4000 queued, an
    // offset of 1000 and a pitch of 2, 1500 frames of the mix are left.
    return static_cast<long long>(static_cast<double>(voice.queuedFrames - offset) / pitch);
}

long long Voices::WatchQueues(long long step)
{
    for (Voice& voice : voices) {
        if (!voice.isStream || !voice.hasStarted || voice.isFresh || voice.isStopping || voice.isOver || voice.dryAt ||
            SourceState(voice.source) != AL_PLAYING)
            continue;
        const long long left = FramesLeft(voice);
        // With only 100 frames left the ramp takes 100, so it reaches silence just as the queue
        // ends. Turning up again needs more than 440, or the stream would flutter around a single
        // limit.
        if (!voice.isRunningDry && left <= RampFrames) {
            voice.isRunningDry = true;
            Ramp(voice, 0, static_cast<int>(std::max(1LL, left)));
        } else if (!voice.isRunningDry) {
            step = std::min(step, left - RampFrames);
        } else if (left > 2 * RampFrames) {
            // More came in time after all.
            voice.isRunningDry = false;
            Ramp(voice, voice.volume, RampFrames);
        }
    }
    return step;
}

void Voices::StepRamps(int frames)
{
    for (Voice& voice : voices)
        if (!voice.isFresh && voice.rampLeft > 0) {
            // Covers the step's share of what remains: from 0 to 1 over 220 frames, a step of 55
            // gives 0.25, and the last 165 land on 1. `Render` never steps past the end of a ramp.
            voice.gain += (voice.target - voice.gain) * frames / voice.rampLeft;
            voice.rampLeft -= frames;
            alSourcef(voice.source, AL_GAIN, static_cast<float>(voice.gain));
        }
}

void Voices::EndStep(double moment)
{
    for (Voice& voice : voices)
        if (voice.isFresh) {
            voice.isFresh = false;
            Ramp(voice, voice.isStopping ? 0 : voice.volume, RampFrames);
        } else if (voice.isStopping && voice.rampLeft == 0 && !voice.isOver) {
            alSourceStop(voice.source);
            voice.isOver = true;
        } else if (voice.isStream && voice.hasStarted && !voice.isStopping && !voice.dryAt &&
                   SourceState(voice.source) == AL_STOPPED) {
            // Noted once, since later steps skip a voice that has `dryAt`; the whole queue has
            // been played by now.
            voice.dryAt = moment;
            voice.dryFrames = voice.queuedFrames;
        }
}

} // namespace engine
