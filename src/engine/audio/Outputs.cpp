#include "engine/audio/Outputs.h"

#include "engine/Log.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/Voices.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>

namespace engine {
namespace {

/// A stream is queued about a second ahead, which outlasts any slow frame.
constexpr std::int64_t FramesPerBuffer = 8192;
constexpr std::size_t QueuedBuffers = 6;
/// Beyond so many effects at once, a new one takes the place of the oldest.
constexpr std::size_t MostEffects = 24;
/// Frames mixed at a time for the speakers, some 46 ms. Each mix wakes a thread, which costs a still screen more than
/// the mixing itself.
constexpr int FramesPerMix = 2048;
/// While the output is quick, 10 ms: a sound is then heard 30 ms after its frame instead of 103. It is a whole number
/// of milliseconds, which SDL's drivers that keep time by the millisecond keep to.
constexpr int QuickFramesPerMix = 441;
/// Room for a frame's own work before it asks for a sound, and for a mix asked for a little late: some 10 ms.
constexpr int LateFrames = 441;
/// The longest that a device may take to play out what it was handed before it is let go of.
constexpr double LongestHushSeconds = 0.5;
/// How often a device that would not open again is tried: often enough to be back soon after it can be, seldom
/// enough to cost nothing while it cannot.
constexpr double ReopenSeconds = 1;

ALint SourceValue(ALuint source, ALenum name)
{
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

ALuint MakeSource()
{
    ALuint source = 0;
    alGenSources(1, &source);
    return source;
}

/// A mono file reaches each of two speakers at its own level, as a stereo file does; OpenAL would pan it a few
/// decibels down on both.
ALuint MakeBuffer(const SoundFile& file, std::vector<float> samples, int outputChannels)
{
    if (file.Channels() == 1 && outputChannels == 2) {
        samples.resize(2 * samples.size());
        for (std::size_t frame = samples.size() / 2; frame-- > 0;)
            samples[2 * frame] = samples[2 * frame + 1] = samples[frame];
    }
    const bool isMono = file.Channels() == 1 && outputChannels == 1;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, isMono ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), file.Rate());
    return buffer;
}

/// Feeds one file to one source while it plays.
class Stream
{
public:
    Stream(Voices& voices, int outputChannels, const std::string& path, float fromSeconds, bool loops)
        : voices(voices), outputChannels(outputChannels), file(path), loops(loops), source(MakeSource())
    {
        playedFrames = std::min<std::int64_t>(std::llround(double{fromSeconds} * file.Rate()), file.Frames());
        file.Seek(playedFrames);
    }

    ~Stream()
    {
        voices.Forget(source);
        alDeleteSources(1, &source);
        for (const Piece& piece : queue)
            alDeleteBuffers(1, &piece.buffer);
    }

    ALuint Source() const { return source; }
    bool IsOver() const { return queue.empty(); }
    std::int64_t QueuedFrames() const
    {
        return std::accumulate(queue.begin(), queue.end(), std::int64_t{0},
                               [](std::int64_t sum, const Piece& piece) { return sum + piece.frames; });
    }

    /// Seconds into the file at the moment `at`.
    float Position(double at, float pitch) const
    {
        const double frames = playedFrames + voices.FramesPlayedAt(source, at, file.Rate() * double{pitch}).value_or(0);
        return static_cast<float>(std::fmod(frames, static_cast<double>(file.Frames())) / file.Rate());
    }

    void Feed()
    {
        for (ALint done = SourceValue(source, AL_BUFFERS_PROCESSED); done > 0; --done) {
            voices.Unqueue(source, queue.front().buffer, queue.front().frames);
            alDeleteBuffers(1, &queue.front().buffer);
            playedFrames += queue.front().frames;
            queue.pop_front();
        }
        while (queue.size() < QueuedBuffers && QueueNextPiece()) {
        }
    }

    /// Played all it had before the game's thread could give it more, which a long stall of that thread brings.
    bool HasRunDry() const { return !queue.empty() && voices.HasRunDry(source); }

private:
    struct Piece
    {
        ALuint buffer;
        std::int64_t frames;
    };

    bool QueueNextPiece()
    {
        std::vector<float> samples = file.Read(FramesPerBuffer);
        if (samples.empty() && loops) {
            file.Seek(0);
            samples = file.Read(FramesPerBuffer);
        }
        if (samples.empty())
            return false;
        const std::int64_t frames = std::ssize(samples) / file.Channels();
        queue.push_back({MakeBuffer(file, std::move(samples), outputChannels), frames});
        voices.Queue(source, queue.back().buffer, frames);
        return true;
    }

