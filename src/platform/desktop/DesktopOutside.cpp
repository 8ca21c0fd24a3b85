#include "platform/desktop/DesktopOutside.h"

#include "platform/desktop/Process.h"

#include <SDL.h>

namespace platform {
namespace {

constexpr float PollSeconds = 0.25f;
/// On some desktops the opener runs for as long as the viewer does; one that has lasted so long has not failed.
constexpr float LongestFailureSeconds = 4;

engine::Routine Watch(std::optional<pid_t> opener, std::function<void(bool)> onResult)
{
    std::optional<int> status = opener ? std::nullopt : std::optional(-1);
    for (float waited = 0; !status && waited < LongestFailureSeconds; waited += PollSeconds) {
        co_await engine::WaitForSecondsRealtime(PollSeconds);
        status = ExitStatus(*opener);
    }
    onResult(status.value_or(0) == 0);
    while (!status) {
        co_await engine::WaitForSecondsRealtime(LongestFailureSeconds);
        status = ExitStatus(*opener);
    }
}

} // namespace

void DesktopOutside::Open(const std::string& target, std::function<void(bool)> onResult)
{
    StartRoutine(Watch(Spawn({"xdg-open", target}), std::move(onResult)));
}

bool DesktopOutside::CopyText(const std::string& text)
{
    return SDL_SetClipboardText(text.c_str()) == 0;
}

} // namespace platform
