#include "engine/TemporaryFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view RandomPart = "XXXXXX";

// Where the file system offers no locks, a second copy of the game may be writing its own temporary file at this very
// moment, and a save or a picture takes a few seconds at the most. One that changed in the last minute, or whose time
// lies ahead, may still be in hand and is left; a later write removes it once it is stale.
constexpr std::time_t RecentSeconds = 60;

std::string Prefix(const fs::path& file)
{
    return "." + file.filename().string() + "-";
}

bool IsTemporaryName(const std::string& name, const fs::path& file, std::string_view formerName)
{
    if (!formerName.empty() && name == formerName)
        return true;
    const std::string prefix = Prefix(file);
    return name.size() == prefix.size() + RandomPart.size() && name.starts_with(prefix) &&
           std::all_of(name.begin() + prefix.size(), name.end(), [](unsigned char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

bool IsRecent(const struct stat& status)
{
    return status.st_mtim.tv_sec > std::time(nullptr) - RecentSeconds;
}

} // namespace

std::string TemporaryPattern(const fs::path& file)
{
    return (file.parent_path() / (Prefix(file) + std::string(RandomPart))).string();
}

void RemoveStaleTemporaries(const fs::path& file, std::string_view formerName)
{
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const fs::path& path = entry->path();
        struct stat status;
        if (IsTemporaryName(path.filename().string(), file, formerName) && ::lstat(path.c_str(), &status) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && status.st_nlink == 1 && !IsRecent(status))
            ::unlink(path.c_str());
    }
}

} // namespace engine
