#include "engine/audio/Outputs.h"
#include "engine/audio/SoundFile.h"
#include "platform/desktop/Environment.h"
#include "support/Stage.h"

#include <gmock/gmock.h>
#include <numeric>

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

} // namespace
