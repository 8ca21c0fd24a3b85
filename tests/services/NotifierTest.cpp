/*
 * Tests how the desktop notifications deal with sockets that other programs hold or that no longer
 * answer. A SilentListener plays such a program, and the Notifier fixture gives the game a runtime
 * directory of its own and a quest that ends in an hour. Losing focus schedules the notification,
 * and regaining it or calling CancelAll withdraws it. The place of the socket depends on
 * XDG_RUNTIME_DIR, so a test sets that variable before it calls Install.
 */
#include "core/Gfun.h"
#include "platform/desktop/DesktopNotifications.h"
#include "support/Game.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// Another program's socket that takes no connection and never answers, under a path or an abstract name.
class SilentListener
{
public:
    SilentListener(const std::string& name, bool isAbstract)
    {
        sockaddr_un address{.sun_family = AF_UNIX};
        // An abstract name starts with a zero byte, so the flag, added as 0 or 1, shifts the text
        // past it. The length leaves room for a closing zero: with the 108 bytes of Linux, a path
        // may have 107 characters and an abstract name 106.
        name.copy(address.sun_path + isAbstract, sizeof address.sun_path - 1 - isAbstract);
        EXPECT_EQ(bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << name;
        // Nothing ever accepts. The system still completes connections up to the backlog, so a
        // caller gets through and then hears nothing.
        EXPECT_EQ(listen(descriptor, SOMAXCONN), 0);
    }
    // A copy would close the same descriptor a second time.
    SilentListener(const SilentListener&) = delete;
    ~SilentListener() { close(descriptor); }

    bool HasBeenCalled() const
    {
        // A connection waiting to be accepted makes a listening socket readable. The timeout of 0
        // asks without waiting, and since none is accepted, one call is remembered.
        pollfd waiting{.fd = descriptor, .events = POLLIN};
        return poll(&waiting, 1, 0) == 1;
    }

private:
    // Created before the constructor's body binds it. SOCK_CLOEXEC keeps it out of programs
    // started by exec, which could otherwise hold it open after the destructor.
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

void SetRuntimeVariable(const fs::path& runtime, bool isSet)
{
    isSet ? setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
}

/// The real notifier, started through its real socket. It finds no notification service, and ends at once.
class Notifier : public testing::Test
{
protected:
    Notifier()
    {
        // No bus listens there, so the notifier gives up with the message that NotifierHasEnded
        // looks for.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
        fs::create_directory(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        // A quest under way, with its end still ahead, gives the game something to notify about.
        Gfun::Ins().pd.fBoukenchu = true;
        Gfun::Ins().pd.EndTime = engine::DateTime::Now() + 1h;
    }
    ~Notifier() override
    {
        // A variable that was not set before is removed again, which is not the same as leaving it
        // empty.
        for (const auto& [name, value] : environment)
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

    platform::DesktopNotifications& Install()
    {
        // The runtime directory that a desktop would give is the test's own.
        auto& notifications = game.Root().Add<platform::DesktopNotifications>(game.device, runtime.string());
        // Each call adds another object and makes it the current one; those from earlier calls are
        // not removed here.
        platform::Platform::Ins().notifications = &notifications;
        return notifications;
    }

    /// A program of any user may hold an abstract name, as the game's former one.
    std::string FormerName() const
    {
        return "kelpo-quest-notifier-" + std::to_string(getuid()) + "-" +
               std::to_string(std::hash<std::string>()(game.device.dataDirectory));
    }

    static void PlaceSilentListener(const platform::DesktopNotifications& notifications,
                                    std::optional<SilentListener>& listener)
    {
        // Closing a listener leaves its socket file behind, and bind fails on a path that exists.
        // So the file is removed, after its folder has been made, before the new listener takes
        // the path.
        listener.reset();
        fs::create_directories(fs::path(notifications.SocketPath()).parent_path());
        fs::remove(notifications.SocketPath());
        listener.emplace(notifications.SocketPath(), false);
    }

    /// The notifier is a process of its own, so this waits by the clock on the wall.
    bool NotifierHasEnded()
    {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline) {
            // The log is read after a frame of the game in each round, up to 20 seconds in all.
            game.Step();
            if (std::ranges::any_of(game.log.lines, [](const std::string& line) {
                    return line.find("no notification service") != std::string::npos;
                }))
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    static std::optional<std::string> Variable(const char* name)
    {
        // The text is copied, because a later setenv may invalidate the pointer.
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    // Member initializers run before the constructor's body, so these are the values from before
    // the fixture changes them.
    std::vector<std::pair<const char*, std::optional<std::string>>> environment = {
        {"DBUS_SESSION_BUS_ADDRESS", Variable("DBUS_SESSION_BUS_ADDRESS")},
        {"XDG_RUNTIME_DIR", Variable("XDG_RUNTIME_DIR")}};
    Game game;
    // Built from game, so it has to be declared after it.
    fs::path runtime = game.directory.path / "run";
};

TEST_F(Notifier, NoOtherProgramsSocketKeepsTheNotificationFromBeingScheduled)
{
    const SilentListener onFormerName(FormerName(), true);
    for (const bool hasRuntimeDirectory : {true, false}) {
        SCOPED_TRACE(hasRuntimeDirectory);
        SetRuntimeVariable(runtime, hasRuntimeDirectory);
        const platform::DesktopNotifications& notifications = Install();
        EXPECT_TRUE(notifications.SocketPath().starts_with(
            (hasRuntimeDirectory ? runtime : fs::path(game.device.cacheDirectory)).string()));
        std::optional<SilentListener> inItsPlace;
        PlaceSilentListener(notifications, inItsPlace);

        // Otherwise the message of the first round would satisfy the second.
        game.log.lines.clear();
        game.Engine().SetFocus(false);
        EXPECT_TRUE(NotifierHasEnded());
        struct stat folder;
        // Without a successful stat the structure holds nothing to compare, so the test stops
        // here.
        ASSERT_EQ(stat(fs::path(notifications.SocketPath()).parent_path().c_str(), &folder), 0);
        // The mask keeps the permission bits: only the owner may enter, read or write the folder.
        EXPECT_EQ(folder.st_mode & 0777, 0700u);
        game.Engine().SetFocus(true);
    }
}

// A run started from a terminal may lack the variable that one started from the desktop has.
TEST_F(Notifier, ARunWithOrWithoutTheRuntimeDirectoryWithdrawsTheOthersNotifier)
{
    for (const bool hadRuntimeDirectory : {true, false}) {
        SCOPED_TRACE(hadRuntimeDirectory);
        SetRuntimeVariable(runtime, hadRuntimeDirectory);
        const std::string earlier = Install().SocketPath();
        std::optional<SilentListener> itsNotifier;
        fs::create_directories(fs::path(earlier).parent_path());
        fs::permissions(fs::path(earlier).parent_path(), fs::perms::owner_all);
        // Stands for the notifier that the earlier run left behind.
        itsNotifier.emplace(earlier, false);

        SetRuntimeVariable(runtime, !hadRuntimeDirectory);
        platform::DesktopNotifications& next = Install();
        // With equal paths the test would not show that a run finds the other's socket.
        ASSERT_NE(next.SocketPath(), earlier);
        next.CancelAll();
        EXPECT_TRUE(itsNotifier->HasBeenCalled());
        // symlink_status looks at the entry itself, so even a link that leads nowhere would count
        // as still there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(earlier)));
    }
}

TEST_F(Notifier, WithdrawingLeavesWhatALinkedFolderLeadsToAlone)
{
    const fs::path elsewhere = game.directory.path / "elsewhere";
    fs::create_directory(elsewhere);
    fs::permissions(elsewhere, fs::perms::owner_all);
    for (const bool hasRuntimeDirectory : {true, false}) {
        SCOPED_TRACE(hasRuntimeDirectory);
        SetRuntimeVariable(runtime, hasRuntimeDirectory);
        platform::DesktopNotifications& notifications = Install();
        const fs::path folder = fs::path(notifications.SocketPath()).parent_path();
        const fs::path otherProgramsSocket = elsewhere / fs::path(notifications.SocketPath()).filename();
        // Clears the file left by the first round, if the name is the same, so that bind can
        // succeed.
        fs::remove(otherProgramsSocket);
        const SilentListener otherProgram(otherProgramsSocket, false);
        fs::create_directories(folder.parent_path());
        // The link can be made only where nothing stands, inside a parent that exists. Afterwards
        // the notifier's usual path leads to the other program's socket.
        fs::remove_all(folder);
        fs::create_directory_symlink(elsewhere, folder);

        notifications.CancelAll();
        EXPECT_FALSE(otherProgram.HasBeenCalled());
        EXPECT_TRUE(fs::exists(fs::symlink_status(otherProgramsSocket)));
        // Removes the link, not the folder it leads to.
        fs::remove(folder);
    }
}

// A notifier that has stopped answering would otherwise hold up the frame of every focus change.
TEST_F(Notifier, AFocusChangeNeverWaitsForANotifierThatDoesNotAnswer)
{
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const platform::DesktopNotifications& notifications = Install();
    const SilentListener onFormerName(FormerName(), true);
    std::optional<SilentListener> notifier;
    std::vector<double> seconds;
    for (const bool hasFocus : {false, true, false, true, false}) {
        // A fresh listener each time, placed before the clock starts, so each change meets a
        // socket that does not answer.
        PlaceSilentListener(notifications, notifier);
        const auto start = std::chrono::steady_clock::now();
        game.Engine().SetFocus(hasFocus);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(seconds);
    // This is the median: of five times, sorted, index 2 is the third. Up to two runs slowed by a
    // busy machine do not fail the test.
    EXPECT_LT(seconds[seconds.size() / 2], Game::FrameSeconds);
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

} // namespace
