// The far end of the action benchmark: it stamps the wall-clock time (nanoseconds, as
// `date +%s%N` prints them) at which each action reaches the desktop, one a line.
//
//     e2e_stamp bus STAMPS READY_FILE     a notification service and an MPRIS player
//                                         ("benchplayer") on the session bus: each Notify
//                                         and each PlayPause
//     e2e_stamp keys STAMPS READY_FILE    a focused X window: each key press
//     e2e_stamp sound STAMPS READY_FILE   PulseAudio: each change of an output
//
// READY_FILE is created once it listens; it runs until it is terminated.
#include <dbus/dbus.h>
#include <pulse/pulseaudio.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace {

FILE *stamps = nullptr;

// Takes the time before any formatting or writing, so the cost of the file does not enter the
// figure. CLOCK_REALTIME is the wall clock, so stamps compare with times another process took on
// the same machine.
void stamp()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // The nanoseconds are padded to nine digits so that both parts read as one number: 12 s and 5
    // ns give 12000000005, where unpadded they would give 125.
    std::fprintf(stamps, "%lld%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
    // The process runs until it is terminated, and a signal that ends it would lose whatever still
    // sat in the buffer.
    std::fflush(stamps);
}

// The temporary stream is closed at the end of the statement, so the line is written by the time
// this returns. Each mode calls it just before its event loop, once its requests to listen have
// been made.
void ready(const char *file) { std::ofstream(file) << "ready\n"; }

// Appends one key and variant pair to an open "{sv}" array. Both key and value go in by address,
// as libdbus wants for basic types, so a string value is passed as the address of a char pointer.
// The signature must describe the same type as the type argument.
void add_entry(DBusMessageIter *dict, const char *key, int type, const char *signature, const void *value)
{
    DBusMessageIter entry;
    DBusMessageIter variant;
    dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &variant);
    dbus_message_iter_append_basic(&variant, type, value);
    // Containers close from the inside out; the parent iterator must not be used while a child is
    // open.
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(dict, &entry);
}

// Answers both services from one private connection and one loop, telling calls apart by member
// name alone; path and interface are not looked at. Each call gets a reply, since clients such as
// notify-send and playerctl wait for one.
int serve_bus(const char *ready_file)
{
    DBusError error;
    dbus_error_init(&error);
    DBusConnection *bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!bus) {
        std::fprintf(stderr, "e2e_stamp: %s\n", error.message);
        return 1;
    }
    dbus_bus_request_name(bus, "org.freedesktop.Notifications", 0, &error);
    dbus_bus_request_name(bus, "org.mpris.MediaPlayer2.benchplayer", 0, &error);
    ready(ready_file);
    // Blocks without a time limit until there is traffic and returns false once the connection is
    // closed. One read can bring in several messages, so the inner loop empties the queue before
    // blocking again.
    while (dbus_connection_read_write(bus, -1)) {
        while (DBusMessage *message = dbus_connection_pop_message(bus)) {
            // Signals and replies also arrive here, such as the bus's own NameAcquired; they must
            // not be answered.
            if (dbus_message_get_type(message) != DBUS_MESSAGE_TYPE_METHOD_CALL) {
                dbus_message_unref(message);
                continue;
            }
            const char *member = dbus_message_get_member(message);
            DBusMessage *reply = nullptr;
            if (std::strcmp(member, "Notify") == 0) {
                // Stamped before the reply is built, so that work is not counted in the action's
                // time.
                stamp();
                reply = dbus_message_new_method_return(message);
                const dbus_uint32_t id = 1;
                dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
            } else if (std::strcmp(member, "PlayPause") == 0) {
                stamp();
                reply = dbus_message_new_method_return(message);
            } else if (std::strcmp(member, "GetServerInformation") == 0) {
                // What notify-send asks first.
                reply = dbus_message_new_method_return(message);
                const char *name = "stamp";
                dbus_message_append_args(reply, DBUS_TYPE_STRING, &name, DBUS_TYPE_STRING, &name, DBUS_TYPE_STRING,
                                         &name, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
            } else if (std::strcmp(member, "GetAll") == 0) {
                // What playerctl asks first: a player that can be controlled.
                reply = dbus_message_new_method_return(message);
                DBusMessageIter args;
                DBusMessageIter dict;
                dbus_message_iter_init_append(reply, &args);
                dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &dict);
                // D-Bus booleans are 32 bits wide, so this must be a dbus_bool_t; libdbus would
                // read past the end of a C++ bool.
                const dbus_bool_t yes = 1;
                const char *status = "Paused";
                for (const char *key : {"CanControl", "CanPlay", "CanPause"})
                    add_entry(&dict, key, DBUS_TYPE_BOOLEAN, "b", &yes);
                add_entry(&dict, "PlaybackStatus", DBUS_TYPE_STRING, "s", &status);
                dbus_message_iter_close_container(&args, &dict);
            } else {
                reply = dbus_message_new_error(message, DBUS_ERROR_UNKNOWN_METHOD, member);
            }
            dbus_connection_send(bus, reply, nullptr);
            // Sending only queues the reply; the flush writes it out before the loop can block
            // again.
            dbus_connection_flush(bus);
            dbus_message_unref(reply);
            dbus_message_unref(message);
        }
    }
    return 0;
}

