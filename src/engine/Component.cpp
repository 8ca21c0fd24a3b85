/*
 * Hands routines to the running engine's scheduler under this component, which lets its destructor
 * stop them together.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace engine {

Component::~Component()
{
    // Without an owner, the engine is not looked up.
    if (owner)
        StopAllRoutines();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return Engine::Current().GetScheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle)
{
    Engine::Current().GetScheduler().Stop(handle);
}

void Component::StopAllRoutines()
{
    Engine::Current().GetScheduler().StopAll(*this);
}

} // namespace engine
