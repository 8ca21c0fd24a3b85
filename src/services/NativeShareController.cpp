#include "services/NativeShareController.h"

#include "BuildSettings.h"
#include "core/Gfun.h"
#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "platform/Sharing.h"

namespace {

constexpr Text4 Hashtag = {"#ケルポの冒険", "#KelpoQuest", "#Nhiệm vụ Kelpo", "#凯波任务"};

void LogResult(const std::string& result, const std::string& application)
{
    engine::Log::Info("Share result: " + result + ", selected app: " + application);
}

} // namespace

engine::Routine NativeShareController::TakeScreenshotAndShare()
{
    co_await engine::EndOfFrame();

    const platform::Platform& platform = platform::Platform::Ins();
    engine::MakeFolders(platform.device.cacheDirectory);
    const std::string file = platform.device.cacheDirectory + "/shared img.png";
    co_await engine::Engine::Current().CapturePngAside(file);
    platform.sharing->Share(
        {file, "Subject goes here", Gfun::Ins().localizeString(Hashtag), settings::ShareUrl, LogResult});
}
