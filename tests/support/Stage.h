#pragma once

#include "engine/Engine.h"
#include "support/Fakes.h"

#include <optional>

/// An engine without a window, on a settable clock, scripted chance and recorded sound, worked as a player would.
/// What a player could not do (tap a hidden or covered button, wait for ever) throws, which fails the test.
///
/// Objects are named as in the scene; "Outer/Inner" names one inside another.
class Stage
{
public:
    /// Sound goes to `output` if there is one, and to `audio` otherwise.
    explicit Stage(std::uint32_t seed = 1, engine::AudioOutput* output = nullptr);

    static constexpr float FrameSeconds = 1.0f / 30;

    LogRecord log;
    TemporaryDirectory directory;
    FakeClock clock;
    ScriptedRandom random;
    RecordingAudio audio;

    engine::Engine& Engine() { return *engine; }
    engine::Node& Root() { return engine->Root(); }

    /// Frames pass faster than in real time, and the wall clock goes with them.
    void Step(int frames = 1);
    /// Before each frame: for a clock of the test's own that goes with the frames.
    std::function<void()> beforeFrame;
    void Run(float seconds);
    void RunUntil(const std::function<bool()>& isDone, float mostSeconds = 30);
    /// As `RunUntil`, for work that goes on beside the frames: real time passes between them too.
    void AwaitAside(const std::function<bool()>& isDone);

    bool IsShown(std::string_view name) { return TryFind(name) != nullptr; }
    engine::Node* TryFind(std::string_view name);
    engine::Node& Find(std::string_view name);
    /// Whether a finger could reach the button now.
    bool CanTap(std::string_view name);

    /// Presses in one frame and lets go in the next, through the real hit test.
    void Tap(std::string_view name);
    void TapAt(engine::Vec2 position);
    /// Turns the wheel over a list until the object is in view.
    void ScrollTo(std::string_view name);
    /// Drags from the object's center and lets go while still moving, so that a list glides on.
    void Drag(std::string_view name, engine::Vec2 distance, int frames = 6);
    void Wheel(std::string_view name, float notches);

    /// Every text that is shown in or below the object, without its tags.
    std::vector<std::string> Texts(std::string_view name = "Root");
    /// Those texts, a line each.
    std::string TextOf(std::string_view name);
    /// Whether some text on screen contains `part`.
    bool Shows(std::string_view part);
    /// The shown texts that overflow their box or lack a glyph, each with its object's name.
    std::vector<std::string> BadTexts();

    /// Writes the frame at 540 x 960.
    void WritePng(const std::filesystem::path& path);

protected:
    /// Ends the engine and its scene at once, and begins an empty one.
    void ReplaceEngine();

private:
    std::optional<engine::Vec2> ReachablePoint(engine::Node& node);

    engine::AudioOutput& output;
    std::uint64_t frameCount = 0;
    std::optional<engine::Engine> engine;
};

engine::Vec2 CenterOf(const engine::Node& node);