// Maps a small window, takes the input focus and stamps each KeyPress it receives. The loop has no
// exit of its own.
int serve_keys(const char *ready_file)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "e2e_stamp: no X display\n");
        return 1;
    }
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 200, 200, 0, 0, 0);
    // Selected before mapping, or the MapNotify awaited below could be missed and the wait would
    // never end.
    XSelectInput(display, window, KeyPressMask | StructureNotifyMask);
    XMapWindow(display, window);
    XEvent event;
    do
        XNextEvent(display, &event);
    while (event.type != MapNotify);
    // X refuses the focus to a window that is not viewable, hence the wait for MapNotify first.
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    // Waits until the server has handled the focus request, so READY_FILE does not appear while it
    // still sits in Xlib's buffer.
    XSync(display, False);
    ready(ready_file);
    for (;;) {
        XNextEvent(display, &event);
        if (event.type == KeyPress)
            stamp();
    }
}

// The type packs two fields into one number, what changed and how, so each is masked out and
// compared. A plain bit test would not do, as the value for a sink is zero.
void on_sound_event(pa_context *, pa_subscription_event_type_t type, uint32_t, void *)
{
    if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SINK
        && (type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_CHANGE)
        stamp();
}

// Turns the loop by hand until the context is ready, then hands over to pa_mainloop_run, from
// which on_sound_event is called.
int serve_sound(const char *ready_file)
{
    pa_mainloop *loop = pa_mainloop_new();
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "Korvane Bench Stamp");
    pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
    while (pa_context_get_state(context) != PA_CONTEXT_READY) {
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context)) || pa_mainloop_iterate(loop, 1, nullptr) < 0) {
            std::fprintf(stderr, "e2e_stamp: no sound server\n");
            return 1;
        }
    }
    pa_context_set_subscribe_callback(context, &on_sound_event, nullptr);
    // The unref gives up only this side's reference; the request itself carries on.
    pa_operation_unref(pa_context_subscribe(context, PA_SUBSCRIPTION_MASK_SINK, nullptr, nullptr));
    ready(ready_file);
    int result = 0;
    pa_mainloop_run(loop, &result);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: e2e_stamp bus|keys|sound STAMPS READY_FILE\n");
        return 2;
    }
    // Append mode keeps the stamps of earlier runs in the same file.
    stamps = std::fopen(argv[2], "a");
    if (!stamps)
        return 1;
    const std::string what = argv[1];
    if (what == "bus")
        return serve_bus(argv[3]);
    if (what == "keys")
        return serve_keys(argv[3]);
    return serve_sound(argv[3]);
}
