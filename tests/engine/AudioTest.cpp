#include "engine/audio/Limiter.h"
#include "engine/audio/Outputs.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/Voices.h"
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

// The speakers' own path: the real mixes at their real size, each asked for at an exact moment of the test's clock.

std::vector<float> Decoded(const std::string& clip)
{
    engine::SoundFile file(platform::FindAssetDirectory() + "/" + clip + ".ogg");
    return file.Read(file.Frames());
}

/// Seconds from each frame that asks for a tick to its first sample heard, asked for at the given milliseconds into
/// the frame, a tick every eleven frames, so that each falls at another place in its mix.
std::vector<double> TickDelays(Ear& ear, engine::AudioChannel& effects, const std::vector<int>& intoFrame)
{
    std::vector<double> asked;
    ear.Run(11 * static_cast<int>(intoFrame.size()) + 10, [&](int frame, double at) {
        if (frame % 11 != 1 || asked.size() == intoFrame.size())
            return;
        ear.Advance(intoFrame[asked.size()] / 1000.0);
        effects.PlayOneShot("sounds/tick", 0);
        asked.push_back(at);
    });
    std::vector<double> delays;
    for (const double at : asked)
        delays.push_back(ear.heard.FirstLoud(at, 1e-3f));
    std::ranges::sort(delays);
    return delays;
}

TEST(Speakers, HearAnEffectAFixedDelayAfterTheFrameThatAskedForIt)
{
    Ear ear;
    const auto effects = ear.Output().OpenChannel();
    const std::vector<double> delays = TickDelays(ear, *effects, {0, 7, 1, 3, 0, 5, 2, 8, 0, 4, 1, 6});
    // The delay that the output owns to: a mix of 46 ms that waits out the device's buffer of as much, and some room.
    EXPECT_NEAR(delays.front(), ear.Output().Delay(), 0.001);
    EXPECT_NEAR(ear.Output().Delay(), 0.103, 0.001);
    EXPECT_LT(delays.back() - delays.front(), 0.0005) << testing::PrintToString(delays);
}

/// Seconds between the song's position as read in each frame and where it is heard the output's delay later.
std::vector<double> SongPositionErrors(Ear& ear, engine::AudioChannel& music, const std::vector<float>& song)
{
    std::vector<std::pair<double, float>> read;
    ear.Run(60, [&](int frame, double at) {
        if (frame >= 10)
            read.emplace_back(at, music.Position());
    });
    ear.Run(10);
    std::vector<double> errors;
    for (const auto& [at, position] : read) {
        const std::vector<float> heard = ear.heard.Heard(at + ear.Output().Delay(), 256);
        const std::int64_t readFrame = std::llround(double{position} * engine::MixingRate);
        errors.push_back(std::abs(readFrame - HeardSound::Match(heard, song, readFrame, 4410)) * 1.0 /
                         engine::MixingRate);
    }
    std::ranges::sort(errors);
    return errors;
}

TEST(Speakers, ReadTheSongWhereItIsHeardAsLateAsAnEffect)
{
    const std::vector<float> song = Decoded("music/tonuto");
    Ear ear;
    const auto music = ear.Output().OpenChannel();
    music->Play("music/tonuto", 30, false);
    const std::vector<double> errors = SongPositionErrors(ear, *music, song);
    EXPECT_LT(errors.back(), 0.0005) << testing::PrintToString(errors);
}

TEST(Speakers, GiveAMonoEffectItsFilesLevelOnEachChannel)
{
    const std::vector<float> file = Decoded("sounds/cursor");
    const double fileEnergy = std::inner_product(file.begin(), file.end(), file.begin(), 0.0);
    Ear ear;
    const auto effects = ear.Output().OpenChannel();
    ear.Run(2);
    effects->PlayOneShot("sounds/cursor", 0);
    ear.Run(20);
    for (const double energy : ear.heard.Energies())
        EXPECT_NEAR(10 * std::log10(energy / fileEnergy), 0, 0.5);
}

