#include "engine/audio/Voices.h"

#include "engine/audio/Outputs.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Some 5 ms: short enough not to blur a cut or an attack, long enough not to click.
constexpr int RampFrames = 220;

ALint SourceState(ALuint source)
{
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace

void Voices::Start(ALuint source, double at, float volume, bool isStream)
{
    const std::scoped_lock hold(lock);
    voices.push_back({.source = source, .isStream = isStream, .volume = volume});
    const Event event{at, Kind::Start, source, volume};
    events.insert(std::ranges::upper_bound(events, at, {}, &Event::at), event);
}

bool Voices::Stop(ALuint source, double at)
{
    const std::scoped_lock hold(lock);
    const Voice* voice = Find(source);
    if (!voice || !voice->hasStarted || voice->isOver)
        return false;
    if (voice->isStopping)
        return true;
    if (SourceState(source) == AL_STOPPED)
        return false;
    const Event event{at, Kind::Stop, source, 0};
    events.insert(std::ranges::upper_bound(events, at, {}, &Event::at), event);
    return true;
}

void Voices::SetVolume(ALuint source, double at, float volume)
{
    const std::scoped_lock hold(lock);
    if (Voice* voice = Find(source); voice && !voice->hasStarted)
        voice->volume = volume;
    const Event event{at, Kind::Volume, source, volume};
    events.insert(std::ranges::upper_bound(events, at, {}, &Event::at), event);
}

void Voices::Forget(ALuint source)
{
    const std::scoped_lock hold(lock);
    std::erase_if(voices, [&](const Voice& voice) { return voice.source == source; });
    std::erase_if(events, [&](const Event& event) { return event.source == source; });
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
    return !voice || voice->isOver || (voice->hasStarted && !voice->isStopping && SourceState(source) == AL_STOPPED);
}

std::optional<double> Voices::FramesPlayedAt(ALuint source, double at, double framesPerSecond) const
{
    const std::scoped_lock hold(lock);
    const Voice* voice = Find(source);
    if (!voice || !voice->hasStarted)
        return std::nullopt;
    ALint played = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &played);
    // Between mixes the source stands still where the last one left it, while what is heard goes on.
    const double ahead = SourceState(source) == AL_PLAYING ? std::max(0.0, at - mixedUntil) * framesPerSecond : 0;
    return played + ahead;
}

void Voices::Resume(ALuint source)
{
    const std::scoped_lock hold(lock);
    if (const Voice* voice = Find(source); voice && voice->hasStarted && !voice->isStopping)
        alSourcePlay(source);
}

void Voices::Render(float* samples, int frames, double start)
{
    const std::scoped_lock hold(lock);
    const auto offsetOf = [&](const Event& event) { return std::llround((event.at - start) * MixingRate); };
    for (int done = 0; done < frames;) {
        while (!events.empty() && offsetOf(events.front()) <= done) {
            Apply(events.front());
            events.pop_front();
        }
        long long step = frames - done;
        if (!events.empty())
            step = std::min(step, offsetOf(events.front()) - done);
        for (const Voice& voice : voices)
            step = std::min<long long>(step, voice.isFresh ? 1 : voice.rampLeft > 0 ? voice.rampLeft : step);
        StepRamps(static_cast<int>(step));
        alcRenderSamplesSOFT(device, samples + static_cast<std::ptrdiff_t>(done) * channels,
                             static_cast<ALCsizei>(step));
        done += static_cast<int>(step);
        EndStep();
    }
    mixedUntil = start + static_cast<double>(frames) / MixingRate;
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

void Voices::Apply(const Event& event)
{
    Voice* voice = Find(event.source);
    if (!voice)
        return;
    switch (event.kind) {
    case Kind::Start:
        voice->hasStarted = true;
        voice->isFresh = voice->isStream;
        voice->gain = voice->target = voice->isStream ? 0 : voice->volume;
        alSourcef(voice->source, AL_GAIN, static_cast<float>(voice->gain));
        alSourcePlay(voice->source);
        return;
    case Kind::Stop:
        voice->isStopping = true;
        if (!voice->isFresh)
            Ramp(*voice, 0);
        return;
    case Kind::Volume:
        voice->volume = event.volume;
        if (voice->hasStarted && !voice->isStopping && !voice->isFresh)
            Ramp(*voice, voice->volume);
        return;
    }
}

void Voices::Ramp(Voice& voice, double target)
{
    voice.target = target;
    voice.rampLeft = RampFrames;
}

void Voices::StepRamps(int frames)
{
    for (Voice& voice : voices)
        if (!voice.isFresh && voice.rampLeft > 0) {
            voice.gain += (voice.target - voice.gain) * frames / voice.rampLeft;
            voice.rampLeft -= frames;
            alSourcef(voice.source, AL_GAIN, static_cast<float>(voice.gain));
        }
}

void Voices::EndStep()
{
    for (Voice& voice : voices)
        if (voice.isFresh) {
            voice.isFresh = false;
            Ramp(voice, voice.isStopping ? 0 : voice.volume);
        } else if (voice.isStopping && voice.rampLeft == 0 && !voice.isOver) {
            alSourceStop(voice.source);
            voice.isOver = true;
        }
}

} // namespace engine
