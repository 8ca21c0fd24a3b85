/*
 * Holds what the screen tests share: SetUp chooses the language named by the test parameter, and
 * Look draws, saves and checks one picture. A language added to the list at the end also needs an
 * entry in the map, or at() throws.
 */
#include "screens/Screens.h"

#include "core/StartScript.h"
#include "platform/desktop/Environment.h"

#include <gmock/gmock.h>
#include <map>

void Screens::SetUp()
{
    const std::map<std::string, void (StartScript::*)()> choose{{"ja", &StartScript::OnClick_Japanese},
                                                                {"en", &StartScript::OnClick_English},
                                                                {"vi", &StartScript::OnClick_Vietnamese},
                                                                {"zh", &StartScript::OnClick_Chinese}};
    game.WaitForFade();
    (StartScript::Ins().*choose.at(GetParam()))();
}

void Screens::Look(const std::string& name)
{
    // Runs a frame, so that changes a test made directly are taken up first.
    game.Step();
    game.WritePng(platform::ExecutableDirectory() + "/screenshots/" + GetParam() + "/" + name + ".png");
    EXPECT_THAT(game.BadTexts(), testing::IsEmpty()) << name;
    // The exchange empties the log, so an error is reported once, under the first picture after
    // it.
    EXPECT_THAT(std::exchange(game.log.errors, {}), testing::IsEmpty()) << name;
}

INSTANTIATE_TEST_SUITE_P(Tour, Screens, testing::Values("ja", "en", "vi", "zh"),
                         [](const auto& info) { return std::string(info.param); });
