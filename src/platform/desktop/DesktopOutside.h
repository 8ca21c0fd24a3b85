#pragma once

#include "engine/Component.h"
#include "platform/desktop/Outside.h"

namespace platform {

/// Opens things with xdg-open.
/// Its clipboard is the window system's.
class DesktopOutside : public engine::Component, public Outside
{
public:
    void Open(const std::string& target, std::function<void(bool isOpen)> onResult) override;
    bool CopyText(const std::string& text) override;
};

} // namespace platform
