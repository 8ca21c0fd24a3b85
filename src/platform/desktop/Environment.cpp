#include "platform/desktop/Environment.h"

#include "BuildSettings.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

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

// The directory itself is locked, so there is no lock file to leave behind. Where it cannot be made or locked, the game
// still runs: the first save tells the player what is wrong.
DataDirectoryLock::DataDirectoryLock(const std::string& directory)
{
    std::error_code ignored;
    fs::create_directories(directory, ignored);
    descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error("another copy of the game is already running on " + directory);
    }
}

DataDirectoryLock::~DataDirectoryLock()
{
    if (descriptor >= 0)
        close(descriptor);
}

} // namespace platform
