#include "engine/Scheduler.h"

#include "engine/Log.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// Frames come a little early or late; three of them should still end a wait of 0.1 s, and not four.
constexpr double JitterSeconds = 0.003;

} // namespace

RoutineHandle Scheduler::Start(const Component& owner, Routine routine)
{
    Task& task = tasks.emplace_back(Task{++lastId, &owner, std::move(routine)});
    Resume(task);
    return {task.id};
}

// A stopped routine may be the one that is running, so it is only marked here and freed at the frame's end.
void Scheduler::Stop(RoutineHandle handle)
{
    for (Task& task : tasks)
        task.isOver |= task.id == handle.id;
}

void Scheduler::StopAll(const Component& owner)
{
    for (Task& task : tasks)
        task.isOver |= task.owner == &owner;
}

double Scheduler::SecondsUntilDue() const
{
    double soonest = std::numeric_limits<double>::infinity();
    for (const Task& task : tasks)
        if (!task.isOver)
            soonest = std::min(soonest, task.waitKind == Wait::Kind::EndOfFrame
                                            ? 0
                                            : std::max(task.wakeTime - Now(task.waitKind), 0.0));
    return soonest;
}

void Scheduler::BeginFrame(float gameSeconds, float realSeconds)
{
    ++pass;
    gameTime += gameSeconds;
    realTime += realSeconds;
}

void Scheduler::ResumeTimed()
{
    for (Task& task : tasks)
        if (!task.isOver && task.waitKind != Wait::Kind::EndOfFrame && task.waitingSince < pass &&
            Now(task.waitKind) + JitterSeconds >= task.wakeTime)
            Resume(task);
}

void Scheduler::ResumeAtEndOfFrame()
{
    ++pass;
    for (Task& task : tasks)
        if (!task.isOver && task.waitKind == Wait::Kind::EndOfFrame && task.waitingSince < pass)
            Resume(task);
    tasks.remove_if([](const Task& task) { return task.isOver; });
}

void Scheduler::Resume(Task& task)
{
    const Wait* wait = nullptr;
    Log::Guarded([&] { wait = task.routine.Advance(); });
    if (!wait) {
        task.isOver = true;
        return;
    }
    task.waitKind = wait->kind;
    task.wakeTime = Now(wait->kind) + wait->seconds;
    task.waitingSince = pass;
}

} // namespace engine
