#pragma once

#include "platform/Platform.h"

#include <array>

namespace platform {

/// The user's directories and language, by the desktop's usual variables.
Device DesktopDevice();

std::string ExecutableDirectory();
/// The assets of the build folder or of the installation that the executable belongs to. Throws when there are none.
std::string FindAssetDirectory();

/// Makes this process the only game on a data directory, for as long as it is held.
class DataDirectoryLock
{
public:
    static constexpr const char* LockFileName = "lock";

    /// Throws when another copy holds the directory.
    explicit DataDirectoryLock(const std::string& directory);
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

    /// False where the directory could not be locked at all: another copy might then be using it unseen.
    bool IsHeld() const;

private:
    static void Drop(int& descriptor);

    std::array<int, 2> descriptors{-1, -1}; ///< The lock file and the directory
};

} // namespace platform
