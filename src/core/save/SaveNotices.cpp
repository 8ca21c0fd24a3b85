/*
 * Tells the player about five kinds of trouble with the save, each through one system sheet with a
 * single button. A `Notice` holds the texts in four languages; `Show` picks one language, puts the
 * path into the message and hands the result to the platform's sheet. A failed save uses the
 * game's current language, while the notices about an unreadable save use the device's. Three of
 * those also ask the engine to exit once the player answers.
 */
#include "core/save/SaveNotices.h"

#include "core/Text4.h"
#include "engine/Engine.h"
#include "home/LocalizeController.h"
#include "platform/Platform.h"
#include "platform/SystemSheet.h"

#include <cstdlib>

namespace SaveNotices {
namespace {

// Each text gives Japanese, English, Vietnamese and Chinese in that order. One language index
// picks from all three members, so a text in another order would mix languages on the sheet.
struct Notice
{
    Text4 title;
    // Every translation has to keep {path} exactly as spelled, since `Show` fills the placeholder
    // by that name.
    Text4 message;
    Text4 answer;
};

// clang-format off
constexpr Text4 UnreadableTitle = {
    "セーブデータを 読めません", "Your save cannot be read", "Không đọc được dữ liệu lưu", "无法读取存档"};

// The path shown here is a folder, unlike in the other notices, because the player is asked to
// check that it can be written to.
constexpr Notice SaveFailed = {
    {"セーブ できませんでした", "The game could not be saved", "Không lưu được trò chơi", "保存失败"},
    {"前の セーブデータは 無事です。 このまま 遊べますが、 ディスクの 空きと この フォルダーを たしかめて ください。\n\n{path}",
     "Your last save is safe and you can play on. Please check that the disk has room and that this folder can be written to:\n\n{path}",
     "Bản lưu trước vẫn an toàn và bạn có thể chơi tiếp. Hãy kiểm tra dung lượng ổ đĩa và quyền ghi của thư mục này:\n\n{path}",
     "之前的存档完好无损，你可以继续游戏。请检查磁盘空间，并确认这个文件夹可以写入：\n\n{path}"},
    {"OK", "OK", "rồi", "好的"}};

// The message says where the old file is now, so the path has to be its new name, such as the one
// `SaveFile::SetAside` returns.
constexpr Notice SetAside = {
    UnreadableTitle,
    {"新しい 冒険を 始めます。 読めなかった ファイルは ここに のこして あります。\n\n{path}",
     "A new game will begin. The old file has been kept here:\n\n{path}",
     "Trò chơi mới sẽ bắt đầu. Tệp cũ vẫn được giữ ở đây:\n\n{path}",
     "游戏将重新开始。原来的文件保留在这里：\n\n{path}"},
    {"OK", "OK", "rồi", "好的"}};

// `DiskFailed` and `NotPermitted` copy this button text, so this constant has to be defined before
// them, and rewording the button changes all three sheets.
constexpr Notice CannotStart = {
    UnreadableTitle,
    {"ファイルを よける ことも できないため、 上書き しないよう ゲームを 終了します。 この ファイルを たしかめて ください。\n\n{path}",
     "It cannot be moved aside either, so the game will close rather than overwrite it. Please check this file:\n\n{path}",
     "Cũng không thể chuyển tệp đi nơi khác, nên trò chơi sẽ đóng để tránh ghi đè. Hãy kiểm tra tệp này:\n\n{path}",
     "文件也无法移开。为了不覆盖它，游戏将会关闭。请检查这个文件：\n\n{path}"},
    {"終了", "Close the game", "Đóng trò chơi", "关闭游戏"}};

constexpr Notice DiskFailed = {
    UnreadableTitle,
    {"ディスクが ファイルを 読み出せませんでした。 新しい 冒険で 上書き しないよう、 ファイルは そのままにして ゲームを 終了します。 ディスクと この ファイルを たしかめて ください。\n\n{path}",
     "The disk could not read the file. The game will close and leave it as it is, rather than start a new game over it. Please check the disk and this file:\n\n{path}",
     "Ổ đĩa không đọc được tệp. Trò chơi sẽ đóng và giữ nguyên tệp, thay vì bắt đầu trò chơi mới đè lên nó. Hãy kiểm tra ổ đĩa và tệp này:\n\n{path}",
     "磁盘无法读取这个文件。为了不让新游戏覆盖它，游戏将会关闭，文件保持原样。请检查磁盘和这个文件：\n\n{path}"},
    CannotStart.answer};

constexpr Notice NotPermitted = {
    UnreadableTitle,
    {"この ファイルを 開く 権限が ありません。 ほかの ユーザーの ファイルかも しれません。 新しい 冒険で 上書き しないよう、 ファイルは そのままにして ゲームを 終了します。 この ファイルの 権限を たしかめて ください。\n\n{path}",
     "You do not have permission to open the file. It may belong to another user. The game will close and leave it as it is, rather than start a new game over it. Please check who may read this file:\n\n{path}",
     "Bạn không có quyền mở tệp này. Có thể tệp thuộc về một người dùng khác. Trò chơi sẽ đóng và giữ nguyên tệp, thay vì bắt đầu trò chơi mới đè lên nó. Hãy kiểm tra quyền đọc của tệp này:\n\n{path}",
     "你没有打开这个文件的权限，它可能属于另一个用户。为了不让新游戏覆盖它，游戏将会关闭，文件保持原样。请检查这个文件的读取权限：\n\n{path}"},
    CannotStart.answer};
// clang-format on

void Show(const Notice& notice, int language, const std::string& path, std::function<void()> onAnswer = {})
{
    // An empty `onAnswer` means that the button has nothing further to do, as for the two notices
    // after which the game goes on.
    platform::Platform::Ins().sheet->Show({.title = std::string(notice.title[language]),
                                           .message = FillPlaceholders(notice.message[language], {{"path", path}}),
                                           .actions = {{std::string(notice.answer[language]), std::move(onAnswer)}}});
}

// The player's own choice is in the save that cannot be read.
int DeviceLanguage()
{
    // Gives the same kind of index as `LocalizeController`'s `LanguageID`, so `Show` can use
    // either.
    return LanguageOfCode(platform::Platform::Ins().device.language);
}

} // namespace

void ShowSaveFailed(const std::string& directory)
{
    Show(SaveFailed, LocalizeController::Ins().LanguageID, directory);
}

void ShowSetAside(const std::string& file)
{
    Show(SetAside, DeviceLanguage(), file);
}

void ShowCannotStart(const std::string& file)
{
    // The exit is requested from the button's action, not when the sheet is shown, so the player
    // can read the path first. The lambda captures nothing and so does not depend on `file` still
    // existing when it runs. The exit status reports failure to whatever started the game.
    Show(CannotStart, DeviceLanguage(), file, [] { engine::Engine::Current().RequestExit(EXIT_FAILURE); });
}

void ShowDiskFailed(const std::string& file)
{
    Show(DiskFailed, DeviceLanguage(), file, [] { engine::Engine::Current().RequestExit(EXIT_FAILURE); });
}

void ShowNotPermitted(const std::string& file)
{
    Show(NotPermitted, DeviceLanguage(), file, [] { engine::Engine::Current().RequestExit(EXIT_FAILURE); });
}

} // namespace SaveNotices
