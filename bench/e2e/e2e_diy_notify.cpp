// The do-it-yourself notification of the action benchmark written in C++: a bare RtMidi
// callback that sends Notify on the session bus itself (libdbus, connection opened once) for
// every Note On 36, as the python-rtmidi loop does, but without an interpreter.
//
//     e2e_diy_notify [--hand-off | --spare] PORT_PART READY_FILE
//
// With --hand-off the callback only wakes an ordinary thread, which sends Notify: what one
// hand-over off the MIDI library's real-time thread costs, the least a program pays that keeps
// its work off that thread. With --spare that thread in turn only wakes a process started
// ahead for the note (its connection open, its pages its own), which sends Notify and ends:
// the least a program pays that also runs every action in a fresh process, as Korvane's
// spares do.
#include "bench_receiver.h"

#include "writable_pages.h"

#include <dbus/dbus.h>

#include <csignal>

#include <fcntl.h>

namespace {

DBusConnection *bus = nullptr;

void notify()
{
    DBusMessage *call = dbus_message_new_method_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                                     "org.freedesktop.Notifications", "Notify");
    const char *app = "diy";
    const char *empty = "";
    const char *summary = "x";
    const dbus_uint32_t replaces = 0;
    const dbus_int32_t expire = -1;
    DBusMessageIter args;
    DBusMessageIter actions;
    DBusMessageIter hints;
    dbus_message_iter_init_append(call, &args);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &empty);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &empty);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions);
    dbus_message_iter_close_container(&args, &actions);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints);
    dbus_message_iter_close_container(&args, &hints);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expire);
    // As dbus-python's call does: the reply is waited for.
    DBusMessage *reply = dbus_connection_send_with_reply_and_block(bus, call, 5000, nullptr);
    dbus_message_unref(call);
    if (reply)
        dbus_message_unref(reply);
}

bool open_bus()
{
    DBusError error;
    dbus_error_init(&error);
    bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!bus)
        std::fprintf(stderr, "e2e_diy_notify: %s\n", error.message ? error.message : "no session bus");
    dbus_error_free(&error);
    return bus != nullptr;
}

// The waiting process's end of its wake-up pipe; -1 when none waits.
int spare_wake = -1;

// A process of its own for the next note, started ahead: its bus connection open and its
// pages its own, it waits for one byte, sends the notification and ends.
void start_spare()
{
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC) != 0)
        return;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(wake[1]);
        if (!open_bus())
            ::_exit(1);
        populate_writable_pages();
        char go = 0;
        if (::read(wake[0], &go, 1) == 1)
            notify();
        ::_exit(0);
    }
    ::close(wake[0]);
    if (pid < 0) {
        ::close(wake[1]);
        return;
    }
    spare_wake = wake[1];
}

void wake_spare()
{
    if (spare_wake >= 0) {
        const char go = 1;
        (void)!::write(spare_wake, &go, 1);
        ::close(spare_wake);
        spare_wake = -1;
    }
    // As Korvane's runner does, the next one is started once the note's action had its moment.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    start_spare();
}

} // namespace

int main(int argc, char **argv)
{
    const bool spare = bench::take_option(argc, argv, "--spare");
    // A spare is always woken from an ordinary thread, never from the real-time one.
    const bool hand_off = spare || bench::take_option(argc, argv, "--hand-off");
    if (argc != 3) {
        std::fprintf(stderr, "usage: e2e_diy_notify [--hand-off | --spare] PORT_PART READY_FILE\n");
        return 2;
    }
    if (spare) {
        std::signal(SIGCHLD, SIG_IGN);
        start_spare();
    } else if (!open_bus()) {
        return 1;
    }
    return bench::serve("Korvane Bench DIY C++", argv[1], spare ? &wake_spare : &notify, hand_off, argv[2],
                        "e2e_diy_notify");
}
