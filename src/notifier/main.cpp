#include "notifier/Notifier.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <glib-unix.h>
#include <libnotify/notify.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

struct Wait
{
    GMainLoop* loop;
    NotifyNotification* notification;
    bool isShown = false;
    int status = EXIT_SUCCESS;
};

gboolean OnTime(int, GIOCondition, void* data)
{
    Wait& wait = *static_cast<Wait*>(data);
    wait.isShown = notify_notification_show(wait.notification, nullptr);
    if (!wait.isShown) {
        wait.status = notifier::NoService;
        g_main_loop_quit(wait.loop);
    }
    return G_SOURCE_REMOVE;
}

gboolean OnConnection(int listener, GIOCondition, void* data)
{
    const int connection = accept(listener, nullptr, nullptr);
    ucred peer{};
    socklen_t size = sizeof peer;
    // Only our own user may cancel, should another ever reach the socket.
    if (connection < 0 || getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != getuid()) {
        if (connection >= 0)
            close(connection);
        return G_SOURCE_CONTINUE;
    }
    // The game removes the socket's file and may already have put the next notifier's in its place.
    close(listener);
    close(connection);
    Wait& wait = *static_cast<Wait*>(data);
    if (wait.isShown)
        notify_notification_close(wait.notification, nullptr);
    g_main_loop_quit(wait.loop);
    return G_SOURCE_REMOVE;
}

/// Fires by the wall clock, so that time for which the computer sleeps counts.
int TimerAt(std::time_t unixTime)
{
    const int timer = timerfd_create(CLOCK_REALTIME, 0);
    const itimerspec when{{}, {unixTime, 0}};
    timerfd_settime(timer, TFD_TIMER_ABSTIME, &when, nullptr);
    return timer;
}

} // namespace

int main(int argc, char** argv)
{
    enum { FireTime = 1, Application, Title, Text, Icon, ArgumentCount };
    if (argc != ArgumentCount) {
        std::fputs("Kelpo Quest starts this program by itself, to announce the end of a quest.\n", stderr);
        return notifier::BadArguments;
    }
    // It may wait for hours, and must not keep the folder that the game was started in busy.
    if (chdir("/") != 0 || !notify_init(argv[Application]) ||
        !notify_get_server_info(nullptr, nullptr, nullptr, nullptr))
        return notifier::NoService;

    Wait wait{g_main_loop_new(nullptr, false), notify_notification_new(argv[Title], argv[Text], argv[Icon])};
    notify_notification_set_timeout(wait.notification, NOTIFY_EXPIRES_NEVER);
    g_signal_connect_swapped(wait.notification, "closed", G_CALLBACK(g_main_loop_quit), wait.loop);
    g_unix_fd_add(TimerAt(std::atoll(argv[FireTime])), G_IO_IN, OnTime, &wait);
    g_unix_fd_add(STDIN_FILENO, G_IO_IN, OnConnection, &wait);
    g_main_loop_run(wait.loop);

    g_object_unref(wait.notification);
    g_main_loop_unref(wait.loop);
    notify_uninit();
    return wait.status;
}
