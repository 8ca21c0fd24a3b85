#include "platform/desktop/Desktop.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

TEST(UnguardedRefusal, SaysWhyInTheDevicesLanguageAndClosesTheGameAsAFailure)
{
    for (const auto& [code, phrase] : {std::pair{"ja", "フォルダー"}, std::pair{"en", "no other copy"},
                                       std::pair{"vi", "thư mục"}, std::pair{"zh", "文件夹"}}) {
        SCOPED_TRACE(code);
        Stage stage;
        const platform::Device device{(stage.directory.path / "data").string(), stage.directory.path / "cache", code};
        platform::InstallUnguardedRefusal(stage.Root().AddChild("Platform", stage.Root().Area()), device);
        stage.Step();
        EXPECT_TRUE(stage.Shows(phrase));
        EXPECT_TRUE(stage.Shows(device.dataDirectory));
        EXPECT_THAT(stage.BadTexts(), testing::IsEmpty());
        EXPECT_FALSE(stage.Engine().ExitRequest());
        stage.Tap("SheetAction1");
        stage.Step();
        EXPECT_EQ(stage.Engine().ExitRequest(), EXIT_FAILURE);
    }
}

} // namespace
