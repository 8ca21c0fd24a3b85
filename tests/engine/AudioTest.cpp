#include "engine/audio/Limiter.h"
#include "engine/audio/Outputs.h"
#include "engine/audio/SoundFile.h"
#include "platform/desktop/Environment.h"
#include "support/Ear.h"
#include "support/Stage.h"

#include <gmock/gmock.h>
#include <numeric>
#include <ranges>
#include <thread>

namespace {

using engine::AudioSource;

class Sound : public testing::Test
{
protected:
    /// The energy of what is heard in the coming seconds.
    double Listen(float seconds)
    {
        heard.clear();
        stage.Run(seconds);
        return std::inner_product(heard.begin(), heard.end(), heard.begin(), 0.0);
    }

    std::vector<float> heard;
    std::unique_ptr<engine::AudioOutput> output =
        engine::OpenAudioLoopback(platform::FindAssetDirectory(), [this](std::span<const float> samples) {
            heard.insert(heard.end(), samples.begin(), samples.end());
        });
    Stage stage{1, output.get()};
};

TEST_F(Sound, MusicStartsWhereItWasSetAndFollowsPitchAndSeeks)
{
    auto& music = stage.Root().Add<AudioSource>("music/home", true);
    music.Seek(10);
    music.Play();
    EXPECT_GT(Listen(3), 1);
    EXPECT_NEAR(music.Position(), 13, 0.005);

    music.Seek(13.03f);
    EXPECT_NEAR(music.Position(), 13, 0.005);
    music.Seek(20);
    music.SetPitch(2);
    Listen(1);
    EXPECT_NEAR(music.Position(), 22, 0.005);

    music.Stop();
    Listen(0.2f);
    EXPECT_LT(Listen(1), 1e-6);
    EXPECT_EQ(music.Position(), 0);
}

TEST_F(Sound, OnlyALoopingSourceGoesOnPastItsEnd)
{
    const engine::SoundFile file(platform::FindAssetDirectory() + "/music/title.ogg");
    for (const bool loops : {false, true}) {
        auto& music = stage.Root().Add<AudioSource>("music/title", loops);
        music.Seek(static_cast<float>(file.Frames()) / file.Rate() - 1);
        music.Play();
        Listen(3);
        EXPECT_EQ(music.IsPlaying(), loops);
        EXPECT_NEAR(music.Position(), loops ? 2 : 0, 0.005);
    }
}

TEST_F(Sound, EffectsOverlapAtAVolumeHeldWithinBounds)
{
    auto& effects = stage.Root().Add<AudioSource>();
    const auto play = [&](float volume, int copies) {
        effects.SetVolume(volume);
        for (int i = 0; i < copies; ++i)
            effects.PlayOneShot("sounds/meow");
        return Listen(3);
    };
    const double full = play(1, 1);
    EXPECT_GT(full, 1);
    EXPECT_NEAR(play(0.5f, 2), full, full / 100);
    EXPECT_NEAR(play(7, 1), full, full / 100);
    EXPECT_LT(play(-1, 1), 1e-6);
}

TEST_F(Sound, MusicUnderManyLoudEffectsStaysWithinFullScale)
{
    auto& music = stage.Root().Add<AudioSource>("music/home", true);
    music.Play();
    Listen(1);
    for (int i = 0; i < 24; ++i)
        music.PlayOneShot("sounds/meow");
    Listen(2);
    const float peak = std::ranges::max(heard | std::views::transform([](float sample) { return std::abs(sample); }));
    EXPECT_LE(peak, 1);
    EXPECT_GT(peak, 0.9f);
}

TEST_F(Sound, AMissingClipIsNamedAndPlayGoesOn)
{
    auto& source = stage.Root().Add<AudioSource>("music/absent");
    source.Play();
    source.PlayOneShot("sounds/absent");
    source.PlayOneShot("sounds/meow");
    EXPECT_GT(Listen(1), 1);
    EXPECT_THAT(stage.log.errors,
                testing::ElementsAre(testing::HasSubstr("music/absent.ogg"), testing::HasSubstr("sounds/absent.ogg")));
}

/// The first seconds of a stereo track, whose loudest sample is a little under half of full scale.
std::vector<float> Music(float seconds)
{
    engine::SoundFile file(platform::FindAssetDirectory() + "/music/home.ogg");
    return file.Read(static_cast<std::int64_t>(seconds * file.Rate()));
}

/// Through a stereo limiter in pieces of the given sizes, over and over.
std::vector<float> Limit(std::vector<float> samples, const std::vector<int>& pieceFrames)
{
    engine::Limiter limiter(2, engine::MixingRate);
    for (std::size_t at = 0, piece = 0; at < samples.size(); ++piece) {
        const std::size_t size =
            std::min<std::size_t>(2 * pieceFrames[piece % pieceFrames.size()], samples.size() - at);
        limiter.Process(std::span(samples).subspan(at, size));
        at += size;
    }
    return samples;
}

constexpr std::size_t DelayFrames = 44;

/// The gain on each frame of `out` against the same frame of `in`, where `in` is loud enough to tell.
std::vector<float> Gains(std::span<const float> in, std::span<const float> out)
{
    std::vector<float> gains;
    for (std::size_t at = 0; at + 1 < in.size(); at += 2) {
        const std::size_t channel = std::abs(in[at]) >= std::abs(in[at + 1]) ? at : at + 1;
        if (std::abs(in[channel]) > 0.05f)
            gains.push_back(out[channel + 2 * DelayFrames] / in[channel]);
    }
    return gains;
}

TEST(Limiter, PassesAMixWithinFullScaleOnUnchangedAMillisecondLater)
{
    std::vector<float> music = Music(4);
    std::ranges::transform(music, music.begin(), [](float sample) { return 2 * sample; });
    for (const std::vector<int>& pieces : {std::vector{1024}, {1, 37, 4410}, {20, 100}}) {
        const std::vector<float> heard = Limit(music, pieces);
        ASSERT_EQ(heard.size(), music.size());
        EXPECT_TRUE(std::ranges::all_of(std::span(heard).first(2 * DelayFrames), [](float s) { return s == 0; }));
        EXPECT_TRUE(std::ranges::equal(std::span(heard).subspan(2 * DelayFrames),
                                       std::span(music).first(music.size() - 2 * DelayFrames)));
    }
}

TEST(Limiter, TurnsALoudPassageDownSmoothlyAndThenLetsGo)
{
    // Quiet music, the same four times as loud for a second, a lone spike far over full scale, and quiet again.
    constexpr std::size_t Second = 2 * engine::MixingRate;
    std::vector<float> mix = Music(8);
    std::transform(mix.begin() + Second, mix.begin() + 2 * Second, mix.begin() + Second,
                   [](float sample) { return 4 * sample; });
    mix[3 * Second] = 8;
    const std::vector<float> heard = Limit(mix, {1024});

    const float peak = std::ranges::max(heard | std::views::transform([](float sample) { return std::abs(sample); }));
    EXPECT_LE(peak, 1);
    EXPECT_GT(peak, 0.99f);
    for (const std::size_t second : {1, 3}) {
        const std::vector<float> gains = Gains(std::span(mix).subspan(second * Second, Second - 2 * DelayFrames),
                                               std::span(heard).subspan(second * Second, Second));
        EXPECT_LT(std::ranges::min(gains), second == 1 ? 0.6f : 0.2f);
        // A gain that jumps would be heard as a click.
        for (std::size_t frame = 1; frame < gains.size(); ++frame)
            ASSERT_NEAR(gains[frame], gains[frame - 1], 0.02f) << "at frame " << frame << " of second " << second;
    }
    // Within three seconds of the spike the sound is as it was.
    EXPECT_TRUE(std::ranges::equal(std::span(heard).subspan(6 * Second + 2 * DelayFrames, Second),
                                   std::span(mix).subspan(6 * Second, Second)));
}

} // namespace

