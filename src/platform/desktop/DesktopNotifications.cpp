#include "platform/desktop/DesktopNotifications.h"

#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/Log.h"
#include "notifier/Notifier.h"
#include "platform/desktop/Environment.h"
#include "platform/desktop/Process.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OwnerOnly = 0700;

std::optional<fs::path> RuntimeVariable()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && fs::path(runtime).is_absolute())
        return runtime;
    return std::nullopt;
}

fs::path CacheFolder(const Device& device)
{
    return fs::path(device.cacheDirectory) / "notifier";
}

std::string Hexadecimal(size_t number)
{
    char digits[2 * sizeof number + 1];
    std::snprintf(digits, sizeof digits, "%0*zx", static_cast<int>(2 * sizeof number), number);
    return digits;
}

/// Throws unless the folder is this user's, is no link, and is closed to everyone else; closes it if need be.
void CheckPrivateFolder(const fs::path& folder)
{
    struct stat status;
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != getuid())
        throw std::runtime_error(folder.string() + " is not a folder of this user's");
    if ((status.st_mode & 0777) != OwnerOnly && chmod(folder.c_str(), OwnerOnly) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot close " + folder.string());
}

/// Makes the folder if need be, and throws unless it is a private one.
void MakePrivateFolder(const fs::path& folder)
{
    engine::MakeFolders(folder.parent_path());
    if (mkdir(folder.c_str(), OwnerOnly) != 0 && errno != EEXIST)
        throw std::system_error(errno, std::generic_category(), "cannot make " + folder.string());
    CheckPrivateFolder(folder);
}

bool IsOfThisUser(int descriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

class Socket
{
public:
    explicit Socket(const std::string& path)
    {
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path)
            throw std::runtime_error("the path of its socket is too long: " + path);
        path.copy(address.sun_path, path.size());
    }
    Socket(const Socket&) = delete;
    ~Socket() { close(descriptor); }

    /// Does not wait: a listener that does not take the connection at once is not answering.
    bool Connect() const { return connect(descriptor, Address(), sizeof address) == 0; }
    bool Listen() const
    {
        return bind(descriptor, Address(), sizeof address) == 0 && listen(descriptor, SOMAXCONN) == 0;
    }

    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);

private:
    const sockaddr* Address() const { return reinterpret_cast<const sockaddr*>(&address); }

    sockaddr_un address{};
};

} // namespace

DesktopNotifications::DesktopNotifications(const Device& device, const std::string& usualRuntimeDirectory)
{
    const std::string name = "notifier-" + Hexadecimal(std::hash<std::string>()(device.dataDirectory));
    const std::optional<fs::path> runtime = RuntimeVariable();
    socketPath = ((runtime ? *runtime / "KelpoQuest" : CacheFolder(device)) / name).string();
    // A run started without the variable, or with it, may have left its notifier in the other place.
    socketPaths = {(runtime.value_or(usualRuntimeDirectory) / "KelpoQuest" / name).string(),
                   (CacheFolder(device) / name).string()};
}

std::string DesktopNotifications::UsualRuntimeDirectory()
{
    return "/run/user/" + std::to_string(getuid());
}

void DesktopNotifications::CancelAll()
{
    for (const std::string& path : socketPaths) {
        try {
            // The checks made before a notifier is started there: a folder that is a link, or that others may enter,
            // could lead to another program's socket, or to a file elsewhere.
            CheckPrivateFolder(fs::path(path).parent_path());
            struct stat status;
            if (lstat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode))
                continue;
            const Socket socket(path);
            // The connection alone withdraws the notification; the notifier ends by itself, and the notifier of
            // another user, which could only be there if that user had been let into the folder, is told nothing.
            if (socket.Connect() && !IsOfThisUser(socket.descriptor))
                engine::Log::Info("A socket of another user's was in the place of the notifier's, and is removed.");
        } catch (const std::exception&) {
            continue; // Send reports it
        }
        // What is left is stale, or a notifier that has just been told to end.
        unlink(path.c_str());
    }
}

void DesktopNotifications::Send(const Notification& notification, const std::string&)
{
    if (notification.fireTime <= engine::DateTime::Now())
        return;
    std::optional<Socket> socket;
    try {
        MakePrivateFolder(fs::path(socketPath).parent_path());
        socket.emplace(socketPath);
    } catch (const std::exception& error) {
        return ReportOnce(error.what());
    }
    unlink(socketPath.c_str());
    if (!socket->Listen())
        return ReportOnce("its socket cannot be made: " + std::string(std::strerror(errno)));

    const auto fireTime = std::chrono::ceil<std::chrono::seconds>(notification.fireTime.ToUnix());
    const std::string icon =
        engine::Engine::Current().GetHost().assetDirectory + "/app/" + notification.largeIcon + ".svg";
    const std::optional<pid_t> started =
        Spawn({ExecutableDirectory() + "/" + notifier::Program, std::to_string(fireTime.count()), channelName,
               notification.title, notification.text, icon},
              socket->descriptor);
    if (started)
        notifiers.push_back(*started);
    else
        ReportOnce(std::string(notifier::Program) + " cannot be started");
}

void DesktopNotifications::Update()
{
    std::erase_if(notifiers, [&](pid_t process) {
        const std::optional<int> status = ExitStatus(process);
        if (status == notifier::NoService)
            ReportOnce("this desktop has no notification service");
        return status.has_value();
    });
}

void DesktopNotifications::ReportOnce(const std::string& problem)
{
    if (!std::exchange(hasReported, true))
        engine::Log::Info("The quest's end cannot be announced: " + problem + ".");
}

} // namespace platform
