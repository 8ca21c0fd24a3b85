#pragma once

#include "core/GameCodes.h"
#include "core/StoryCodes.h"
#include "engine/Component.h"

/// The home screen's tab bar: shows one of the four tabs, brought up to date.
/// Leaving the log is also the moment at which an ending that was read there begins.
class MenuController : public engine::Single<MenuController>
{
public:
    /// With refresh, the house's menu is rebuilt after a talk: no refusal, no sound, and the last line stays.
    void OnClickMenu01(bool refresh);
    void OnClickMenu02();
    void OnClickMenu03();
    void OnClickMenu04();

    void ShowNormalEnding();
    void ShowTrueEnding();

    float selectAlpa = TabChosenAlpha;
    float noSelectAlpa = TabIdleAlpha;

private:
    bool StartPendingEnding();
    void SwitchTo(int tab) const;
};