    Voices& voices;
    int outputChannels;
    SoundFile file;
    bool loops;
    ALuint source;
    std::deque<Piece> queue;
    std::int64_t playedFrames = 0; ///< Where the queue's first piece begins.
};

class Channel;

/// What the game's thread does with the sound: channels that ask for it, and the moment that they ask for.
class Mixer : public AudioOutput
{
public:
    Mixer(ALCdevice* device, ALCcontext* context, std::string assetDirectory, int outputChannels)
        : voices(device, outputChannels), device(device), outputChannels(outputChannels), context(context),
          assetDirectory(std::move(assetDirectory))
    {
        alcMakeContextCurrent(context);
    }

    ~Mixer() override
    {
        fadingStreams.clear();
        for (const ALuint source : fadingEffects)
            alDeleteSources(1, &source);
        for (const auto& [clip, buffer] : effects)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    std::unique_ptr<AudioChannel> OpenChannel() override;
    void Update(float seconds) override;
    double Delay() const override { return leadSeconds; }
    std::size_t Waiting() const override { return voices.Waiting(); }

    std::string PathOf(const AudioClip& clip) const { return assetDirectory + "/" + clip + ".ogg"; }

    /// The decoded effect; 0, which plays nothing, for one that cannot be read.
    ALuint EffectBuffer(const AudioClip& clip)
    {
        const auto [entry, isNew] = effects.try_emplace(clip, 0);
        if (isNew)
            Log::Guarded([&, &buffer = entry->second] {
                SoundFile file(PathOf(clip));
                buffer = MakeBuffer(file, file.Read(file.Frames()), outputChannels);
            });
        return entry->second;
    }

    int OutputChannels() const { return outputChannels; }

    /// When what the frame at hand asks for is heard, on the output's timeline.
    double Moment() const { return frameMoment; }

    /// Ramps a stream down, or lets it go at once if it was never heard.
    void Stop(std::unique_ptr<Stream> stream)
    {
        if (voices.Stop(stream->Source(), Moment()))
            fadingStreams.push_back(std::move(stream));
    }

    void StopEffect(ALuint source)
    {
        if (voices.Stop(source, Moment()))
            fadingEffects.push_back(source);
        else
            DeleteEffect(source);
    }

    void DeleteEffect(ALuint source)
    {
        voices.Forget(source);
        alDeleteSources(1, &source);
    }

    std::vector<Channel*> channels;
    Voices voices;

protected:
    /// The output's own clock, in seconds.
    virtual double Now() const = 0;
    /// How long before it is heard a sound must be asked for.
    double leadSeconds = 0;
    ALCdevice* device;
    int outputChannels;

private:
    ALCcontext* context;
    std::string assetDirectory;
    std::map<AudioClip, ALuint> effects;
    double frameMoment = 0;
    std::vector<std::unique_ptr<Stream>> fadingStreams;
    std::vector<ALuint> fadingEffects;
};

class Channel : public AudioChannel
{
public:
    explicit Channel(Mixer& mixer) : mixer(mixer) { mixer.channels.push_back(this); }

    ~Channel() override
    {
        Channel::Stop();
        std::erase(mixer.channels, this);
    }

    void Play(const AudioClip& clip, float fromSeconds, bool loops) override
    {
        // Over the old stream's ramp down the new one rises, so a seek does not click.
        if (stream)
            mixer.Stop(std::move(stream));
        streamClip = clip;
        streamLoops = loops;
        Log::Guarded([&] {
            stream =
                std::make_unique<Stream>(mixer.voices, mixer.OutputChannels(), mixer.PathOf(clip), fromSeconds, loops);
        });
        if (!stream)
            return;
        alSourcef(stream->Source(), AL_PITCH, pitch);
        stream->Feed();
        mixer.voices.Start(stream->Source(), mixer.Moment(), volume, stream->QueuedFrames());
    }

    void PlayOneShot(const AudioClip& clip, float afterSeconds) override
    {
        if (effects.size() >= MostEffects) {
            mixer.StopEffect(effects.front());
            effects.pop_front();
        }
        effects.push_back(MakeSource());
        alSourcei(effects.back(), AL_BUFFER, static_cast<ALint>(mixer.EffectBuffer(clip)));
        alSourcef(effects.back(), AL_PITCH, pitch);
        mixer.voices.Start(effects.back(), mixer.Moment() + afterSeconds, volume, std::nullopt,
                           afterSeconds == 0 ? Voices::WhenLate::PlaysAtOnce : Voices::WhenLate::IsDropped);
    }

