#include "platform/desktop/DesktopNotifications.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "notifier/Notifier.h"
#include "platform/desktop/Environment.h"
#include "platform/desktop/Process.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int LongestCancelMilliseconds = 1000;

/// A socket with an abstract name, which leaves no file behind.
class Socket
{
public:
    explicit Socket(const std::string& name)
    {
        address.sun_family = AF_UNIX;
        name.copy(address.sun_path + 1, sizeof address.sun_path - 1);
    }
    Socket(const Socket&) = delete;
    ~Socket() { close(descriptor); }

    bool Connect() const { return connect(descriptor, Address(), sizeof address) == 0; }
    bool Listen() const
    {
        return bind(descriptor, Address(), sizeof address) == 0 && listen(descriptor, SOMAXCONN) == 0;
    }

    void WaitForHangUp() const
    {
        pollfd peer{descriptor, POLLIN, 0};
        poll(&peer, 1, LongestCancelMilliseconds);
    }

    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);

private:
    const sockaddr* Address() const { return reinterpret_cast<const sockaddr*>(&address); }

    sockaddr_un address{};
};

} // namespace

DesktopNotifications::DesktopNotifications(const std::string& dataDirectory)
    : socketName("kelpo-quest-notifier-" + std::to_string(getuid()) + "-" +
                 std::to_string(std::hash<std::string>()(dataDirectory)))
{}

void DesktopNotifications::CancelAll()
{
    if (const Socket socket(socketName); socket.Connect())
        socket.WaitForHangUp();
}

void DesktopNotifications::Send(const Notification& notification, const std::string&)
{
    if (notification.fireTime <= engine::DateTime::Now())
        return;
    const Socket socket(socketName);
    if (!socket.Listen())
        return ReportOnce("an earlier notifier does not answer");

    const auto fireTime = std::chrono::ceil<std::chrono::seconds>(notification.fireTime.ToUnix());
    const std::string icon =
        engine::Engine::Current().GetHost().assetDirectory + "/app/" + notification.largeIcon + ".svg";
    const std::optional<pid_t> started =
        Spawn({ExecutableDirectory() + "/" + notifier::Program, std::to_string(fireTime.count()), channelName,
               notification.title, notification.text, icon},
              socket.descriptor);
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
