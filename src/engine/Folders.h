#pragma once

#include <filesystem>

namespace engine {

/// Makes the folder and those above it that are missing, each open to this user alone (0700) whatever the umask, as
/// what the game keeps is nobody else's business. Folders that are there already are left as they are. Throws a
/// `std::filesystem::filesystem_error` when one cannot be made.
void MakeFolders(const std::filesystem::path& folder);

} // namespace engine