TEST(Speakers, TurnAVolumeOnlyFromTheFrameThatSetIt)
{
    const std::vector<float> file = Decoded("sounds/cursor");
    // Each is asked for at full volume just after a mix was asked for, and turned down in the next frame: before the
    // mix that it starts in has been asked for, or, asked for ahead, before it starts at all.
    for (const float ahead : {0.0f, 0.5f}) {
        Ear ear;
        const auto effects = ear.Output().OpenChannel();
        ear.Run(2);
        ear.AdvanceToNextMix();
        const double asked = ear.Now();
        ear.Output().Update(Ear::FrameSeconds);
        effects->PlayOneShot("sounds/cursor", ahead);
        ear.Advance(Ear::FrameSeconds);
        const double turned = ear.Now();
        ear.Output().Update(Ear::FrameSeconds);
        effects->SetVolume(0.2f);
        ear.Run(40);

        const double started = asked + ahead;
        const std::vector<float> heard = ear.heard.Heard(started + ear.Output().Delay(), engine::MixingRate / 10);
        // The file is mono, and each of its frames is heard on both speakers.
        const auto full = static_cast<std::size_t>(std::max(0.0, (turned - started) * engine::MixingRate - 1));
        for (std::size_t at = 0; at < 2 * full; ++at)
            ASSERT_NEAR(heard[at], file[at / 2], 1e-4f) << "at sample " << at << ", " << ahead << " s ahead";
        // One that starts after the change is heard at the new volume from its first sample on.
        const std::size_t after = full == 0 ? 0 : full + engine::Voices::RampFrames;
        for (std::size_t at = 2 * after; at < std::min(heard.size(), 2 * file.size()); ++at)
            ASSERT_NEAR(heard[at], 0.2f * file[at / 2], 1e-4f) << "at sample " << at << ", " << ahead << " s ahead";
    }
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

/// Whether the sound around `moment` changes without a step: no sample to sample larger than in the 50 ms on either
/// side of the 15 ms in which it changes, and a sound that ends fades out rather than being cut.
void ExpectNoStep(HeardSound& heard, double moment, bool endsInSilence, const std::string& what)
{
    constexpr std::size_t Side = engine::MixingRate / 20;
    constexpr std::size_t Middle = 3 * engine::MixingRate / 200;
    const std::vector<float> around = heard.Heard(moment - 0.055, 2 * Side + Middle);
    ASSERT_FALSE(around.empty()) << what;
    const auto before = std::span(around).first(2 * Side);
    const auto during = std::span(around).subspan(2 * Side, 2 * Middle);
    const auto after = std::span(around).last(2 * Side);
    EXPECT_GT(std::max(Peak(before), Peak(after)), 0.01f) << what;
    EXPECT_LE(LargestStep(during), 1.25f * std::max(LargestStep(before), LargestStep(after))) << what;
    if (endsInSilence) {
        EXPECT_EQ(Peak(after), 0) << what;
        // Cut in one sample, the sound would end at its full level.
        EXPECT_LT(Peak(LastHeard(during)), Peak(before) / 50) << what;
    }
}

/// Whether the sound falls silent at `silentFrom` by fading out: its last half millisecond is far below the 50 ms
/// before it.
void ExpectFadedOut(HeardSound& heard, double silentFrom, const std::string& what)
{
    constexpr std::size_t Before = engine::MixingRate / 20;
    constexpr std::size_t Last = engine::MixingRate / 2000;
    const std::vector<float> ending =
        heard.Heard(silentFrom - static_cast<double>(Before) / engine::MixingRate, Before);
    ASSERT_EQ(ending.size(), 2 * Before) << what;
    const float last = Peak(std::span(ending).last(2 * Last));
    const float earlier = Peak(std::span(ending).first(2 * (Before - Last)));
    EXPECT_LT(last, earlier / 5) << what;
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
        {"an effect cut", [](auto& channel) { channel.PlayOneShot("sounds/voices", 0); }, stop, Then::Silent},
        // Its file begins where its loop ends, well away from silence.
        {"the ending's tune begun", [](auto&) {}, [](auto& channel) { channel.Play("music/ending", 0, true); },
         Then::Sounds},
    };
    Ear ear;
    for (const Case& each : cases) {
        const auto channel = ear.Output().OpenChannel();
        double changed = 0;
        ear.Run(30, [&](int frame, double at) {
            if (frame == 0)
                each.start(*channel);
            if (frame == 20) {
                each.act(*channel);
                changed = at;
            }
        });
        channel->Stop();
        ear.Run(5);
        ExpectNoStep(ear.heard, changed + ear.Output().Delay(), each.then == Then::Silent, each.what);
    }
}

