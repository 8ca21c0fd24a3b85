#include "engine/Routine.h"

namespace engine {
namespace {

/// Runs the innermost routine of a chain on, and each outer one when the one that it awaits has ended.
const Wait* AdvanceChain(Routine::Handle routine)
{
    Routine::promise_type& promise = routine.promise();
    do {
        if (promise.awaited)
            if (const Wait* wait = AdvanceChain(promise.awaited))
                return wait;
        routine.resume();
    } while (promise.awaited);
    return routine.done() ? nullptr : &promise.wait;
}

} // namespace

Routine::~Routine()
{
    if (handle)
        handle.destroy();
}

const Wait* Routine::Advance()
{
    const Wait* wait = AdvanceChain(handle);
    if (handle.promise().error)
        std::rethrow_exception(handle.promise().error);
    return wait;
}

} // namespace engine
