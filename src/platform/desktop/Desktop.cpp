/*
 * Builds the platform component that the game reaches as `Platform::Ins()` and connects it to the
 * desktop services. Both forms of InstallDesktop end in the longer one, which stores plain
 * pointers to components that live in the layer or come from the caller. The two refusals use the
 * same installation without a game on top: they set a fixed language, then show one sheet whose
 * answer ends the process. InstallDesktop has to run first there, as it adds the platform that the
 * later steps look up.
 */
#include "platform/desktop/Desktop.h"

#include "BuildSettings.h"
#include "engine/Engine.h"
#include "platform/SystemSheet.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopOutside.h"
#include "platform/desktop/HouseAdvertising.h"
#include "platform/desktop/Phrase.h"
#include "platform/desktop/SheetOverlay.h"
#include "platform/desktop/SheetServices.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

// clang-format off
constexpr Phrase CannotStart = {"ゲームを 始められません", "The game cannot start", "Không thể bắt đầu trò chơi", "游戏无法启动"};
// InstallUnguardedRefusal has the data directory printed below this text, which is what "this
// folder" refers to.
constexpr Phrase NotAlone = {
    "この フォルダーを 使って いるのが この ゲーム ひとつだけか、 たしかめられません。 セーブデータを 守るため、 ゲームを 終了します。 この フォルダーに 書きこめるか たしかめて ください。",
    "The game cannot make sure that no other copy of it is using this folder, so it will close rather than risk your save. Please check that this folder can be written to:",
    "Trò chơi không thể chắc chắn rằng không có bản nào khác đang dùng thư mục này, nên sẽ đóng lại để bảo vệ dữ liệu lưu. Hãy kiểm tra quyền ghi của thư mục này:",
    "游戏无法确认没有另一个副本正在使用这个文件夹。为了保护存档，游戏将会关闭。请确认这个文件夹可以写入：",
};
constexpr Phrase AlreadyOpen = {"ゲームは もう 開いて います", "The game is already open", "Trò chơi đang mở rồi", "游戏已经打开了"};
constexpr Phrase PlayInTheOther = {
    "この ゲームは もう ほかの ウィンドウで 開いて います。 セーブデータを 守るため、 いちどに 遊べるのは ひとつだけです。 こちらは 終了するので、 もう ひとつの ほうで 続きを 遊んで くださいね。",
    "The game is already open in another window. To keep your save safe, only one copy can play at a time, so this one will close. Please carry on in the other window.",
    "Trò chơi đã được mở ở một cửa sổ khác rồi. Để bảo vệ dữ liệu lưu, mỗi lúc chỉ chơi được một bản, nên bản này sẽ đóng lại. Hãy chơi tiếp ở cửa sổ kia nhé.",
    "游戏已经在另一个窗口里打开了。为了保护存档，同一时间只能玩一个，所以这个窗口会关闭。请到那个窗口继续玩吧。",
};
constexpr Phrase CloseTheGame = {"終了", "Close the game", "Đóng trò chơi", "关闭游戏"};
// clang-format on

/// The player's own choice is in the save, which is not read.
int DeviceLanguage(const Device& device)
{
    // The position is the language number that `Platform::playerLanguage` promises, so the order
    // must stay Japanese, English, Vietnamese, Chinese. "vi" gives 2; a code that is not listed,
    // such as "fr", gives 1, English.
    constexpr std::array<std::string_view, 4> Codes = {"ja", "en", "vi", "zh"};
    const auto code = std::ranges::find(Codes, device.language);
    return code == Codes.end() ? 1 : static_cast<int>(code - Codes.begin());
}

} // namespace

void InstallDesktop(engine::Node& layer, const Device& device)
{
    // C++ leaves open which of the two components is added first, so neither may count on finding
    // the other.
    InstallDesktop(layer, device, layer.Add<DesktopNotifications>(device), layer.Add<DesktopOutside>());
}

void InstallDesktop(engine::Node& layer, const Device& device, Notifications& notifications, Outside& outside)
{
    // The platform owns none of what it points to: `notifications` and `outside` must stay alive
    // for as long as anything uses it.
    auto& platform = layer.Add<Platform>();
    platform.device = device;
    platform.notifications = &notifications;
    platform.review = &layer.Add<DesktopReview>(outside, settings::ReviewUrl);
    platform.sharing = &layer.Add<DesktopSharing>(outside);
    // Banners and advertisement screens are built below this node, as HouseAdvertising hands its
    // owner to them.
    platform.advertising = &layer.AddChild("Advertising", layer.Area()).Add<HouseAdvertising>();
    platform.sheet = &layer.AddChild("Sheets", layer.Area()).Add<SheetOverlay>();
}

namespace {

/// The platform alone, in the device's language, and a sheet whose one answer closes the game. `place`, if any, is
/// shown below the message.
void InstallRefusal(engine::Node& layer, const Device& device, const Phrase& title, const Phrase& message,
                    const std::string& place = "")
{
    InstallDesktop(layer, device);
    // No game runs here to say which language it is in, so this must be set before the sheet's
    // texts are put together. The number is captured by value, since `device` is only a reference.
    Platform::Ins().playerLanguage = [language = DeviceLanguage(device)] { return language; };
    // A place is set off from the message by an empty line; without one the message stands alone.
    // The process ends with a failure status, so whoever started it can tell a refusal from a
    // normal exit.
    Platform::Ins().sheet->Show({Say(title),
                                 Say(message) + (place.empty() ? "" : "\n\n" + place),
                                 {{Say(CloseTheGame), [] { engine::Engine::Current().RequestExit(EXIT_FAILURE); }}}});
}

} // namespace

void InstallUnguardedRefusal(engine::Node& layer, const Device& device)
{
    InstallRefusal(layer, device, CannotStart, NotAlone, device.dataDirectory);
}

void InstallSecondCopyRefusal(engine::Node& layer, const Device& device)
{
    InstallRefusal(layer, device, AlreadyOpen, PlayInTheOther);
}

} // namespace platform
