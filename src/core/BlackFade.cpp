/*
 * Fades the black panel in even steps, as a coroutine that waits before each one.
 */
#include "core/BlackFade.h"

#include "core/Gobj.h"
#include "engine/Image.h"

namespace {

constexpr float FadeStep = 0.05f; // seconds

} // namespace

engine::Routine FadeBlackPanel(Towards towards, float seconds)
{
    const float steps = seconds / FadeStep;
    const int loopNum = static_cast<int>(steps);
    for (int i = 1; i <= loopNum; ++i) {
        co_await engine::WaitForSeconds(FadeStep);
        // Over 0.2 seconds the four steps give 0.25, 0.5, 0.75 and 1.
        const float progress = i / steps;
        Gobj::Ins().panelBlack->SetAlpha(towards == Towards::Black ? progress : 1 - progress);
    }
}
