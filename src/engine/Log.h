#pragma once

#include <functional>
#include <string_view>

namespace engine::Log {

enum class Level { Info, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view line);
void Error(std::string_view line);

/// Sends the lines to `sink` from now on; an empty one sends them to standard error again.
void Redirect(Sink sink);

/// Calls `action`; an exception that escapes it is logged and goes no further.
void Guarded(const std::function<void()>& action);

} // namespace engine::Log