// The speakers' own path: mixes of their real size on their own thread, at the real clock's pace.

std::vector<float> Decoded(const std::string& clip)
{
    engine::SoundFile file(platform::FindAssetDirectory() + "/" + clip + ".ogg");
    return file.Read(file.Frames());
}

/// Seconds from each frame that asks for a tick to its first sample heard, asked for at the given milliseconds into
/// the frame, a tick every eleven frames, so that each falls at another place in its mix.
std::vector<double> TickDelays(Ear& ear, engine::AudioChannel& effects, const std::vector<int>& intoFrame)
{
    std::vector<Ear::Moment> asked;
    ear.Run(11 * static_cast<int>(intoFrame.size()) + 10, [&](int frame, Ear::Moment at) {
        if (frame % 11 != 1 || asked.size() == intoFrame.size())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(intoFrame[asked.size()]));
        effects.PlayOneShot("sounds/tick");
        asked.push_back(at);
    });
    std::vector<double> delays;
    for (const Ear::Moment at : asked)
        delays.push_back(ear.FirstLoud(at, 1e-3f));
    std::ranges::sort(delays);
    return delays;
}

TEST(Speakers, HearAnEffectAFixedDelayAfterTheFrameThatAskedForIt)
{
    Ear ear;
    const auto effects = ear.Output().OpenChannel();
    const std::vector<double> delays = TickDelays(ear, *effects, {0, 7, 1, 3, 0, 5, 2, 8, 0, 4, 1, 6});
    // A mix is 46 ms long, and a sound asked for just after one starts can only be heard in the next. The ends of
    // the row may stray if the machine is busy.
    EXPECT_GT(delays.front(), 0.046);
    EXPECT_LT(delays.back(), 0.075);
    EXPECT_LT(delays[delays.size() - 2] - delays[1], 0.0005) << testing::PrintToString(delays);
}

