/*
 * Captures the screen to a file in the cache folder, then hands that file to the share sheet with
 * a hashtag and a link. The steps run in one routine, so sharing waits for the picture to be
 * written. If the writing throws, a message naming the folder takes the place of the share sheet.
 */
#include "services/NativeShareController.h"

#include "BuildSettings.h"
#include "core/Gfun.h"
#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "platform/Sharing.h"
#include "platform/SystemSheet.h"

namespace {

constexpr Text4 Hashtag = {"#ケルポの冒険", "#KelpoQuest", "#Nhiệm vụ Kelpo", "#凯波任务"};

// clang-format off
constexpr Text4 ShareTitle = {"シェア", "Share", "Chia sẻ", "分享"};
// Each language has to keep {path} as it is, since ShowPictureNotSaved fills it in by that name.
constexpr Text4 PictureNotSaved = {
    "画像を 保存 できませんでした。 ディスクの 空きと この フォルダーを たしかめて ください。\n\n{path}",
    "The picture could not be saved. Please check that the disk has room and that this folder can be written to:\n\n{path}",
    "Không lưu được ảnh. Hãy kiểm tra dung lượng ổ đĩa và quyền ghi của thư mục này:\n\n{path}",
    "图片保存失败。请检查磁盘空间，并确认这个文件夹可以写入：\n\n{path}",
};
constexpr Text4 CloseLabel = {"閉じる", "Close", "Đóng", "关闭"};
// clang-format on

void LogResult(const std::string& result, const std::string& application)
{
    engine::Log::Info("Share result: " + result + ", selected app: " + application);
}

void ShowPictureNotSaved(const std::string& folder)
{
    const Gfun& game = Gfun::Ins();
    platform::Platform::Ins().sheet->Show({game.localizeString(ShareTitle),
                                           game.localizeString(PictureNotSaved, {{"path", folder}}),
                                           {{game.localizeString(CloseLabel)}}});
}

} // namespace

engine::Routine NativeShareController::TakeScreenshotAndShare()
{
    // Waits until the frame has been drawn, so that the picture is taken of a complete one.
    co_await engine::EndOfFrame();

    const platform::Platform& platform = platform::Platform::Ins();
    // The name is the same every time, so the pictures do not pile up in the cache.
    const std::string file = platform.device.cacheDirectory + "/shared img.png";
    // A full disk, or a file in the folder's place, is told as the share sheet tells its own failures.
    try {
        engine::MakeFolders(platform.device.cacheDirectory);
        co_await engine::Engine::Current().CapturePngAside(file);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("The picture cannot be shared: ") + error.what());
        ShowPictureNotSaved(platform.device.cacheDirectory);
        // Without this return the sheet would be offered a missing file or an earlier picture.
        co_return;
    }
    platform.sharing->Share(
        {file, "Subject goes here", Gfun::Ins().localizeString(Hashtag), settings::ShareUrl, LogResult});
}
