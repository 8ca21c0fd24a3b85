// The files behind the screens: the tour looks at what is shown, and this at everything that could be.
#include "core/SaveFiles.h"
#include "core/SeController.h"
#include "engine/audio/SoundFile.h"
#include "engine/render/PictureCache.h"
#include "home/Panel03Controller.h"
#include "platform/desktop/Environment.h"
#include "story/ScenarioController.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <regex>
#include <span>

namespace {

namespace fs = std::filesystem;

const fs::path Assets = platform::FindAssetDirectory();

std::vector<fs::path> FilesEnding(std::string_view extension)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Assets))
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    EXPECT_THAT(files, testing::Not(testing::IsEmpty()));
    return files;
}

TEST(Assets, EveryPictureAndSoundThatATableNamesExists)
{
    Game game;
    std::vector<std::string> files;
    const auto add = [&](const auto& names, const char* extension) {
        for (const std::string& name : names)
            if (!name.empty())
                files.push_back(name + extension);
    };
    add(Panel03Controller::Ins().boukenIcon, ".svg");
    add(ScenarioController::Ins().scenarioSprite, ".svg");
    add(SeController::Ins().sound, ".ogg");
    EXPECT_EQ(files.size(), 55u + 31 + 23);
    for (const std::string& file : files)
        EXPECT_TRUE(fs::exists(Assets / file)) << file;
}

// A reference that leads nowhere draws nothing, without a word.
TEST(Assets, EveryPictureRendersAndItsReferencesLeadSomewhere)
{
    const std::regex reference(R"re((?:href="|url\()([\w/.-]*)#([\w-]+))re");
    for (const fs::path& file : FilesEnding(".svg")) {
        const std::string name = fs::relative(file, Assets).replace_extension();
        const bool isPart = name.starts_with("cast/") && name != "cast/sheet";
        if (!isPart) {
            EXPECT_NO_THROW(engine::RenderPicture(Assets, name, 32, 32)) << name;
        }
        const std::string text = ReadFile(file);
        for (std::sregex_iterator match(text.begin(), text.end(), reference), end; match != end; ++match) {
            const std::size_t at = match->position();
            if (text.rfind("<!--", at) + 1 > text.rfind("-->", at) + 1)
                continue; // an example in a comment
            const std::string home = (*match)[1];
            // Inside a part, a bare name would be looked for in the picture that uses it.
            EXPECT_FALSE(isPart && home.empty()) << name << ": " << match->str();
            EXPECT_TRUE((home.empty() ? text : ReadFile(Assets / home)).find("id=\"" + match->str(2) + "\"") !=
                        text.npos)
                << name << ": " << match->str();
        }
    }
}

TEST(Assets, NoSoundIsSilentOrClips)
{
    for (const fs::path& path : FilesEnding(".ogg")) {
        engine::SoundFile file(path);
        float peak = 0;
        for (auto samples = file.Read(file.Rate()); !samples.empty(); samples = file.Read(file.Rate()))
            for (const float sample : samples)
                peak = std::max(peak, std::abs(sample));
        EXPECT_TRUE(peak > 0.05f && peak < 1) << path << " peaks at " << peak;
    }
}

double DecibelsOf(std::span<const float> samples)
{
    double power = 0;
    for (const float sample : samples)
        power += double{sample} * sample;
    return 10 * std::log10(power / static_cast<double>(samples.size()) + 1e-20);
}

// A looping tune must go on over its end as if it were one long piece: it is as long as its score says, to the
// sample, the last and the first quarter of a second are as loud as the tune usually is, and nothing dips, rises or
// clicks where the end meets the start.
TEST(Assets, EveryLoopJoinsItsEndToItsStartWithoutADipOrAClick)
{
    const std::regex loop(R"(\n%loop quarters=(\d+))"), tempo(R"(\nQ:1/4=(\d+))");
    std::vector<std::string> loops;
    for (const fs::path& score : FilesEnding(".abc")) {
        const std::string text = ReadFile(score);
        std::smatch quarters, beats;
        if (!std::regex_search(text, quarters, loop))
            continue; // played once
        ASSERT_TRUE(std::regex_search(text, beats, tempo)) << score;
        loops.push_back(score.stem());
        const fs::path music = Assets / "music" / (loops.back() + ".ogg");
        SCOPED_TRACE(music);
        engine::SoundFile file(music);
        const auto channels = static_cast<std::size_t>(file.Channels());
        const auto rate = static_cast<std::size_t>(file.Rate());
        const std::vector<float> sound = file.Read(file.Frames());
        const auto frames = [&](std::size_t from, std::size_t count) {
            return std::span(sound).subspan(from * channels, count * channels);
        };
        const std::size_t length = sound.size() / channels;
        EXPECT_EQ(static_cast<long long>(length),
                  std::llround(std::stod(quarters[1]) * 60 / std::stod(beats[1]) * file.Rate()));

        const std::size_t quarterSecond = rate / 4;
        std::vector<double> levels;
        for (std::size_t from = 0; from + quarterSecond <= length; from += quarterSecond)
            levels.push_back(DecibelsOf(frames(from, quarterSecond)));
        std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
        const double usual = levels[levels.size() / 2];
        EXPECT_NEAR(DecibelsOf(frames(length - quarterSecond, quarterSecond)), usual, 3) << "the end";
        EXPECT_NEAR(DecibelsOf(frames(0, quarterSecond)), usual, 3) << "the start";

        // A downbeat rises by up to about 10 dB within these tunes; a fade or a gap falls by 20 or more.
        const std::size_t blink = rate / 20;
        EXPECT_NEAR(DecibelsOf(frames(0, blink)), DecibelsOf(frames(length - blink, blink)), 10) << "across the join";

        // From the last sample to the first, the wave moves about as far as it usually does from one to the next.
        std::vector<float> steps;
        steps.reserve(sound.size());
        for (std::size_t i = channels; i < sound.size(); ++i)
            steps.push_back(std::abs(sound[i] - sound[i - channels]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
        for (std::size_t channel = 0; channel < channels; ++channel)
            EXPECT_LE(std::abs(sound[channel] - sound[sound.size() - channels + channel]), 4 * steps[steps.size() / 2])
                << "a click in channel " << channel;
    }
    EXPECT_THAT(loops, testing::UnorderedElementsAre("title", "home", "story", "ending"));
}

} // namespace
