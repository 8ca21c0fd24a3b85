#include "engine/Folders.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

void MakeFolders(const fs::path& folder)
{
    constexpr mode_t OwnerOnly = 0700;
    std::error_code ignored;
    if (folder.empty() || fs::is_directory(folder, ignored))
        return;
    if (const fs::path above = folder.parent_path(); above != folder)
        MakeFolders(above);
    if (mkdir(folder.c_str(), OwnerOnly) == 0) {
        // A umask may take rights from the user too; this folder is new, so it is set as it was asked for.
        struct stat status;
        if (lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && (status.st_mode & 07777) != OwnerOnly)
            chmod(folder.c_str(), OwnerOnly);
        return;
    }
    const int error = errno;
    if (error != EEXIST || !fs::is_directory(folder, ignored))
        throw fs::filesystem_error("cannot make the folder", folder, std::error_code(error, std::generic_category()));
}

} // namespace engine
