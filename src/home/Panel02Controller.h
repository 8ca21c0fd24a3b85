#pragma once

#include "engine/Component.h"

namespace engine
{
class Image;
}

/// The quest tab.
class Panel02Controller : public engine::Single<Panel02Controller>
{
public:
    void Update_BoukenchuPanel() {}
    void Update_BoukenBackPanel() {}
    void PressDanjonKetteiButton() {}
    void OnClick_HayakuKaeru() {}
    void OnClickBoukenStartWarningYes() {}
    void OnClickBoukenStartWarningNo() {}

    engine::Image* Image_SelectDanjonIcon = nullptr;
};
