#pragma once

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

/// The game's window: shows the canvas, scaled and letterboxed, and turns the desktop's events into the engine's.
class Window
{
public:
    /// Throws when there is no display.
    explicit Window(const std::string& assetDirectory);
    Window(const Window&) = delete;
    ~Window();

    /// Runs frames until the player or the game closes it, and returns the exit code.
    int Run(engine::Engine& engine);
    /// Puts what has changed of the scene on the screen, and says whether anything had.
    bool Present(const engine::Node& root);

private:
    void SetIcon(const std::string& assetDirectory);
    void Handle(const SDL_Event& event, engine::Engine& engine);
    void HandleWindowEvent(int event, engine::Engine& engine);
    engine::Vec2 SizeInPoints() const;
    engine::Vec2 ToCanvas(engine::Vec2 point) const;

    SDL_Window* window = nullptr;
    engine::Renderer renderer;
    bool isStale = true;               ///< All of the window has to be shown again.
    const void* shownScreen = nullptr; ///< The window's surface that was last drawn on.
    bool drawsOnScreen = false;
    int stillFrames =
        0; ///< Frames in a row that changed nothing on the screen.        ///< Into the surface's own pixels.
};

} // namespace platform
