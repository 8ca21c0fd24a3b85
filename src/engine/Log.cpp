/*
 * Passes each line to the current sink, or to standard error while none is set, and turns escaped
 * exceptions into error lines.
 */
#include "engine/Log.h"

#include <cstdio>
#include <exception>
#include <string>

namespace engine::Log {
namespace {

Sink currentSink;

void Write(Level level, std::string_view line)
{
    // A `string_view` need not end in a null character, so its length is passed along.
    if (currentSink)
        currentSink(level, line);
    else
        std::fprintf(stderr, "%s%.*s\n", level == Level::Error ? "error: " : "", static_cast<int>(line.size()),
                     line.data());
}

} // namespace

void Info(std::string_view line)
{
    Write(Level::Info, line);
}

void Error(std::string_view line)
{
    Write(Level::Error, line);
}

void Redirect(Sink sink)
{
    currentSink = std::move(sink);
}

void Guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& failure) {
        Error(std::string("Exception: ") + failure.what());
    } catch (...) {
        // Something thrown that is no `std::exception` has no message to show.
        Error("Exception of an unknown kind");
    }
}

} // namespace engine::Log
