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

    enum class Outcome {
        Held,
        /// Another copy of the game holds the directory.
        Taken,
        /// Its file system has no locks at all, as a network one whose server runs no lock manager: nothing can keep a
        /// second copy out.
        NotOffered,
        /// No lock could be had there, for want of rights or otherwise: another copy might then be using it unseen.
        Unavailable,
    };

    explicit DataDirectoryLock(const std::string& directory);
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

    Outcome GetOutcome() const { return outcome; }

private:
    static void Drop(int& descriptor);

    std::array<int, 2> descriptors{-1, -1}; ///< The lock file and the directory
    Outcome outcome = Outcome::Unavailable;
};

} // namespace platform
