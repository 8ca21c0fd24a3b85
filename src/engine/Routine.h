#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// What a suspended routine waits for. Make one with the four functions below and `co_await` it.
struct Wait
{
    enum class Kind { GameTime, RealTime, EndOfFrame };
    Kind kind = Kind::GameTime;
    float seconds = 0;
};

/// Every wait in time lasts until the next frame at least.
constexpr Wait WaitForSeconds(float seconds)
{
    return {Wait::Kind::GameTime, seconds};
}

constexpr Wait WaitForSecondsRealtime(float seconds)
{
    return {Wait::Kind::RealTime, seconds};
}

constexpr Wait NextFrame()
{
    return WaitForSeconds(0);
}

constexpr Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame, 0};
}

/// A timed routine: a coroutine that does nothing until it is given to `Component::StartRoutine` or awaited by another
/// routine. It outlives the call that made it, so it takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        Wait wait;
        Handle awaited; ///< The routine that this one waits for, if any.
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait next)
        {
            wait = next;
            return {};
        }
        auto await_transform(Routine&& inner)
        {
            struct Awaiter : std::suspend_always
            {
                promise_type* outer;
                void await_resume() const
                {
                    if (const std::exception_ptr failure = std::exchange(outer->awaited, {}).promise().error)
                        std::rethrow_exception(failure);
                }
            };
            awaited = inner.handle;
            return Awaiter{{}, this};
        }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on to the next wait and returns it, or to the end and returns null. Throws what escapes the routine.
    const Wait* Advance();

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Names a started routine. A default handle, or one of a routine that has ended, names none.
struct RoutineHandle
{
    std::uint64_t id = 0;
};

} // namespace engine
