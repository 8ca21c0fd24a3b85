#include "engine/Engine.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/render/Renderer.h"

#include <chrono>
#include <cmath>
#include <future>

namespace engine {
namespace {

/// After a hitch the game goes on from where it was instead of leaping ahead.
constexpr float LongestFrameSeconds = 1.0f / 3;

Engine* current = nullptr;

void ListShownComponents(const Node& node, std::vector<Component*>& found)
{
    if (!node.IsActive() || node.IsDestroyed())
        return;
    for (const auto& component : node.Components())
        found.push_back(component.get());
    for (const auto& child : node.Children())
        ListShownComponents(*child, found);
}

// Callbacks add and reorder objects, so the components to call are listed before the first is called.
std::vector<Component*> ShownComponents(Node& root, std::size_t expected)
{
    std::vector<Component*> found;
    found.reserve(expected);
    ListShownComponents(root, found);
    return found;
}

void ListAllComponents(const Node& node, std::vector<Component*>& found)
{
    for (const auto& component : node.Components())
        found.push_back(component.get());
    for (const auto& child : node.Children())
        if (!child->IsDestroyed())
            ListAllComponents(*child, found);
}

/// Runs `work` on a thread of its own, and ends when it has, with what it threw.
Routine RunAside(std::function<void()> work)
{
    std::future<void> done = std::async(std::launch::async, std::move(work));
    while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await NextFrame();
    done.get();
}

} // namespace

Engine::Engine(Host host)
    : host(std::move(host)), scheduler(std::make_unique<Scheduler>()), root(std::make_unique<Node>("Root")),
      input(*root)
{
    if (current)
        throw std::logic_error("an engine is running already");
    current = this;
    root->size = Canvas.Size();
}

Engine::~Engine()
{
    posted.clear();
    scheduler->Clear();
    root.reset();
    current = nullptr;
}

Engine& Engine::Current()
{
    if (!current)
        throw std::logic_error("no engine is running");
    return *current;
}

void Engine::Step(float seconds)
{
    if (isPaused)
        return;
    host.audio.Update(seconds);
    deltaTime = std::clamp(seconds, 0.0f, LongestFrameSeconds);
    for (const auto& callback : std::exchange(posted, {}))
        Log::Guarded(callback);
    scheduler->BeginFrame(deltaTime, seconds);
    input.Dispatch();
    RunComponents();
    scheduler->ResumeTimed();
    input.ForgetDestroyed();
    root->RemoveDestroyed();

    const std::vector<Component*> shown = ShownComponents(*root, shownCount);
    shownCount = shown.size();
    std::for_each(shown.rbegin(), shown.rend(), [](Component* each) { Log::Guarded([&] { each->Arrange(); }); });
    scheduler->ResumeAtEndOfFrame();
}

double Engine::SecondsUntilDue() const
{
    return posted.empty() ? scheduler->SecondsUntilDue() : 0;
}

void Engine::RunComponents()
{
    const std::vector<Component*> shown = ShownComponents(*root, shownCount);
    for (Component* component : shown)
        if (!component->hasStarted && component->Owner().IsShown()) {
            component->hasStarted = true;
            Log::Guarded([&] { component->Start(); });
        }
    for (Component* component : shown)
        if (component->hasStarted && component->Owner().IsShown())
            Log::Guarded([&] { component->Update(); });
}

void Engine::Post(std::function<void()> callback)
{
    posted.push_back(std::move(callback));
}

void Engine::Broadcast(const std::function<void(Component&)>& callback)
{
    std::vector<Component*> all;
    ListAllComponents(*root, all);
    for (Component* component : all)
        Log::Guarded([&] { callback(*component); });
}

void Engine::SetFocus(bool focus)
{
    if (std::exchange(hasFocus, focus) == focus)
        return;
    if (!focus)
        input.Cancel();
    Broadcast([&](Component& component) { component.OnApplicationFocus(focus); });
}

void Engine::SetPaused(bool pause)
{
    if (std::exchange(isPaused, pause) == pause)
        return;
    input.Cancel();
    host.audio.SetPaused(pause);
    Broadcast([&](Component& component) { component.OnApplicationPause(pause); });
}

void Engine::Close()
{
    // A window plays on without the focus, so the scene hears of the loss again: much may have happened since.
    hasFocus = true;
    SetFocus(false);
    SetPaused(true);
    Broadcast(&Component::OnApplicationQuit);
}

void Engine::CapturePng(const std::string& path, float scale)
{
    Renderer renderer(host.assetDirectory);
    renderer.Resize(static_cast<int>(std::lround(Canvas.width * scale)));
    renderer.Draw(*root);
    renderer.WritePng(path);
}

Routine Engine::CapturePngAside(std::string path)
{
    // The scene is taken as it stands; the pictures and the file, which take long, are made beside the frames.
    auto renderer = std::make_shared<Renderer>(host.assetDirectory);
    renderer->Resize(static_cast<int>(Canvas.width));
    auto items = std::make_shared<std::vector<DrawItem>>(Renderer::Collect(*root));
    while (isWritingPng)
        co_await NextFrame();

    // Should the routine be dropped meanwhile, the work in hand is still finished before the next file is begun.
    struct Writing
    {
        bool& flag;
        explicit Writing(bool& flag) : flag(flag) { flag = true; }
        ~Writing() { flag = false; }
    } writing(isWritingPng);
    // This compiler destroys a temporary made within a co_await twice, so each routine is named before it is awaited.
    Routine preparing = RunAside([=] { renderer->PreparePictures(*items); });
    co_await std::move(preparing);
    renderer->Draw(std::move(*items));
    auto picture = std::make_shared<Surface>(renderer->TakeFrame());
    renderer.reset();
    Routine writingFile = RunAside([=] { WritePng(picture->get(), path); });
    co_await std::move(writingFile);
    // The sheet that shows the picture next need not read it back.
    OfferPicture(path, std::move(*picture));
}

} // namespace engine
