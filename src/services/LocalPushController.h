#pragma once

class LocalPushController
{
public:
    static void SettingPush() {}
};
