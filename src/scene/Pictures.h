#pragma once

#include "engine/Image.h"
#include "engine/Node.h"

/// Pictures that several panels show.
namespace scene {

engine::Sprite LogIconSprite(int iconNum);
engine::Sprite EmblemSprite(int danjonNumber);
/// Of a category of the belongings.
engine::Sprite CategorySprite(int sid);

/// The box of a character's picture that puts its feet at that point.
engine::Rect Standing(engine::Vec2 feet, float size);
/// A character who moves: "name_1" to "name_<frames>" in turn.
engine::Node& Animated(engine::Node& parent, const engine::Rect& box, const std::string& name, int frames,
                       float framesPerSecond);

} // namespace scene
