// The files behind the screens: the tour looks at what is shown, and this at everything that could be.
#include "core/SaveFiles.h"
#include "core/SeController.h"
#include "engine/audio/SoundFile.h"
#include "engine/render/PictureCache.h"
#include "home/Panel03Controller.h"
#include "platform/desktop/Environment.h"
#include "story/ScenarioController.h"

#include <gmock/gmock.h>
#include <regex>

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

} // namespace
