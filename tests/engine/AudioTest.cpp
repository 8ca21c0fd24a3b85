#include "engine/audio/Limiter.h"
#include "engine/audio/Outputs.h"
#include "engine/audio/SoundFile.h"
#include "platform/desktop/Environment.h"
#include "support/Stage.h"

#include <gmock/gmock.h>
#include <numeric>
#include <ranges>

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
