/*
 * Starts programs with posix_spawnp and polls them with waitpid, so neither function waits for a
 * program to end. The pid that Spawn returns goes to ExitStatus until that gives a value.
 */
#include "platform/desktop/Process.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

std::optional<pid_t> Spawn(std::vector<std::string> arguments, int input)
{
    // posix_spawnp takes a null-terminated array of writable strings. The pointers lead into
    // `arguments`, which therefore must not change before the call.
    std::vector<char*> words;
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (input >= 0)
        posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, output, "/dev/null", O_WRONLY, 0);
    // Closes the rest last: `input` has to be duplicated onto standard input before its own
    // descriptor goes.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The game ignores a broken pipe; the programs it starts expect the usual end on one.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);

    pid_t process = 0;
    const int error = posix_spawnp(&process, words.front(), &files, &attributes, words.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(process) : std::nullopt;
}

std::optional<int> ExitStatus(pid_t process)
{
    int status = 0;
    const pid_t ended = waitpid(process, &status, WNOHANG);
    if (ended == 0)
        return std::nullopt;
    // Once waitpid has reaped the process, its number may pass to another one. -1 also stands for
    // a failed waitpid.
    return ended == process && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace platform
