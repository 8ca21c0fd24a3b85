#pragma once

#include "engine/Component.h"

/// The home screen's tab bar.
class MenuController : public engine::Single<MenuController>
{
public:
    void OnClickMenu01(bool /*refresh*/) {}
    void OnClickMenu02() {}
    void OnClickMenu03() {}
    void OnClickMenu04() {}
};
