#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The name to hand mkostemp(3) for a new temporary file beside `file`: hidden, and ending in the six X's that it
/// replaces with letters or digits. A file is written there whole and then renamed over `file`.
std::string TemporaryPattern(const std::filesystem::path& file);

/// Removes what writes of `file` that a kill cut short have left beside it: a plain file of this user's with no other
/// name, named as `TemporaryPattern` names them or `formerName`, and unchanged for a minute. A link, a pipe, a folder,
/// another user's file or any other name that stands there is left alone, and so is a failure to remove one.
void RemoveStaleTemporaries(const std::filesystem::path& file, std::string_view formerName = {});

} // namespace engine
