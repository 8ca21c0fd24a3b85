#pragma once

#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Text.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioOutput;
class Clock;
class RandomSource;
class Scheduler;

/// What the engine needs of the world around it. All of it outlives the engine.
struct Host
{
    Clock& clock;
    RandomSource& random;
    AudioOutput& audio;
    std::string assetDirectory;
};

/// Owns the scene and runs it, a frame at a time. There is one at a time; it knows nothing of windows.
class Engine
{
public:
    explicit Engine(Host host);
    ~Engine();

    static Engine& Current();

    /// The top of the scene, as large as the canvas.
    Node& Root() { return *root; }
    Input& GetInput() { return input; }
    const Host& GetHost() const { return host; }
    Scheduler& GetScheduler() { return *scheduler; }

    /// One frame, `seconds` of real time after the last: posted callbacks, input, starts, updates, routines, removal,
    /// layout, and the routines that wait for the frame's end. Does nothing while paused.
    void Step(float seconds);
    float DeltaTime() const { return deltaTime; }
    /// How long the scene can go without a frame, if nothing comes from outside: until a routine is due or a posted
    /// callback waits. Infinite when nothing is waited for.
    double SecondsUntilDue() const;

    /// Runs `callback` before the next frame.
    void Post(std::function<void()> callback);

    /// An engine begins without the focus, so that the scene hears of gaining it after its first frame.
    void SetFocus(bool focus);
    /// Game time and sound stand still while paused.
    void SetPaused(bool pause);
    bool IsPaused() const { return isPaused; }
    /// Tells the scene that the run ends: a loss of focus, a pause, then `OnApplicationQuit`.
    void Close();

    /// Asks whoever runs the frames to close the game.
    void RequestExit(int code) { exitCode = code; }
    std::optional<int> ExitRequest() const { return exitCode; }

    /// Writes the scene as it stands to a PNG without alpha, `scale` pixels to a canvas unit. Throws when it cannot.
    void CapturePng(const std::string& path, float scale = 1);
    /// As `CapturePng` at one pixel to a unit, but only the picture is taken at once, and the file is written beside
    /// the frames that follow, one such file at a time. Ends once the file is there, and throws when it cannot be.
    Routine CapturePngAside(std::string path);

    int targetFrameRate = 30;
    Font defaultFont = Font::Japanese;

private:
    void RunComponents();
    void Broadcast(const std::function<void(Component&)>& callback);

    Host host;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Node> root;
    Input input;
    std::vector<std::function<void()>> posted;
    float deltaTime = 0;
    bool hasFocus = false;
    bool isPaused = false;
    bool isWritingPng = false;
    std::size_t shownCount = 0; ///< Of the components last called, to make room for as many.
    std::optional<int> exitCode;
};

} // namespace engine
