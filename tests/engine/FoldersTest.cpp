#include "engine/Folders.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const fs::path& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST(MakeFolders, MakesWhatIsMissingForItsUserAloneWhateverTheUmaskAndLeavesWhatIsThere)
{
    // Open to all, the usual one, closed to all, and one that takes the user's own right to write.
    for (const mode_t mask : {0000, 0022, 0077, 0277}) {
        SCOPED_TRACE(mask);
        TemporaryDirectory directory;
        const fs::path found = directory.path / "found";
        fs::create_directory(found);
        chmod(found.c_str(), 0755);
        const mode_t before = umask(mask);
        engine::MakeFolders(found / "KelpoQuest" / "SaveData");
        umask(before);
        EXPECT_EQ(ModeOf(found), 0755u);
        EXPECT_EQ(ModeOf(found / "KelpoQuest"), 0700u);
        EXPECT_EQ(ModeOf(found / "KelpoQuest" / "SaveData"), 0700u);
    }
}

} // namespace