TEST(Speakers, ReadTheSongWhereItIsHeardAsLateAsAnEffect)
{
    Ear ear;
    const auto effects = ear.Output().OpenChannel();
    const double delay = TickDelays(ear, *effects, {0, 4, 2})[1];

    const std::vector<float> song = Decoded("music/tonuto");
    const auto music = ear.Output().OpenChannel();
    music->Play("music/tonuto", 30, false);
    std::vector<std::pair<Ear::Moment, float>> read;
    ear.Run(60, [&](int frame, Ear::Moment at) {
        if (frame >= 10)
            read.emplace_back(at, music->Position());
    });
    std::vector<double> errors;
    for (const auto& [at, position] : read) {
        // Some moment may fall between two mixes, when one was asked for late.
        const std::vector<float> heard = ear.Heard(Ear::After(at, delay), 256);
        if (heard.empty())
            continue;
        const std::int64_t readFrame = std::llround(double{position} * engine::MixingRate);
        errors.push_back(std::abs(readFrame - Ear::Match(heard, song, readFrame, 4410)) * 1.0 / engine::MixingRate);
    }
    // A mix asked for late on a busy machine moves what is heard, which no reading made before it can know.
    ASSERT_GT(errors.size(), read.size() / 2);
    std::ranges::sort(errors);
    EXPECT_LT(errors[errors.size() / 2], 0.001) << testing::PrintToString(errors);
}

TEST(Speakers, GiveAMonoEffectItsFilesLevelOnEachChannel)
{
    const std::vector<float> file = Decoded("sounds/cursor");
    const double fileEnergy = std::inner_product(file.begin(), file.end(), file.begin(), 0.0);
    Ear ear;
    const auto effects = ear.Output().OpenChannel();
    ear.Run(2);
    effects->PlayOneShot("sounds/cursor");
    ear.Run(20);
    for (const double energy : ear.Energies())
        EXPECT_NEAR(10 * std::log10(energy / fileEnergy), 0, 0.5);
}