    void Stop() override
    {
        if (stream)
            mixer.Stop(std::move(stream));
        for (const ALuint effect : std::exchange(effects, {}))
            mixer.StopEffect(effect);
    }

    void SetVolume(float value) override
    {
        volume = value;
        if (stream)
            mixer.voices.SetVolume(stream->Source(), mixer.Moment(), volume);
        for (const ALuint effect : effects)
            mixer.voices.SetVolume(effect, mixer.Moment(), volume);
    }

    void SetPitch(float value) override
    {
        pitch = value;
        if (stream)
            alSourcef(stream->Source(), AL_PITCH, pitch);
        for (const ALuint effect : effects)
            alSourcef(effect, AL_PITCH, pitch);
    }

    bool IsPlaying() const override { return stream != nullptr; }
    float Position() const override { return stream ? stream->Position(mixer.Moment(), pitch) : 0; }

    void Update()
    {
        if (stream)
            stream->Feed();
        if (stream && stream->IsOver())
            stream.reset();
        // It goes on from where it would be had it not stopped, and rises from silence as any start does.
        if (stream && stream->HasRunDry())
            Play(streamClip, Position(), streamLoops);
        std::erase_if(effects, [&](ALuint effect) {
            const bool isOver = mixer.voices.IsOver(effect);
            if (isOver)
                mixer.DeleteEffect(effect);
            return isOver;
        });
    }

private:
    Mixer& mixer;
    std::unique_ptr<Stream> stream;
    AudioClip streamClip;
    bool streamLoops = false;
    std::deque<ALuint> effects;
    float volume = 1;
    float pitch = 1;
};

std::unique_ptr<AudioChannel> Mixer::OpenChannel()
{
    return std::make_unique<Channel>(*this);
}

void Mixer::Update(float)
{
    frameMoment = Now() + leadSeconds;
    std::ranges::for_each(channels, &Channel::Update);
    std::erase_if(fadingStreams, [&](const auto& stream) { return voices.IsOver(stream->Source()); });
    std::erase_if(fadingEffects, [&](ALuint effect) {
        const bool isOver = voices.IsOver(effect);
        if (isOver)
            DeleteEffect(effect);
        return isOver;
    });
}

/// Mixes for the speakers whenever their device wants more, within full scale.
///
/// What a frame asks for is placed in the mixes a fixed time after the frame's moment: the device's buffer, one mix
/// and a little room. A device is let go of only once it has played out a fade to silence, and a new one rises from
/// silence, so that neither a pause nor a change of pace is heard as a click.
class Speakers : public Mixer
{
public:
    Speakers(ALCdevice* device, ALCcontext* context, std::string assetDirectory,
             std::unique_ptr<SpeakerDevice> speakers)
        : Mixer(device, context, std::move(assetDirectory), 2), speakers(std::move(speakers))
    {}

    ~Speakers() override
    {
        if (isConnected)
            speakers->Close();
    }

    /// False when there is nothing to play on.
    bool Open() { return Connect(); }

    /// A paused device is let go of, since it would go on waking to play silence.
    void SetPaused(bool value) override
    {
        isPaused = value;
        if (!isPaused && !isConnected)
            Reconnect();
        else if (isPaused && isConnected)
            Disconnect();
    }

    void SetQuick(bool value) override { isQuick = value; }

    void Update(float seconds) override
    {
        // Between two frames, so that the frame to come asks for its sounds at the new pace.
        if (isConnected && isConnectedQuick != isQuick) {
            Disconnect();
            Reconnect();
        } else if (!isConnected && !isPaused && retryAt && Now() >= *retryAt) {
            Reconnect();
        }
        Mixer::Update(seconds);
    }

    SpeakerTap tap;

private:
    enum class State {
        Playing,
        Hushing,
        Hushed,
    };

    bool Connect()
    {
        isConnectedQuick = isQuick;
        risen = 0;
        state = State::Playing;
        const int frames = speakers->Open(isQuick ? QuickFramesPerMix : FramesPerMix,
                                          [this](std::span<float> samples, double heard) { Mix(samples, heard); });
        isConnected = frames > 0;
        if (!isConnected)
            return false;
        // A frame's sounds are placed in a mix that is asked for after it, and that mix waits out a buffer.
        leadSeconds = static_cast<double>(2 * frames + LateFrames) / MixingRate;
        voices.ResumeAt(Now() + static_cast<double>(frames) / MixingRate);
        return true;
    }

