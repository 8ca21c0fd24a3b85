/*
 * Steps an engine frame by frame, feeds it pointer and wheel input, and reads back what is shown.
 * Run, RunUntil and AwaitAside all advance through Step, which moves the fake clock, calls
 * `beforeFrame` and only then steps the engine. Names are resolved by TryFind; Find builds on it
 * and throws with the texts on screen, as the waits do when they give up.
 */
#include "support/Stage.h"

#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "platform/desktop/Environment.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace {

constexpr int Finger = 0;

engine::Node* FindPath(engine::Node& from, std::string_view path)
{
    const std::size_t slash = path.find('/');
    // Without a slash the whole path is the name. "Outer/Inner" finds Outer first and then
    // searches only inside that one node for Inner.
    engine::Node* found = from.Find(path.substr(0, slash));
    return found && slash != path.npos ? FindPath(*found, path.substr(slash + 1)) : found;
}

void ForEachText(engine::Node& from, const std::function<void(const engine::Text&)>& visit)
{
    from.ForEachShown([&](const engine::Node& node) {
        if (const auto* text = node.Get<engine::Text>();
            text && text->enabled && node.opacity > 0 && !text->GetText().empty())
            visit(*text);
    });
}

} // namespace

engine::Vec2 CenterOf(const engine::Node& node)
{
    return node.ToCanvas().Apply(node.Area().Center());
}

Stage::Stage(std::uint32_t seed, engine::AudioOutput* output) : random(seed), output(output ? *output : audio)
{
    ReplaceEngine();
}

void Stage::ReplaceEngine()
{
    // Destroys the old engine before the new one is made, so nodes and references taken from it
    // must not be used afterwards.
    engine.emplace(engine::Host{clock, random, output, platform::FindAssetDirectory()});
    // The output outlives the engine, so a pause left by the last run would otherwise carry over.
    output.SetPaused(false);
}

void Stage::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // Three frames are exactly 100 ms.
        clock.Advance(engine::TimeSpan(++frameCount % 3 == 0 ? 34 : 33));
        if (beforeFrame)
            beforeFrame();
        engine->Step(FrameSeconds);
    }
}

void Stage::Run(float seconds)
{
    // Rounds to whole frames: 0.5 s is 15 frames, and 0.01 s is none.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void Stage::RunUntil(const std::function<bool()>& isDone, float mostSeconds)
{
    // The condition is tested before the first frame, so no frame runs if it already holds. The
    // limit counts game time, so a slow machine does not use it up.
    for (int frames = 0; !isDone(); ++frames) {
        if (frames * FrameSeconds > mostSeconds)
            throw std::runtime_error("waited in vain; the screen shows:\n" + TextOf("Root"));
        Step();
    }
}

void Stage::AwaitAside(const std::function<bool()>& isDone)
{
    // Real time sets the limit here, because the awaited work does not follow the fake clock.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > giveUp)
            throw std::runtime_error("waited in vain; the screen shows:\n" + TextOf("Root"));
        // Gives other threads time to work; each pass still moves the game on by a whole frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Step();
    }
}

engine::Node* Stage::TryFind(std::string_view name)
{
    return FindPath(Root(), name);
}

engine::Node& Stage::Find(std::string_view name)
{
    if (engine::Node* node = TryFind(name))
        return *node;
    throw std::runtime_error(std::string(name) + " is not shown; the screen shows:\n" + TextOf("Root"));
}

std::optional<engine::Vec2> Stage::ReachablePoint(engine::Node& node)
{
    // A large area may carry other buttons in its middle.
    for (const engine::Vec2 share :
         {engine::Vec2{0.5f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.2f, 0.5f}, {0.8f, 0.5f}}) {
        // Tries the middle, then points toward each edge. On a node of 200 x 100 the first is
        // (100, 50) and the second (100, 20). The hit must be this very node, so a button lying on
        // top rules a point out.
        const engine::Vec2 point = node.ToCanvas().Apply({share.x * node.size.x, share.y * node.size.y});
        if (engine->GetInput().HitTest(point) == &node)
            return point;
    }
    return std::nullopt;
}