/// The silence that `pause`, heard between two frames, brings: from its first silent moment to the first one heard
/// again.
std::pair<double, double> Gap(Ear& ear, const std::function<void()>& pause)
{
    ear.Run(20);
    const double before = ear.heard.End();
    pause();
    ear.Run(20);
    const std::vector<std::pair<double, double>> silences = ear.heard.Silences(before, 0.01);
    if (silences.size() != 1)
        throw std::runtime_error("not one gap but " + std::to_string(silences.size()));
    return silences.front();
}

TEST(Speakers, PauseAndRestoreTheSongWithoutAStepWhereItWasLeft)
{
    const std::vector<float> song = Decoded("music/tonuto");
    Ear ear;
    const auto music = ear.Output().OpenChannel();
    music->Play("music/tonuto", 30, false);
    double readAt = 0;
    float position = 0;
    const auto [fadedAt, backAt] = Gap(ear, [&] {
        ear.Output().SetPaused(true);
        // Three seconds minimized.
        ear.Advance(3);
        ear.Output().SetPaused(false);
        // The first frame back, before the device has asked for its first mix.
        readAt = ear.Now();
        ear.Output().Update(Ear::FrameSeconds);
        position = music->Position();
    });
    ExpectNoStep(ear.heard, fadedAt, true, "paused");
    ExpectNoStep(ear.heard, backAt, false, "restored");

    // The song is read where it was left, and heard there.
    const std::int64_t readFrame = std::llround(double{position} * engine::MixingRate);
    const std::vector<float> heard = ear.heard.Heard(readAt + ear.Output().Delay(), 256);
    EXPECT_NEAR(readFrame, HeardSound::Match(heard, song, readFrame, engine::MixingRate), engine::MixingRate / 1000);
    EXPECT_LT(position, 30 + 3) << "it played on while the window was away";
}

TEST(Speakers, CarryASongOverAStalledFrameWithoutAStepOnItsBeat)
{
    const std::vector<float> song = Decoded("music/tonuto");
    Ear ear;
    const auto music = ear.Output().OpenChannel();
    const double started = ear.Now() + 1.0 / 30;
    ear.Run(1, [&](int, double) { music->Play("music/tonuto", 30, false); });
    // The game's thread does nothing for two seconds, longer than the song is queued ahead.
    const auto [dryAt, backAt] = Gap(ear, [&] { ear.Advance(2); });
    ExpectNoStep(ear.heard, dryAt, true, "ran dry");
    ExpectNoStep(ear.heard, backAt, false, "came back");

    // Back, it is heard where it would be had it played on.
    const double at = backAt + 0.05;
    const std::int64_t due = std::llround((30 + at - started - ear.Output().Delay()) * engine::MixingRate);
    EXPECT_NEAR(HeardSound::Match(ear.heard.Heard(at, 256), song, due, engine::MixingRate), due,
                engine::MixingRate / 1000);
}

TEST(Speakers, GoQuickAndBackWithoutAStep)
{
    Ear ear;
    const auto music = ear.Output().OpenChannel();
    music->Play("music/home", 20, true);
    ear.Run(20);
    const double slow = ear.Output().Delay();

    const double quickFrom = ear.heard.End();
    ear.Output().SetQuick(true);
    ear.Run(20);
    EXPECT_EQ(ear.MixFrames(), 441);
    EXPECT_NEAR(ear.Output().Delay(), 0.030, 0.0005);
    const double slowFrom = ear.heard.End();
    ear.Output().SetQuick(false);
    ear.Run(20);
    EXPECT_EQ(ear.MixFrames(), 2048);
    EXPECT_EQ(ear.Output().Delay(), slow);
    EXPECT_EQ(ear.Reopenings(), 2);

    for (const double from : {quickFrom, slowFrom}) {
        // The device is let go of only once it has played out a fade, and the next one rises from silence.
        const std::vector<std::pair<double, double>> silences = ear.heard.Silences(from, 0.001);
        ASSERT_FALSE(silences.empty());
        ExpectFadedOut(ear.heard, silences[0].first, "before the change");
        ExpectNoStep(ear.heard, silences[0].first, false, "before the change");
        ExpectNoStep(ear.heard, silences[0].second, false, "after the change");
    }
}

