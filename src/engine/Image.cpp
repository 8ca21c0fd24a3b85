/*
 * Chooses what an image draws and steps its sprite through a list of frames, where `phase` counts
 * in fractions of a frame and is cut down to an index.
 */
#include "engine/Image.h"

#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/render/DrawItem.h"

#include <cmath>

namespace engine {

bool Image::Describe(DrawItem& item) const
{
    // A sprite wins over a shape when both are set.
    if (!sprite.empty())
        item.content = sprite;
    else if (shape)
        item.content = *shape;
    return !sprite.empty() || shape;
}

FrameAnimation::FrameAnimation(std::vector<Sprite> frames, float framesPerSecond)
    : frames(std::move(frames)), framesPerSecond(framesPerSecond)
{}

void FrameAnimation::Play(std::vector<Sprite> newFrames)
{
    frames = std::move(newFrames);
    phase = 0;
    ShowFrame();
}

void FrameAnimation::Update()
{
    if (frames.empty())
        return;
    // Wrapping keeps the index below the frame count: with 4 frames, phase 3.5 plus 0.75 becomes
    // 0.25.
    phase = std::fmod(phase + Time::Delta() * framesPerSecond, static_cast<float>(frames.size()));
    ShowFrame();
}

void FrameAnimation::ShowFrame()
{
    // Without frames the image keeps the sprite it had.
    if (Image* image = Owner().Get<Image>(); image && !frames.empty())
        image->sprite = frames[static_cast<std::size_t>(phase)];
}

std::vector<Sprite> NumberedSprites(const std::string& name, int count)
{
    std::vector<Sprite> sprites;
    for (int number = 1; number <= count; ++number)
        sprites.push_back(name + "_" + std::to_string(number));
    return sprites;
}

} // namespace engine
