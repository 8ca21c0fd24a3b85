#include "platform/desktop/Environment.h"

#include "BuildSettings.h"
#include "engine/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path HomeDirectory()
{
    if (const std::string home = Variable("HOME"); !home.empty())
        return fs::absolute(home);
    if (const passwd* user = getpwuid(getuid()))
        return user->pw_dir;
    throw std::runtime_error("there is no home directory to keep the game in");
}

std::string UserDirectory(const char* variable, const char* underHome)
{
    const fs::path chosen = Variable(variable);
    return (chosen.is_absolute() ? chosen : HomeDirectory() / underHome) / "KelpoQuest";
}

/// From the variables and not from the C library, which knows only the locales that are installed.
std::string LanguageCode()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Variable(name);
        if (locale.empty())
            continue;
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        return code.size() == 2 ? code : "en";
    }
    return "en";
}

/// Where a file system keeps no locks, as a network one whose server runs no lock manager. ENOTSUP is EOPNOTSUPP.
bool OffersNoLocks(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

/// For writing, as a network file system grants an exclusive lock only on such a file; for reading where writing is
/// refused, as for a lock file that was made read-only. Not blocking: a pipe in the file's place would otherwise hold
/// up the start, and is dropped at once.
int OpenLockFile(const std::string& file)
{
    constexpr int Flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int descriptor = open(file.c_str(), O_WRONLY | Flags, 0600);
    if (descriptor >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS))
        return descriptor;
    return open(file.c_str(), O_RDONLY | Flags, 0600);
}

} // namespace

Device DesktopDevice()
{
    return {UserDirectory("XDG_DATA_HOME", ".local/share"), UserDirectory("XDG_CACHE_HOME", ".cache"), LanguageCode()};
}

std::string ExecutableDirectory()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string FindAssetDirectory()
{
    const fs::path home = ExecutableDirectory();
    for (const fs::path& candidate : {home / "assets", home / settings::InstalledAssets})
        if (fs::is_directory(candidate))
            return fs::canonical(candidate);
    throw std::runtime_error("the game's assets are missing from " + (home / "assets").string());
}

// A lock file needs no right to read the directory, only to enter it, and once made not even the right to write in
// it. The directory itself is locked as well where it can be read, as earlier builds of the game did, so that a copy
// of one of them is kept out too; a network file system never grants that one. Either lock keeps a second copy out;
// where neither can be had, the game does not know whether it is alone, unless the file system has no locks to give.
DataDirectoryLock::DataDirectoryLock(const std::string& directory)
{
    try {
        engine::MakeFolders(directory);
    } catch (const fs::filesystem_error&) {
        // Then nothing below can be opened either, which says what matters.
    }
    const std::string file = (fs::path(directory) / LockFileName).string();
    const int lockFile = OpenLockFile(file);
    descriptors = {lockFile, open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    struct stat status;
    if (lockFile >= 0 && (fstat(lockFile, &status) != 0 || !S_ISREG(status.st_mode)))
        Drop(descriptors[0]);
    bool hasNoLocks = false;
    for (int& descriptor : descriptors) {
        if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            continue;
        const int error = errno;
        Drop(descriptor);
        if (error == EWOULDBLOCK) {
            for (int& other : descriptors)
                Drop(other);
            outcome = Outcome::Taken;
            return;
        }
        hasNoLocks = hasNoLocks || OffersNoLocks(error);
    }
    if (descriptors[0] >= 0 || descriptors[1] >= 0)
        outcome = Outcome::Held;
    else if (hasNoLocks)
        outcome = Outcome::NotOffered;
}

DataDirectoryLock::~DataDirectoryLock()
{
    for (int& descriptor : descriptors)
        Drop(descriptor);
}

void DataDirectoryLock::Drop(int& descriptor)
{
    if (descriptor >= 0)
        close(std::exchange(descriptor, -1));
}

} // namespace platform
