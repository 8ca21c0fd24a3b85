#pragma once

#include "engine/Routine.h"

#include <list>

namespace engine {

class Component;

/// Keeps the started routines and resumes each when its wait is over, in the order in which they were started.
class Scheduler
{
public:
    RoutineHandle Start(const Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    /// Ends every routine. Not from within one.
    void Clear() { tasks.clear(); }

    /// How long until a routine is to be resumed, as time goes now: 0 for one that waits for the next frame or the
    /// frame's end, and infinite when none waits.
    double SecondsUntilDue() const;

    void BeginFrame(float gameSeconds, float realSeconds);
    void ResumeTimed();
    void ResumeAtEndOfFrame();

private:
    struct Task
    {
        std::uint64_t id;
        const Component* owner;
        Routine routine;
        Wait::Kind waitKind = Wait::Kind::GameTime;
        double wakeTime = 0;
        std::uint64_t waitingSince = 0; ///< A pass; no routine is resumed in the pass in which it began to wait.
        bool isOver = false;
    };

    void Resume(Task& task);
    double Now(Wait::Kind kind) const { return kind == Wait::Kind::RealTime ? realTime : gameTime; }

    std::list<Task> tasks;
    std::uint64_t lastId = 0;
    std::uint64_t pass = 0;
    double gameTime = 0;
    double realTime = 0;
};

} // namespace engine