bool Stage::CanTap(std::string_view name)
{
    engine::Node* node = TryFind(name);
    const engine::Button* button = node ? node->Get<engine::Button>() : nullptr;
    return button && button->interactable && ReachablePoint(*node);
}

void Stage::Tap(std::string_view name)
{
    engine::Node& node = Find(name);
    if (!CanTap(name)) {
        const engine::Node* hit = engine->GetInput().HitTest(CenterOf(node));
        throw std::runtime_error(std::string(name) + " cannot be tapped; a finger there meets " +
                                 (hit ? hit->name : "nothing"));
    }
    // No frame has run since CanTap found a point, so there is one to dereference.
    TapAt(*ReachablePoint(node));
}

void Stage::TapAt(engine::Vec2 position)
{
    engine->GetInput().PointerDown(Finger, position);
    // The press gets a frame of its own, so the engine sees the finger down before it is lifted.
    Step();
    engine->GetInput().PointerUp(Finger, position);
    Step();
}

void Stage::ScrollTo(std::string_view name)
{
    const engine::Node& node = Find(name);
    const auto* view = node.GetInParents<engine::ScrollView>();
    if (!view)
        return;
    const engine::Vec2 middle = CenterOf(view->Owner());
    // How far the two centers may be apart with the object wholly in view, and 1 to spare: a view
    // 400 high and an object 100 high give 151.
    const float reach = (view->Owner().size.y - node.size.y) / 2 + 1;
    RunUntil([&] {
        const float offset = CenterOf(node).y - middle.y;
        // Turns half a notch per frame toward the object and measures again after each.
        if (std::abs(offset) > reach)
            engine->GetInput().Wheel(middle, offset > 0 ? -0.5f : 0.5f);
        return std::abs(offset) <= reach;
    });
    Run(0.5f);
}

void Stage::Drag(std::string_view name, engine::Vec2 distance, int frames)
{
    const engine::Vec2 from = CenterOf(Find(name));
    engine->GetInput().PointerDown(Finger, from);
    for (int frame = 1; frame <= frames; ++frame) {
        Step();
        // Measured from the start each time, so rounding does not add up: a distance of 120 over 6
        // frames moves 20 a frame. No frame runs between the last move and the release, so the
        // finger does not rest first.
        engine->GetInput().PointerMove(Finger, from + distance * (static_cast<float>(frame) / frames));
    }
    engine->GetInput().PointerUp(Finger, from + distance);
    Step();
}

void Stage::Wheel(std::string_view name, float notches)
{
    engine->GetInput().Wheel(CenterOf(Find(name)), notches);
    Step();
}

std::vector<std::string> Stage::Texts(std::string_view name)
{
    std::vector<std::string> texts;
    ForEachText(Find(name), [&](const engine::Text& text) { texts.push_back(text.PlainText()); });
    return texts;
}

std::string Stage::TextOf(std::string_view name)
{
    std::string lines;
    for (const std::string& text : Texts(name))
        lines += (lines.empty() ? "" : "\n") + text;
    return lines;
}

bool Stage::Shows(std::string_view part)
{
    // The texts are joined by line breaks, so a part without one must lie within a single text.
    return TextOf("Root").find(part) != std::string::npos;
}

std::vector<std::string> Stage::BadTexts()
{
    std::vector<std::string> complaints;
    ForEachText(Root(), [&](const engine::Text& text) {
        const std::string where = text.Owner().Parent()->name + "/" + text.Owner().name;
        // One text can earn both complaints.
        if (text.Overflows())
            complaints.push_back(where + " overflows: " + text.PlainText());
        if (text.LacksGlyphs())
            complaints.push_back(where + " lacks a glyph: " + text.PlainText());
    });
    return complaints;
}

void Stage::WritePng(const std::filesystem::path& path)
{
    std::filesystem::create_directories(path.parent_path());
    engine->CapturePng(path, 0.5f);
}
