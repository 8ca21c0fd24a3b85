#pragma once

#include <string>

/// What the system sheet tells the player about trouble with the save file.
namespace SaveNotices {

void ShowSaveFailed(const std::string& directory);
void ShowSetAside(const std::string& file);
/// Its only answer closes the game.
void ShowCannotStart(const std::string& file);
/// The file may be sound and the disk at fault. Its only answer closes the game.
void ShowDiskFailed(const std::string& file);
/// The player may not read the file, as when another user left it. Its only answer closes the game.
void ShowNotPermitted(const std::string& file);

} // namespace SaveNotices
