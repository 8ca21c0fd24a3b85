#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

/// Starts a program, without a shell and in a session of its own, so that it outlives the game. It inherits no file but
/// `input`, if there is one, as its standard input. Empty when it cannot be started.
std::optional<pid_t> Spawn(std::vector<std::string> arguments, int input = -1);

/// The exit status of a started program, once it has ended; -1 if it was killed. To be asked no more after that.
std::optional<int> ExitStatus(pid_t process);

} // namespace platform
