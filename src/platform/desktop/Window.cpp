#include "platform/desktop/Window.h"

#include "engine/Log.h"

#include <SDL.h>
#include <chrono>
#include <cmath>
#include <csignal>
#include <thread>

namespace platform {
namespace {

using engine::Canvas;
using engine::Vec2;
using SdlSurface = engine::Owned<SDL_Surface, SDL_FreeSurface>;

constexpr int MouseId = 0;
constexpr int IconSize = 128;
constexpr int SmallestWidth = 180;
/// How much of the screen's height the window takes at first, leaving room for its title bar.
constexpr float FirstShareOfScreen = 0.9f;
constexpr int MinimisedPollMilliseconds = 250;
/// The longest time between frames while the screen stays still.
constexpr double RestSeconds = 0.1;

/// The largest box of the canvas's proportions in the middle of `room`, on whole units.
engine::Rect Letterbox(Vec2 room)
{
    const float width = std::max(std::floor(std::min(room.x, room.y * Canvas.width / Canvas.height)), 1.0f);
    const float height = std::round(width * Canvas.height / Canvas.width);
    return {std::floor((room.x - width) / 2), std::floor((room.y - height) / 2), width, height};
}

SDL_Rect ToSdl(const engine::Rect& box)
{
    return {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
            static_cast<int>(box.height)};
}

SdlSurface View(cairo_surface_t* pixels, Uint32 format)
{
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(pixels), cairo_image_surface_get_width(pixels),
        cairo_image_surface_get_height(pixels), 32, cairo_image_surface_get_stride(pixels), format));
}

/// The pixels of the window's surface inside `view`, for the renderer to draw in, where both have the same format.
engine::Surface ViewOfScreen(SDL_Surface* screen, const SDL_Rect& view)
{
    const SDL_Rect whole{0, 0, screen->w, screen->h};
    SDL_Rect inside;
    if (screen->format->format != SDL_PIXELFORMAT_XRGB8888 || SDL_MUSTLOCK(screen) ||
        !SDL_IntersectRect(&view, &whole, &inside) || !SDL_RectEquals(&inside, &view))
        return {};
    auto* pixels = static_cast<unsigned char*>(screen->pixels) + static_cast<std::ptrdiff_t>(view.y) * screen->pitch +
                   static_cast<std::ptrdiff_t>(view.x) * 4;
    engine::Surface surface(
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, view.w, view.h, screen->pitch));
    return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS ? std::move(surface) : engine::Surface();
}

volatile std::sig_atomic_t hasClosingSignal = false;

/// A closed terminal or a quit key closes the game as closing its window does, with the closing save. SDL does the
/// same for SIGINT and SIGTERM. A signal that the game was started to ignore stays ignored.
void CatchClosingSignals()
{
    for (const int signal : {SIGHUP, SIGQUIT}) {
        struct sigaction action;
        if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler != SIG_DFL)
            continue;
        action.sa_handler = [](int) { hasClosingSignal = true; };
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        sigaction(signal, &action, nullptr);
    }
}

void StartVideo()
{
    SDL_SetHint(SDL_HINT_APP_NAME, "Kelpo Quest");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Left to itself, SDL falls back to a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("there is no display to open the game's window on");
    CatchClosingSignals();
    // X11 takes finished pixels directly; loading a graphics driver for that would only cost time and memory.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SDL_Rect FirstWindowSize()
{
    SDL_Rect screen = ToSdl(Canvas);
    SDL_GetDisplayUsableBounds(0, &screen);
    return ToSdl(Letterbox({static_cast<float>(screen.w), std::min(screen.h * FirstShareOfScreen, Canvas.height)}));
}

char KeyAt(SDL_Scancode place)
{
    return place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z ? static_cast<char>('A' + place - SDL_SCANCODE_A) : 0;
}

int PointerIdOf(SDL_FingerID finger)
{
    return 1 + static_cast<int>(finger & 0xFFFFFF);
}

} // namespace

