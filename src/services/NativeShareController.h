#pragma once

#include "engine/Component.h"

/// The share button: takes a picture of the screen and hands it to the share sheet.
/// What the player then does with it is only logged.
class NativeShareController : public engine::Single<NativeShareController>
{
public:
    void RequestShare() { StartRoutine(TakeScreenshotAndShare()); }

private:
    static engine::Routine TakeScreenshotAndShare();
};
