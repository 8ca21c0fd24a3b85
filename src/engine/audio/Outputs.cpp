#include "engine/audio/Outputs.h"

#include "engine/Log.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/SoundFile.h"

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
/// the mixing itself; a mix half as long would let an effect be heard 23 ms sooner.
constexpr int FramesPerMix = 2048;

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

ALuint MakeBuffer(const SoundFile& file, const std::vector<float>& samples)
{
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), file.Rate());
    return buffer;
}

/// Feeds one file to one source while it plays.
class Stream
{
public:
    Stream(const std::string& path, float fromSeconds, bool loops) : file(path), loops(loops), source(MakeSource())
    {
        playedFrames = std::min<std::int64_t>(std::llround(double{fromSeconds} * file.Rate()), file.Frames());
        file.Seek(playedFrames);
    }

    ~Stream()
    {
        alDeleteSources(1, &source);
        for (const Piece& piece : queue)
            alDeleteBuffers(1, &piece.buffer);
    }

    ALuint Source() const { return source; }
    bool IsOver() const { return queue.empty(); }

    float Position() const
    {
        return static_cast<float>((playedFrames + SourceValue(source, AL_SAMPLE_OFFSET)) % file.Frames()) / file.Rate();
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
        if (!queue.empty() && SourceValue(source, AL_SOURCE_STATE) != AL_PLAYING)
            alSourcePlay(source);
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
        queue.push_back({MakeBuffer(file, samples), std::ssize(samples) / file.Channels()});
        alSourceQueueBuffers(source, 1, &queue.back().buffer);
        return true;
    }

    SoundFile file;
    bool loops;
    ALuint source;
    std::deque<Piece> queue;
    std::int64_t playedFrames = 0; ///< Where the queue's first piece begins.
};

class Channel;

class Mixer : public AudioOutput
{
public:
    Mixer(ALCdevice* device, ALCcontext* context, std::string assetDirectory)
        : device(device), context(context), assetDirectory(std::move(assetDirectory))
    {
        alcMakeContextCurrent(context);
    }

    ~Mixer() override
    {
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
                buffer = MakeBuffer(file, file.Read(file.Frames()));
            });
        return entry->second;
    }

    std::vector<Channel*> channels;

protected:
    ALCdevice* device;

private:
    ALCcontext* context;
    std::string assetDirectory;
    std::map<AudioClip, ALuint> effects;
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
        Log::Guarded([&] { stream.emplace(mixer.PathOf(clip), fromSeconds, loops); });
        ApplySettings();
        Update();
    }

    void PlayOneShot(const AudioClip& clip) override
    {
        if (effects.size() >= MostEffects)
            DropOldestEffect();
        effects.push_back(MakeSource());
        alSourcei(effects.back(), AL_BUFFER, static_cast<ALint>(mixer.EffectBuffer(clip)));
        ApplySettings();
        alSourcePlay(effects.back());
    }

    void Stop() override
    {
        stream.reset();
        while (!effects.empty())
            DropOldestEffect();
    }

    void SetVolume(float value) override
    {
        volume = value;
        ApplySettings();
    }

    void SetPitch(float value) override
    {
        pitch = value;
        ApplySettings();
    }

    bool IsPlaying() const override { return stream.has_value(); }
    float Position() const override { return stream ? stream->Position() : 0; }

    void Update()
    {
        if (stream)
            stream->Feed();
        if (stream && stream->IsOver())
            stream.reset();
        while (!effects.empty() && SourceValue(effects.front(), AL_SOURCE_STATE) != AL_PLAYING)
            DropOldestEffect();
    }

private:
    void ApplySettings()
    {
        const auto apply = [&](ALuint source) {
            alSourcef(source, AL_GAIN, volume);
            alSourcef(source, AL_PITCH, pitch);
        };
        if (stream)
            apply(stream->Source());
        std::ranges::for_each(effects, apply);
    }

    void DropOldestEffect()
    {
        alDeleteSources(1, &effects.front());
        effects.pop_front();
    }

    Mixer& mixer;
    std::optional<Stream> stream;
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
    std::ranges::for_each(channels, &Channel::Update);
}

/// Mixes on SDL's audio thread whenever the speakers want more, within full scale.
class Speakers : public Mixer
{
public:
    Speakers(ALCdevice* device, ALCcontext* context, std::string assetDirectory)
        : Mixer(device, context, std::move(assetDirectory))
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
        if (output != 0)
            SDL_PauseAudioDevice(output, 0);
        return output != 0;
    }

    void Mix(std::span<float> samples)
    {
        alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
        limiter.Process(samples);
    }

    bool isStarted = false;
    SDL_AudioDeviceID output = 0;
    Limiter limiter{2, MixingRate};
};

class Loopback : public Mixer
{
public:
    using Mixer::Mixer;

    std::function<void(std::span<const float>)> listener;

    void Update(float seconds) override
    {
        owedFrames += double{seconds} * MixingRate;
        std::vector<float> samples(static_cast<std::size_t>(owedFrames));
        owedFrames -= static_cast<double>(samples.size());
        alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size()));
        limiter.Process(samples);
        listener(samples);
        Mixer::Update(seconds);
    }

    /// It mixes only in frames, and a paused engine runs none.
    void SetPaused(bool) override {}

private:
    double owedFrames = 0;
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

std::unique_ptr<AudioOutput> OpenAudioDevice(const std::string& assetDirectory)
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
