#pragma once

#include "engine/Graphic.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Names a picture: an SVG by its path under the assets without the extension ("ui/paw"), or a PNG by its absolute
/// path. The empty name is no picture.
using Sprite = std::string;

/// A plain box, filled with the image's color.
struct Shape
{
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor = Clear;

    bool operator==(const Shape&) const = default;
};

/// Shows a picture, stretched over the object's box and multiplied by the color, or else a shape.
class Image : public Graphic
{
public:
    Sprite sprite;
    std::optional<Shape> shape;
    /// Keeps pointers from what lies underneath while the image is enabled, even at alpha 0.
    bool blocksInput = false;

    bool TakesPointer() const override { return enabled && blocksInput; }
    bool Describe(DrawItem& item) const override;
};

/// Shows its frames in turn, round and round, on the image of its object.
class FrameAnimation : public Component
{
public:
    FrameAnimation(std::vector<Sprite> frames, float framesPerSecond);

    /// Goes on with other frames, from the first.
    void Play(std::vector<Sprite> newFrames);

    void Awake() override { ShowFrame(); }
    void Update() override;

private:
    void ShowFrame();

    std::vector<Sprite> frames;
    float framesPerSecond;
    float phase = 0; ///< In frames.
};

/// "name_1" to "name_<count>".
std::vector<Sprite> NumberedSprites(const std::string& name, int count);

} // namespace engine
