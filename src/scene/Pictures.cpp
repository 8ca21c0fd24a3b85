/*
 * Turns icon, dungeon and category numbers into sprite paths, and places or animates character
 * pictures for the panels.
 */
#include "scene/Pictures.h"

#include "quest/LogCodes.h"
#include "ui/Widgets.h"

#include <array>

namespace scene {

engine::Sprite LogIconSprite(int iconNum)
{
    constexpr std::array WithoutPicture = {int{IconNone}, 4, 6, 16, 17};
    if (std::ranges::count(WithoutPicture, iconNum) > 0)
        return {};
    // Numbers below 10 get a leading zero: 7 gives icons/icon_07, 12 gives icons/icon_12.
    return (iconNum < 10 ? "icons/icon_0" : "icons/icon_") + std::to_string(iconNum);
}

engine::Sprite EmblemSprite(int danjonNumber)
{
    return LogIconSprite(IconDanjonEmblem(danjonNumber));
}

engine::Sprite CategorySprite(int sid)
{
    constexpr std::array Sprites = {"ui/slot_head",         "ui/slot_body", "ui/slot_front_legs",
                                    "ui/slot_hind_legs",    "ui/slot_tool", "ui/category_materials",
                                    "ui/category_valuables"};
    // Categories count from 1, so 1 to 7 are valid; at() throws for others.
    return Sprites.at(sid - 1);
}

engine::Rect Standing(engine::Vec2 feet, float size)
{
    // At size 288 the top lies 270 above the feet.
    constexpr float FeetAt = 300.0f / 320;
    return {feet.x - size / 2, feet.y - size * FeetAt, size, size};
}

engine::Node& Animated(engine::Node& parent, const engine::Rect& box, const std::string& name, int frames,
                       float framesPerSecond)
{
    // Names the node after what follows the first slash, or by the whole name if there is none.
    engine::Node& node = ui::Picture(parent, name.substr(name.find('/') + 1), box).Owner();
    node.Add<engine::FrameAnimation>(engine::NumberedSprites(name, frames), framesPerSecond);
    return node;
}

} // namespace scene
