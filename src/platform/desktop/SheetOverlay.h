#pragma once

#include "engine/Component.h"
#include "platform/SystemSheet.h"

#include <deque>

namespace platform {

/// The desktop's system sheet: a card in the game's own look, over everything else.
/// Its object is as large as the canvas.
class SheetOverlay : public engine::Component, public SystemSheet
{
public:
    void Show(Sheet sheet) override;

private:
    void OpenFirst();
    void Choose(std::size_t action);

    std::deque<Sheet> sheets; ///< The first is on screen.
    engine::Node* dialog = nullptr;
};

} // namespace platform
