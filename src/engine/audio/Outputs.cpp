#include "engine/audio/Outputs.h"

#include "engine/Log.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/Voices.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>

namespace engine {
namespace {

/// A stream is queued about a second ahead, which outlasts any slow frame.
constexpr std::int64_t FramesPerBuffer = 8192;
constexpr std::size_t QueuedBuffers = 6;
/// Beyond so many effects at once, a new one takes the place of the oldest.
constexpr std::size_t MostEffects = 24;
/// Frames mixed at a time for the speakers, some 46 ms. Each mix wakes a thread, which costs a still screen more than
/// the mixing itself; a mix half as long would let every sound be heard 23 ms sooner after its frame.
constexpr int FramesPerMix = 2048;
/// Room for a frame's own work before it asks for a sound, and for a mix asked for a little late: some 10 ms.
constexpr int LateFrames = 441;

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

    /// Seconds into the file at the moment `at`.
    float Position(double at, float pitch) const
    {
        const double frames = playedFrames + voices.FramesPlayedAt(source, at, file.Rate() * double{pitch}).value_or(0);
        return static_cast<float>(std::fmod(frames, static_cast<double>(file.Frames())) / file.Rate());
    }

    void Feed()
    {
        for (ALint done = SourceValue(source, AL_BUFFERS_PROCESSED); done > 0; --done) {
            alSourceUnqueueBuffers(source, 1, &queue.front().buffer);
            alDeleteBuffers(1, &queue.front().buffer);
            playedFrames += queue.front().frames;
            queue.pop_front();
        }
        while (queue.size() < QueuedBuffers && QueueNextPiece()) {
        }
        if (!queue.empty() && SourceValue(source, AL_SOURCE_STATE) == AL_STOPPED)
            voices.Resume(source);
    }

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
        alSourceQueueBuffers(source, 1, &queue.back().buffer);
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
        Log::Guarded([&] {
            stream =
                std::make_unique<Stream>(mixer.voices, mixer.OutputChannels(), mixer.PathOf(clip), fromSeconds, loops);
        });
        if (!stream)
            return;
        alSourcef(stream->Source(), AL_PITCH, pitch);
        stream->Feed();
        mixer.voices.Start(stream->Source(), mixer.Moment(), volume, /*isStream=*/true);
    }

    void PlayOneShot(const AudioClip& clip) override
    {
        if (effects.size() >= MostEffects) {
            mixer.StopEffect(effects.front());
            effects.pop_front();
        }
        effects.push_back(MakeSource());
        alSourcei(effects.back(), AL_BUFFER, static_cast<ALint>(mixer.EffectBuffer(clip)));
        alSourcef(effects.back(), AL_PITCH, pitch);
        mixer.voices.Start(effects.back(), mixer.Moment(), volume, /*isStream=*/false);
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

/// Mixes on SDL's audio thread whenever the speakers want more, within full scale.
class Speakers : public Mixer
{
public:
    Speakers(ALCdevice* device, ALCcontext* context, std::string assetDirectory)
        : Mixer(device, context, std::move(assetDirectory), 2)
    {}

    ~Speakers() override
    {
        if (output != 0)
            SDL_CloseAudioDevice(output);
        if (isStarted)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// False when there is nothing to play on.
    bool Open()
    {
        isStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        return isStarted && Connect();
    }

    /// A paused device is let go of, since SDL would go on waking to play silence on it.
    void SetPaused(bool isPaused) override
    {
        if (!isPaused && output == 0)
            Connect();
        else if (isPaused && output != 0)
            SDL_CloseAudioDevice(std::exchange(output, 0));
    }

    SpeakerTap tap;

private:
    bool Connect()
    {
        SDL_AudioSpec wanted{};
        wanted.freq = MixingRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 2;
        wanted.samples = FramesPerMix;
        wanted.callback = [](void* speakers, Uint8* stream, int bytes) {
            static_cast<Speakers*>(speakers)->Mix(
                {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
        };
        wanted.userdata = this;
        SDL_AudioSpec obtained{};
        // SDL converts to whatever the device takes.
        output = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (output == 0)
            return false;
        // A frame's sounds go into the mix that is asked for after it, and are placed in it where they fall due.
        leadSeconds = static_cast<double>(obtained.samples + LateFrames) / obtained.freq;
        SDL_PauseAudioDevice(output, 0);
        return true;
    }

    double Now() const override { return SecondsOf(std::chrono::steady_clock::now()); }

    static double SecondsOf(std::chrono::steady_clock::time_point moment)
    {
        return std::chrono::duration<double>(moment.time_since_epoch()).count();
    }

    /// A mix is heard from the moment the device asks for it.
    void Mix(std::span<float> samples)
    {
        const auto asked = std::chrono::steady_clock::now();
        voices.Render(samples.data(), static_cast<int>(samples.size() / 2), SecondsOf(asked));
        limiter.Process(samples);
        if (tap)
            tap(samples, asked);
    }

    bool isStarted = false;
    SDL_AudioDeviceID output = 0;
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

class Silence : public AudioOutput, public AudioChannel
{
public:
    std::unique_ptr<AudioChannel> OpenChannel() override { return std::make_unique<Silence>(); }
    void Update(float) override {}
    void SetPaused(bool) override {}

    void Play(const AudioClip&, float, bool) override {}
    void PlayOneShot(const AudioClip&) override {}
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

std::unique_ptr<AudioOutput> OpenAudioDevice(const std::string& assetDirectory, SpeakerTap tap)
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
    if (ALCdevice* device = OpenLoopbackDevice()) {
        if (ALCcontext* context = alcCreateContext(device, Settings)) {
            auto speakers = std::make_unique<Speakers>(device, context, assetDirectory);
            speakers->tap = std::move(tap);
            if (speakers->Open())
                return speakers;
        } else {
            alcCloseDevice(device);
        }
    }
    Log::Info("No audio device: the game runs silent.");
    return std::make_unique<Silence>();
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
