#pragma once

#include "engine/Component.h"

/// Has the player told when the cat is back. It remembers nothing:
/// on every change of focus it withdraws what it had asked for, and asks again if a quest is running.
class LocalPushController : public engine::Component
{
public:
    void OnApplicationFocus(bool /*hasFocus*/) override { SettingPush(); }

    static void SettingPush();
};
