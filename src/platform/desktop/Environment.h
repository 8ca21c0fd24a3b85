#pragma once

#include "platform/Platform.h"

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
    /// Throws when another copy holds the directory.
    explicit DataDirectoryLock(const std::string& directory);
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

private:
    int descriptor = -1;
};

} // namespace platform