/// The largest step from one sample to the next of either channel.
float LargestStep(std::span<const float> stereo)
{
    float largest = 0;
    for (std::size_t at = 2; at < stereo.size(); ++at)
        largest = std::max(largest, std::abs(stereo[at] - stereo[at - 2]));
    return largest;
}

float Peak(std::span<const float> samples)
{
    return std::accumulate(samples.begin(), samples.end(), 0.0f,
                           [](float peak, float sample) { return std::max(peak, std::abs(sample)); });
}

/// The last few stereo frames before the sound falls silent for good.
std::span<const float> LastHeard(std::span<const float> stereo)
{
    const auto silent = std::ranges::find_if(stereo.rbegin(), stereo.rend(), [](float sample) { return sample != 0; });
    const auto end = static_cast<std::size_t>(stereo.rend() - silent);
    return stereo.subspan(std::max<std::size_t>(end, 8) - 8, std::min<std::size_t>(end, 8));
}

TEST(Speakers, StartStopAndCutWithoutAStep)
{
    enum class Then {
        Silent,
        Sounds,
    };
    struct Case
    {
        const char* what;
        std::function<void(engine::AudioChannel&)> start;
        std::function<void(engine::AudioChannel&)> act;
        Then then;
    };
    const auto stop = [](engine::AudioChannel& channel) { channel.Stop(); };
    const auto home = [](float from) {
        return [from](engine::AudioChannel& channel) { channel.Play("music/home", from, true); };
    };
    const std::vector<Case> cases = {
        {"music stopped", home(20), stop, Then::Silent},
        {"music stopped elsewhere", home(47.3f), stop, Then::Silent},
        {"music moved on", home(20), home(75.1f), Then::Sounds},
        {"the blip of talk stopped", [](auto& channel) { channel.Play("sounds/talk_blip", 0, true); }, stop,
         Then::Silent},
        {"an effect cut", [](auto& channel) { channel.PlayOneShot("sounds/voices"); }, stop, Then::Silent},
        // Its file begins where its loop ends, well away from silence.
        {"the ending's tune begun", [](auto&) {}, [](auto& channel) { channel.Play("music/ending", 0, true); },
         Then::Sounds},
    };
    Ear ear;
    const auto effects = ear.Output().OpenChannel();
    const double delay = TickDelays(ear, *effects, {0, 3, 1})[1];
    for (const Case& each : cases) {
        const auto channel = ear.Output().OpenChannel();
        Ear::Moment stopped;
        ear.Run(30, [&](int frame, Ear::Moment at) {
            if (frame == 0)
                each.start(*channel);
            if (frame == 20) {
                each.act(*channel);
                stopped = at;
            }
        });
        channel->Stop();
        ear.Run(3);
        // 50 ms before the change is heard, the 15 ms in which it is, and the 50 ms after.
        constexpr std::size_t Side = engine::MixingRate / 20;
        constexpr std::size_t Middle = 3 * engine::MixingRate / 200;
        const std::vector<float> heard = ear.Heard(Ear::After(stopped, delay - 0.055), 2 * Side + Middle);
        ASSERT_FALSE(heard.empty()) << each.what;
        const auto before = std::span(heard).first(2 * Side);
        const auto during = std::span(heard).subspan(2 * Side, 2 * Middle);
        const auto after = std::span(heard).last(2 * Side);
        EXPECT_GT(std::max(Peak(before), Peak(after)), 0.01f) << each.what;
        EXPECT_LE(LargestStep(during), 1.25f * std::max(LargestStep(before), LargestStep(after))) << each.what;
        if (each.then == Then::Silent) {
            EXPECT_EQ(Peak(after), 0) << each.what;
            // Cut in one sample, the sound would end at its full level.
            EXPECT_LT(Peak(LastHeard(during)), Peak(before) / 50) << each.what;
        }
    }
}