TEST(Speakers, LeaveOutASoundAskedForAMomentThatPassedUnheard)
{
    struct Case
    {
        const char* what;
        /// Asks for ticks in one frame, the moment of whose first mix is `at`, and then lets time pass.
        std::function<void(Ear&, engine::AudioChannel&, double at)> ask;
        /// Seconds after `at` at which a tick is heard.
        std::vector<double> heardAfter;
    };
    const auto minimized = [](float ahead, double after, double away) {
        return [=](Ear& ear, engine::AudioChannel& ticks, double) {
            ticks.PlayOneShot("sounds/tick", ahead);
            ear.Run(static_cast<int>(std::lround(after / Ear::FrameSeconds)));
            ear.Output().SetPaused(true);
            ear.Advance(away);
            ear.Output().SetPaused(false);
        };
    };
    const std::vector<Case> cases = {
        {"a tick asked for a second ahead and minimized past it", minimized(1, 0.1, 3.1), {}},
        {"a tick asked for a second ahead and back before it", minimized(1, 0.1, 0.3), {1}},
        // As a count-in asks, in the frame after a stalled one, for the beats that fell due meanwhile and the next.
        {"ticks asked for after a stall",
         [](Ear&, engine::AudioChannel& ticks, double) {
             for (const float ahead : {-0.9f, -0.5f, -0.1f, 0.3f})
                 ticks.PlayOneShot("sounds/tick", ahead);
         },
         {0.3}},
        {"a tick asked for at once beside ticks asked for moments of their own",
         [](Ear&, engine::AudioChannel& ticks, double) {
             ticks.PlayOneShot("sounds/tick", 0);
             ticks.PlayOneShot("sounds/tick", -0.5f);
             ticks.PlayOneShot("sounds/tick", 0.495f);
         },
         {0, 0.495}},
    };
    for (const Case& each : cases) {
        Ear ear;
        const auto ticks = ear.Output().OpenChannel();
        ear.Run(5);
        const double from = ear.heard.End();
        const double asked = ear.Now();
        ear.Output().Update(Ear::FrameSeconds);
        each.ask(ear, *ticks, asked);
        ear.Run(60);
        std::vector<double> heard;
        for (const double onset : ear.heard.Onsets(from, 1e-3f, 0.2))
            heard.push_back(onset - asked - ear.Output().Delay());
        EXPECT_THAT(heard, testing::Pointwise(testing::DoubleNear(0.001), each.heardAfter)) << each.what;
    }
}

TEST(Speakers, TryADeviceThatWillNotOpenAgainEverySecondAndSayItOnce)
{
    LogRecord log;
    Ear ear;
    const auto music = ear.Output().OpenChannel();
    music->Play("music/home", 20, true);
    ear.Run(20);
    ear.RefuseOpenings(3);
    ear.Output().SetPaused(true);
    ear.Advance(1);
    ear.Output().SetPaused(false);
    const double restored = ear.Now();
    std::size_t mostWaiting = 0;
    // Meanwhile the volume changes in every frame, as in a fade.
    ear.Run(120, [&](int frame, double) {
        music->SetVolume(frame % 2 == 0 ? 0.25f : 0.5f);
        mostWaiting = std::max(mostWaiting, ear.Output().Waiting());
    });
    EXPECT_EQ(ear.Refusals(), 3);
    EXPECT_EQ(ear.Reopenings(), 1);
    EXPECT_LE(mostWaiting, 2u);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("cannot be opened again")));

    // Tried at once on the restore and then a second after each refusal, in the first frame that is due: back a
    // little over three seconds later.
    const std::vector<std::pair<double, double>> silences = ear.heard.Silences(restored - 1, 0.5);
    ASSERT_EQ(silences.size(), 1u);
    EXPECT_GE(silences[0].second - restored, 3);
    EXPECT_LT(silences[0].second - restored, 3 + 3 * Ear::FrameSeconds + 2 * ear.Output().Delay());
    ExpectNoStep(ear.heard, silences[0].second, false, "back");

    // At the volume set last.
    double at = 0;
    float position = 0;
    ear.Run(1, [&](int, double moment) {
        at = moment;
        position = music->Position();
    });
    ear.Run(10);
    constexpr std::size_t Frames = engine::MixingRate / 10;
    const std::vector<float> heard = ear.heard.Heard(at + ear.Output().Delay(), Frames);
    const std::vector<float> song = Decoded("music/home");
    const auto first = song.begin() + 2 * std::llround(double{position} * engine::MixingRate);
    const double songEnergy = std::inner_product(first, first + 2 * Frames, first, 0.0);
    EXPECT_NEAR(std::inner_product(heard.begin(), heard.end(), heard.begin(), 0.0) / songEnergy, 0.5 * 0.5, 0.01);
}
