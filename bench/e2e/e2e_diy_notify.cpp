// The do-it-yourself notification of the action benchmark written in C++: a bare RtMidi
// callback that sends Notify on the session bus itself (libdbus, connection opened once) for
// every Note On 36, as the python-rtmidi loop does, but without an interpreter.
//
//     e2e_diy_notify [--hand-off] PORT_PART READY_FILE
//
// With --hand-off the callback only wakes an ordinary thread, which sends Notify: what one
// hand-over off the MIDI library's real-time thread costs, the least a program pays that keeps
// its work off that thread.
#include "bench_receiver.h"

#include <dbus/dbus.h>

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

} // namespace

int main(int argc, char **argv)
{
    const bool hand_off = bench::take_hand_off(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: e2e_diy_notify [--hand-off] PORT_PART READY_FILE\n");
        return 2;
    }
    DBusError error;
    dbus_error_init(&error);
    bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!bus) {
        std::fprintf(stderr, "e2e_diy_notify: %s\n", error.message ? error.message : "no session bus");
        return 1;
    }
    return bench::serve("Korvane Bench DIY C++", argv[1], &notify, hand_off, argv[2], "e2e_diy_notify");
}
