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

#include <memory>

namespace {

DBusConnection *bus = nullptr;
std::unique_ptr<bench::HandOff> hand_off;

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

void on_message(double, std::vector<unsigned char> *message, void *)
{
    if (!bench::is_bench_note(*message))
        return;
    if (hand_off)
        hand_off->post();
    else
        notify();
}

} // namespace

int main(int argc, char **argv)
{
    const bool handing_off = argc == 4 && std::string(argv[1]) == "--hand-off";
    if (handing_off) {
        --argc;
        ++argv;
    }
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
    if (handing_off)
        hand_off = std::make_unique<bench::HandOff>(&notify);
    return bench::listen("Korvane Bench DIY C++", argv[1], &on_message, argv[2], "e2e_diy_notify");
}
