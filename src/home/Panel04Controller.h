#pragma once

#include "engine/Component.h"

/// The settings tab.
class Panel04Controller : public engine::Single<Panel04Controller>
{
public:
    void OnClick_textTalkSpeed1() {}
    void OnClick_textTalkSpeed2() {}
    void OnClick_textTalkSpeed3() {}
    void OnClick_ChangeBgmVolume(float /*value*/) {}
    void OnClick_ChangeSeVolume(float /*value*/) {}
    void Go_GameLevel1() {}
    void Go_GameLevel2() {}
    void Go_GameLevel3() {}
};