Window::Window(const std::string& assetDirectory) : renderer(assetDirectory)
{
    StartVideo();
    const SDL_Rect size = FirstWindowSize();
    window = SDL_CreateWindow("Kelpo Quest", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        throw std::runtime_error(std::string("the game's window cannot be opened: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, SmallestWidth, static_cast<int>(SmallestWidth * Canvas.height / Canvas.width));
    // Nothing is typed in this game, and an input method would swallow the lane keys.
    SDL_StopTextInput();
    engine::Log::Guarded([&] { SetIcon(assetDirectory); });
}

Window::~Window()
{
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::SetIcon(const std::string& assetDirectory)
{
    const engine::Surface icon = engine::RenderPicture(assetDirectory, "app/icon", IconSize, IconSize);
    cairo_surface_flush(icon.get());
    // Cairo's colors are multiplied by their alpha, and SDL's are not.
    auto* pixels = reinterpret_cast<Uint32*>(cairo_image_surface_get_data(icon.get()));
    std::for_each_n(pixels, IconSize * IconSize, [](Uint32& pixel) {
        const Uint32 alpha = pixel >> 24;
        const auto channel = [&](int shift) { return (pixel >> shift & 255) * 255 / std::max(alpha, 1u) << shift; };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    });
    SDL_SetWindowIcon(window, View(icon.get(), SDL_PIXELFORMAT_ARGB8888).get());
}

int Window::Run(engine::Engine& engine)
{
    using Steady = std::chrono::steady_clock;
    engine.Step(0);
    engine.SetFocus(true);
    Present(engine.Root());

    Steady::time_point lastFrame = Steady::now();
    Steady::time_point nextFrame = lastFrame;
    while (!engine.ExitRequest()) {
        const auto period = Steady::duration(std::chrono::seconds(1)) / engine.targetFrameRate;
        if (engine.IsPaused()) {
            SDL_WaitEventTimeout(nullptr, MinimisedPollMilliseconds);
            lastFrame = Steady::now();
        } else if (stillFrames >= engine.targetFrameRate) {
            // After a second in which nothing on the screen changed, the next frame waits for the player, the window,
            // a routine that is due, or a tenth of a second, whichever comes first, and then for the frame's turn.
            const auto due = std::chrono::duration<double>(std::clamp(engine.SecondsUntilDue(), 0.0, RestSeconds));
            const Steady::time_point rest = lastFrame + std::chrono::duration_cast<Steady::duration>(due);
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(rest - Steady::now()).count();
            if (wait <= 0 || !SDL_WaitEventTimeout(nullptr, static_cast<int>(wait)))
                std::this_thread::sleep_until(rest);
            nextFrame = std::max(lastFrame + period, Steady::now());
            std::this_thread::sleep_until(nextFrame);
        } else {
            nextFrame = std::max(nextFrame + period, Steady::now());
            std::this_thread::sleep_until(nextFrame);
        }
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event, engine);
        if (hasClosingSignal)
            engine.RequestExit(0);
        if (engine.IsPaused())
            continue;
        const Steady::time_point now = Steady::now();
        engine.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        stillFrames = Present(engine.Root()) ? 0 : stillFrames + 1;
    }
    engine.Close();
    return *engine.ExitRequest();
}

bool Window::Present(const engine::Node& root)
{
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (!screen)
        return false;
    const SDL_Rect view = ToSdl(Letterbox({static_cast<float>(screen->w), static_cast<float>(screen->h)}));
    // The renderer draws straight into the window's pixels where it can, else into a frame of its own that is copied.
    // A window that was resized or uncovered is filled anew, its letterbox too.
    if (screen != shownScreen) {
        shownScreen = screen;
        isStale = true;
    }
    if (isStale) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0x2b, 0x20, 0x19));
        engine::Surface pixels = ViewOfScreen(screen, view);
        drawsOnScreen = pixels != nullptr;
        renderer.DrawInto(drawsOnScreen ? std::move(pixels) : engine::MakeSurface(view.w, view.h, CAIRO_FORMAT_RGB24));
    }
    std::vector<SDL_Rect> changes;
    for (const engine::Rect& box : renderer.Draw(root)) {
        const SDL_Rect changed = ToSdl(box);
        SDL_Rect onScreen{view.x + changed.x, view.y + changed.y, changed.w, changed.h};
        if (!drawsOnScreen)
            SDL_BlitSurface(View(renderer.Frame(), SDL_PIXELFORMAT_XRGB8888).get(), &changed, screen, &onScreen);
        changes.push_back(onScreen);
    }
    if (std::exchange(isStale, false))
        SDL_UpdateWindowSurface(window);
    else if (!changes.empty())
        SDL_UpdateWindowSurfaceRects(window, changes.data(), static_cast<int>(changes.size()));
    return !changes.empty();
}

Vec2 Window::SizeInPoints() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::ToCanvas(Vec2 point) const
{
    const engine::Rect view = Letterbox(SizeInPoints());
    return (point - Vec2{view.x, view.y}) * (Canvas.width / view.width);
}

void Window::Handle(const SDL_Event& event, engine::Engine& engine)
{
    engine::Input& input = engine.GetInput();
    const auto mouse = [&](int x, int y) { return ToCanvas({static_cast<float>(x), static_cast<float>(y)}); };
    const auto finger = [&] {
        return ToCanvas({event.tfinger.x * SizeInPoints().x, event.tfinger.y * SizeInPoints().y});
    };

    switch (event.type) {
    case SDL_QUIT: // also SIGINT and SIGTERM
        return engine.RequestExit(0);
    case SDL_WINDOWEVENT:
        return HandleWindowEvent(event.window.event, engine);
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.PointerDown(MouseId, mouse(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.PointerUp(MouseId, mouse(event.button.x, event.button.y));
        return;
    case SDL_MOUSEMOTION:
        return input.PointerMove(MouseId, mouse(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return input.Wheel(mouse(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_FINGERDOWN:
        return input.PointerDown(PointerIdOf(event.tfinger.fingerId), finger());
    case SDL_FINGERMOTION:
        return input.PointerMove(PointerIdOf(event.tfinger.fingerId), finger());
    case SDL_FINGERUP:
        return input.PointerUp(PointerIdOf(event.tfinger.fingerId), finger());
    case SDL_KEYDOWN:
        if (const char key = KeyAt(event.key.keysym.scancode); key && !event.key.repeat)
            input.KeyDown(key);
        return;
    case SDL_KEYUP:
        if (const char key = KeyAt(event.key.keysym.scancode))
            input.KeyUp(key);
        return;
    }
}

void Window::HandleWindowEvent(int event, engine::Engine& engine)
{
    switch (event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return engine.SetFocus(event == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return engine.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        engine.SetPaused(false);
        [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        isStale = true;
        return;
    }
}

} // namespace platform