    /// Takes a device again after one was let go of. One that will not open is tried again a while later, and said
    /// once, while the game plays on silent.
    void Reconnect()
    {
        const bool wasRefused = retryAt.has_value();
        if (Connect()) {
            if (wasRefused)
                Log::Info("The sound device plays again.");
            retryAt.reset();
            return;
        }
        if (!wasRefused)
            Log::Error("The sound device cannot be opened again; the game plays silent and tries again every second.");
        retryAt = Now() + ReopenSeconds;
    }

    /// Fades out, waits until the fade has been heard, and lets the device go.
    void Disconnect()
    {
        hushedMixes = 0;
        state = State::Hushing;
        // The fade is handed over in one mix, played while the next is asked for, and over once another one is.
        const double giveUp = Now() + LongestHushSeconds;
        while ((state != State::Hushed || hushedMixes < 2) && Now() < giveUp)
            speakers->AwaitMix(LongestHushSeconds);
        speakers->Close();
        isConnected = false;
        voices.Hold();
    }

    double Now() const override { return speakers->Now(); }

    /// A mix whose first frame reaches the speakers at `heard`. What the voices render comes out of the limiter a
    /// little later, so they render for that later moment: the output's timeline is the speakers' own.
    void Mix(std::span<float> samples, double heard)
    {
        const int frames = static_cast<int>(samples.size() / 2);
        const double rendered = heard + static_cast<double>(limiter.Lookahead()) / MixingRate;
        switch (state.load()) {
        case State::Playing:
            voices.Render(samples.data(), frames, rendered);
            limiter.Process(samples);
            // What the voices render first comes out of the limiter after its delay, which is silent.
            for (int frame = 0; frame < frames && risen < limiter.Lookahead() + Voices::RampFrames; ++frame, ++risen)
                Scale(samples, frame,
                      std::clamp(static_cast<float>(risen - limiter.Lookahead() + 1) / Voices::RampFrames, 0.0f, 1.0f));
            break;
        case State::Hushing: {
            // The voices play on only as far as the fade, so that they go on from there when the device is back.
            const int fading = std::min(frames, Voices::RampFrames);
            std::ranges::fill(samples, 0.0f);
            voices.Render(samples.data(), fading, rendered);
            limiter.Process(samples);
            for (int frame = 0; frame < frames; ++frame)
                Scale(samples, frame, frame < fading ? 1 - static_cast<float>(frame + 1) / fading : 0);
            state = State::Hushed;
            break;
        }
        case State::Hushed:
            std::ranges::fill(samples, 0.0f);
            ++hushedMixes;
            break;
        }
        if (tap)
            tap(samples, heard);
    }

    static void Scale(std::span<float> samples, int frame, float gain)
    {
        samples[2 * static_cast<std::size_t>(frame)] *= gain;
        samples[2 * static_cast<std::size_t>(frame) + 1] *= gain;
    }

    std::unique_ptr<SpeakerDevice> speakers;
    bool isConnected = false;
    bool isPaused = false;
    /// While a device would not open: when it is tried again.
    std::optional<double> retryAt;
    bool isQuick = false;
    bool isConnectedQuick = false;
    std::atomic<State> state = State::Playing;
    std::atomic<int> hushedMixes = 0;
    /// Frames mixed on the device so far, while it rises from silence.
    int risen = 0;
    Limiter limiter{2, MixingRate};
};

/// Mixes a frame's time at the start of the next frame, so that what a frame asks for begins the next mix.
class Loopback : public Mixer
{
public:
    Loopback(ALCdevice* device, ALCcontext* context, std::string assetDirectory)
        : Mixer(device, context, std::move(assetDirectory), 1)
    {}

    std::function<void(std::span<const float>)> listener;

    void Update(float seconds) override
    {
        owedFrames += double{seconds} * MixingRate;
        std::vector<float> samples(static_cast<std::size_t>(owedFrames));
        owedFrames -= static_cast<double>(samples.size());
        voices.Render(samples.data(), static_cast<int>(samples.size()), Now());
        mixedFrames += std::ssize(samples);
        limiter.Process(samples);
        listener(samples);
        Mixer::Update(seconds);
    }

    /// It mixes only in frames, and a paused engine runs none.
    void SetPaused(bool) override {}

private:
    double Now() const override { return static_cast<double>(mixedFrames) / MixingRate; }

    double owedFrames = 0;
    std::int64_t mixedFrames = 0;
    Limiter limiter{1, MixingRate};
};

/// SDL's default audio device, which converts to whatever the device takes.
class SdlSpeakers : public SpeakerDevice
{
public:
    SdlSpeakers() : isStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}

