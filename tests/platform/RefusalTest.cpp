/*
 * Checks two refusal sheets, each in four languages. A test hands its install function and one
 * phrase per language to ExpectRefusalThatCloses, which builds a fresh stage, installs the sheet
 * on a layer under the root and taps its button. The sheet must end the game with EXIT_FAILURE and
 * must not ask for an exit earlier.
 */
#include "platform/desktop/Desktop.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

using Install = void (*)(engine::Node& layer, const platform::Device& device);

/// Shows the refusal in the language of `code`, with `phrase` in it and the data folder only where `showsFolder`, and
/// closes it.
void ExpectRefusalThatCloses(Install install, const char* code, const char* phrase, bool showsFolder)
{
    SCOPED_TRACE(code);
    Stage stage;
    // The data path lies in this stage's own directory, so the sheet can show it only by taking it
    // from the device.
    const platform::Device device{(stage.directory.path / "data").string(), stage.directory.path / "cache", code};
    install(stage.Root().AddChild("Platform", stage.Root().Area()), device);
    stage.Step();
    EXPECT_TRUE(stage.Shows(phrase));
    EXPECT_EQ(stage.Shows(device.dataDirectory), showsFolder);
    EXPECT_THAT(stage.BadTexts(), testing::IsEmpty());
    // Read before the tap, so the failure code below can only come after it.
    EXPECT_FALSE(stage.Engine().ExitRequest());
    stage.Tap("SheetAction1");
    stage.Step();
    EXPECT_EQ(stage.Engine().ExitRequest(), EXIT_FAILURE);
}

TEST(UnguardedRefusal, SaysWhyInTheDevicesLanguageAndClosesTheGameAsAFailure)
{
    for (const auto& [code, phrase] : {std::pair{"ja", "フォルダー"}, std::pair{"en", "no other copy"},
                                       std::pair{"vi", "thư mục"}, std::pair{"zh", "文件夹"}})
        ExpectRefusalThatCloses(platform::InstallUnguardedRefusal, code, phrase, true);
}

TEST(SecondCopyRefusal, SaysThatTheGameIsAlreadyOpenInTheDevicesLanguageAndClosesAsAFailure)
{
    for (const auto& [code, phrase] : {std::pair{"ja", "もう 開いて います"}, std::pair{"en", "already open"},
                                       std::pair{"vi", "đang mở rồi"}, std::pair{"zh", "已经打开"}})
        ExpectRefusalThatCloses(platform::InstallSecondCopyRefusal, code, phrase, false);
}

} // namespace
