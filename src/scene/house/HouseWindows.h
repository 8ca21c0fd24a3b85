#pragma once

#include "engine/Node.h"

/// The windows that the house's menu opens. Each builds itself, hidden, over the house tab.
namespace scene {

/// The part of the tab above the talk box.
inline constexpr engine::Rect RoomArea{0, 0, 1080, 1008};
/// The card of a window that covers the whole tab.
inline constexpr engine::Vec2 FullWindow{1032, 1392};

void BuildBelongingsWindow(engine::Node& tab);
void BuildCraftingWindow(engine::Node& tab);
void BuildRecordsWindow(engine::Node& tab);
void BuildSynthesisWindow(engine::Node& tab);

} // namespace scene