    ~SdlSpeakers() override
    {
        SdlSpeakers::Close();
        if (isStarted)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Open(int frames, Mixing mixing) override
    {
        if (!isStarted)
            return 0;
        mix = std::move(mixing);
        SDL_AudioSpec wanted{};
        wanted.freq = MixingRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 2;
        wanted.samples = static_cast<Uint16>(frames);
        wanted.callback = [](void* speakers, Uint8* stream, int bytes) {
            static_cast<SdlSpeakers*>(speakers)->Ask(
                {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
        };
        wanted.userdata = this;
        SDL_AudioSpec obtained{};
        output = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (output == 0)
            return 0;
        // SDL opens it paused, so the buffer is known before the first mix is asked for.
        bufferSeconds = static_cast<double>(obtained.samples) / obtained.freq;
        SDL_PauseAudioDevice(output, 0);
        return obtained.samples;
    }

    void Close() override
    {
        if (output != 0)
            SDL_CloseAudioDevice(std::exchange(output, 0));
    }

    double Now() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    void AwaitMix(double mostSeconds) override
    {
        std::unique_lock hold(lock);
        const std::int64_t before = asked;
        woken.wait_for(hold, std::chrono::duration<double>(mostSeconds), [&] { return asked != before; });
    }

private:
    /// A mix is heard from the moment the device asks for it and a buffer more: the one that it is playing meanwhile.
    void Ask(std::span<float> samples)
    {
        mix(samples, Now() + bufferSeconds);
        {
            const std::scoped_lock hold(lock);
            ++asked;
        }
        woken.notify_all();
    }

    bool isStarted;
    SDL_AudioDeviceID output = 0;
    Mixing mix;
    double bufferSeconds = 0;
    std::mutex lock;
    std::condition_variable woken;
    std::int64_t asked = 0;
};

class Silence : public AudioOutput, public AudioChannel
{
public:
    std::unique_ptr<AudioChannel> OpenChannel() override { return std::make_unique<Silence>(); }
    void Update(float) override {}
    void SetPaused(bool) override {}

    void Play(const AudioClip&, float, bool) override {}
    void PlayOneShot(const AudioClip&, float) override {}
    void Stop() override {}
    void SetVolume(float) override {}
    void SetPitch(float) override {}
    bool IsPlaying() const override { return false; }
    float Position() const override { return 0; }
};

/// Only loopback devices are mixed on, which need none of the sound systems that OpenAL would otherwise load.
/// A choice of drivers made before the game started is kept.
ALCdevice* OpenLoopbackDevice()
{
    setenv("ALSOFT_DRIVERS", "null", 0);
    return alcLoopbackOpenDeviceSOFT(nullptr);
}

} // namespace

std::unique_ptr<SpeakerDevice> OpenSdlSpeakers()
{
    return std::make_unique<SdlSpeakers>();
}

std::unique_ptr<AudioOutput> OpenSpeakers(const std::string& assetDirectory, std::unique_ptr<SpeakerDevice> device,
                                          SpeakerTap tap)
{
    // A mix in floating point has no limiter of its own: ours costs nothing while the sound is not too loud.
    constexpr ALCint Settings[] = {ALC_FREQUENCY,
                                   MixingRate,
                                   ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_STEREO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,
                                   ALC_HRTF_SOFT,
                                   ALC_FALSE,
                                   0};
    if (ALCdevice* mixing = OpenLoopbackDevice()) {
        if (ALCcontext* context = alcCreateContext(mixing, Settings)) {
            auto speakers = std::make_unique<Speakers>(mixing, context, assetDirectory, std::move(device));
            speakers->tap = std::move(tap);
            if (speakers->Open())
                return speakers;
        } else {
            alcCloseDevice(mixing);
        }
    }
    Log::Info("No audio device: the game runs silent.");
    return std::make_unique<Silence>();
}

std::unique_ptr<AudioOutput> OpenAudioDevice(const std::string& assetDirectory, SpeakerTap tap)
{
    return OpenSpeakers(assetDirectory, OpenSdlSpeakers(), std::move(tap));
}

std::unique_ptr<AudioOutput> OpenAudioLoopback(const std::string& assetDirectory,
                                               std::function<void(std::span<const float>)> listener)
{
    constexpr ALCint Settings[] = {
        ALC_FREQUENCY, MixingRate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    ALCdevice* device = OpenLoopbackDevice();
    ALCcontext* context = device ? alcCreateContext(device, Settings) : nullptr;
    if (!context)
        throw std::runtime_error("Cannot open the loopback audio device");
    auto loopback = std::make_unique<Loopback>(device, context, assetDirectory);
    loopback->listener = std::move(listener);
    return loopback;
}

} // namespace engine
