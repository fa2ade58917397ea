/*
 * Talks to the desktop portal's RemoteDesktop interface over a D-Bus connection of its own. call
 * builds a message and send delivers it and waits for the reply, which is all notify needs.
 * request goes further: the portal's real answer comes as a separate Response signal, so it
 * subscribes, sends, and then reads the connection until that signal or the deadline arrives.
 * Failed calls surface as ActionError, except in close_session, which prints them.
 */
#include "portal_bus.h"

#include "action_error.h"
#include "dbus/session_bus_address.h"

#include <dbus/dbus.h>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kNoPortal = -2700;
constexpr const char *kService = "org.freedesktop.portal.Desktop";
constexpr const char *kPath = "/org/freedesktop/portal/desktop";
constexpr const char *kInterface = "org.freedesktop.portal.RemoteDesktop";
constexpr int kCallTimeoutMs = 5000;

// Writes the options as one a{sv} argument. An empty map still writes an empty array, since the
// argument must be present. Each container has to be closed before its parent, innermost first.
void append_options(DBusMessageIter *args, const PortalBus::Options &options)
{
    DBusMessageIter dict;
    dbus_message_iter_open_container(args, DBUS_TYPE_ARRAY, "{sv}", &dict);
    for (const auto &[key, value] : options) {
        DBusMessageIter entry;
        DBusMessageIter variant;
        dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
        const char *name = key.c_str();
        dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &name);
        if (const auto *text = std::get_if<std::string>(&value)) {
            const char *s = text->c_str();
            dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "s", &variant);
            dbus_message_iter_append_basic(&variant, DBUS_TYPE_STRING, &s);
        } else if (const auto *number = std::get_if<uint32_t>(&value)) {
            const dbus_uint32_t u = *number;
            dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "u", &variant);
            dbus_message_iter_append_basic(&variant, DBUS_TYPE_UINT32, &u);
        } else {
            // libdbus reads a boolean as a 32-bit dbus_bool_t, so the address of a C++ bool would
            // not do.
            const dbus_bool_t b = std::get<bool>(value);
            dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "b", &variant);
            dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &b);
        }
        dbus_message_iter_close_container(&entry, &variant);
        dbus_message_iter_close_container(&dict, &entry);
    }
    dbus_message_iter_close_container(args, &dict);
}

// The Response signal's code and those of its results that are texts or object paths.
PortalBus::Response read_response(DBusMessage *signal)
{
    PortalBus::Response response;
    DBusMessageIter args;
    // A signal without the expected code or results gives back what was read so far.
    if (!dbus_message_iter_init(signal, &args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_UINT32)
        return response;
    dbus_uint32_t code = 2;
    dbus_message_iter_get_basic(&args, &code);
    response.code = code;
    if (!dbus_message_iter_next(&args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_ARRAY)
        return response;
    DBusMessageIter dict;
    for (dbus_message_iter_recurse(&args, &dict); dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY;
         dbus_message_iter_next(&dict)) {
        DBusMessageIter entry;
        DBusMessageIter variant;
        const char *key = nullptr;
        dbus_message_iter_recurse(&dict, &entry);
        dbus_message_iter_get_basic(&entry, &key);
        dbus_message_iter_next(&entry);
        dbus_message_iter_recurse(&entry, &variant);
        const int type = dbus_message_iter_get_arg_type(&variant);
        // Results of other types are passed over. The texts are copied into the map because
        // libdbus keeps them inside the message.
        if (type == DBUS_TYPE_STRING || type == DBUS_TYPE_OBJECT_PATH) {
            const char *value = nullptr;
            dbus_message_iter_get_basic(&variant, &value);
            response.results[key] = value;
        }
    }
    return response;
}

} // namespace

PortalBus::PortalBus()
{
    const std::string address = SessionBusAddress::find();
    DBusError error;
    dbus_error_init(&error);
    // A private connection shares its message queue with no other user of libdbus in the process,
    // and must be closed as well as unreferenced. An empty address leaves error unset, hence the
    // fallback text below.
    connection_ = address.empty() ? nullptr : dbus_connection_open_private(address.c_str(), &error);
    if (connection_ && !dbus_bus_register(connection_, &error)) {
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
        connection_ = nullptr;
    }
    if (!connection_) {
        const std::string why = dbus_error_is_set(&error) ? error.message : "no session bus";
        dbus_error_free(&error);
        throw ActionError("Key presses on this Wayland desktop go through its portal, and the session bus can’t be "
                          "reached (" + why + ").",
                          kNoPortal);
    }
    // Keeps libdbus from ending the process when the bus goes away.
    dbus_connection_set_exit_on_disconnect(connection_, FALSE);
}

PortalBus::~PortalBus()
{
    dbus_connection_close(connection_);
    dbus_connection_unref(connection_);
}

int PortalBus::fd() const
{
    int fd = -1;
    // The connection owns this descriptor: a caller may poll it but must not close it.
    return dbus_connection_get_unix_fd(connection_, &fd) ? fd : -1;
}

// Reads what has arrived without waiting and drops it, so the queue does not grow. A Response
// dropped here is lost, so this must not run while request waits for one. False means the bus
// connection is gone.
bool PortalBus::dispatch()
{
    if (!dbus_connection_read_write(connection_, 0))
        return false;
    while (DBusMessage *message = dbus_connection_pop_message(connection_))
        dbus_message_unref(message);
    return dbus_connection_get_is_connected(connection_);
}

bool PortalBus::has_portal()
{
    DBusError error;
    dbus_error_init(&error);
    // A failed query reads as no owner.
    const bool owned = dbus_bus_name_has_owner(connection_, kService, &error);
    dbus_error_free(&error);
    return owned;
}

// Takes over message and releases it whether or not a reply comes; the caller releases the reply.
// Blocks for up to kCallTimeoutMs.
DBusMessage *PortalBus::send(DBusMessage *message)
{
    DBusError error;
    dbus_error_init(&error);
    DBusMessage *reply = dbus_connection_send_with_reply_and_block(connection_, message, kCallTimeoutMs, &error);
    // Copied before the message is released, since the name points into it.
    const std::string member = dbus_message_get_member(message);
    dbus_message_unref(message);
    if (!reply) {
        const std::string why = dbus_error_is_set(&error) ? error.message : "no answer";
        dbus_error_free(&error);
        throw ActionError("The desktop’s remote desktop portal failed at " + member + ": " + why, kNoPortal);
    }
    return reply;
}

// Arguments go in the order the portal's methods expect: the session path if there is one, the
// parent window for Start only, then the options. The caller owns the message and must pass it to
// send or release it.
DBusMessage *PortalBus::call(const std::string &method, const std::string &session, const Options &options)
{
    DBusMessage *message = dbus_message_new_method_call(kService, kPath, kInterface, method.c_str());
    DBusMessageIter args;
    dbus_message_iter_init_append(message, &args);
    if (!session.empty()) {
        const char *path = session.c_str();
        dbus_message_iter_append_basic(&args, DBUS_TYPE_OBJECT_PATH, &path);
    }
    if (method == "Start") {
        const char *parent_window = "";
        dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &parent_window);
    }
    append_options(&args, options);
    return message;
}

PortalBus::Response PortalBus::request(const std::string &method, const std::string &session, Options options,
                                       int timeout_ms)
{
    // The request's object path follows from our name and the token, so the Response can be
    // listened for before the call: a quick portal answers before the call returns.
    const std::string token = "korvane" + std::to_string(getpid()) + "_" + std::to_string(++next_token_);
    // The unique name loses its colon and its dots become underscores: :1.42 gives 1_42.
    std::string sender = dbus_bus_get_unique_name(connection_) + 1;
    for (char &c : sender)
        if (c == '.')
            c = '_';
    const std::string path = "/org/freedesktop/portal/desktop/request/" + sender + "/" + token;
    const std::string rule = "type='signal',interface='org.freedesktop.portal.Request',member='Response',path='"
        + path + "'";
    // Without an error argument this does not wait for the bus, but messages keep their order, so
    // the rule is in place before the call below.
    dbus_bus_add_match(connection_, rule.c_str(), nullptr);
    options["handle_token"] = token;
    dbus_message_unref(send(call(method, session, options)));

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (std::chrono::steady_clock::now() < deadline) {
        // Empties the queue before waiting: the Response may have been queued while send blocked,
        // and the read below waits for the socket, not for queued messages. Messages other than
        // ours are dropped.
        while (DBusMessage *message = dbus_connection_pop_message(connection_)) {
            const bool ours = dbus_message_is_signal(message, "org.freedesktop.portal.Request", "Response")
                && dbus_message_has_path(message, path.c_str());
            if (ours) {
                Response response = read_response(message);
                dbus_message_unref(message);
                dbus_bus_remove_match(connection_, rule.c_str(), nullptr);
                return response;
            }
            dbus_message_unref(message);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Waits at least 1 ms: rounding down can leave 0, which would spin without waiting, and a
        // negative timeout could block without end.
        if (!dbus_connection_read_write(connection_, static_cast<int>(std::max<long long>(1, left.count()))))
            break;
    }
    dbus_bus_remove_match(connection_, rule.c_str(), nullptr);
    throw ActionError("The desktop’s remote desktop portal did not answer " + method + ".", kNoPortal);
}

void PortalBus::notify(const std::string &method, const std::string &session, int32_t value, uint32_t state)
{
    DBusMessage *message = call(method, session, {});
    const dbus_int32_t i = value;
    const dbus_uint32_t u = state;
    // These follow the session path and the empty options that call has already written, giving
    // the signature oa{sv}iu.
    dbus_message_append_args(message, DBUS_TYPE_INT32, &i, DBUS_TYPE_UINT32, &u, DBUS_TYPE_INVALID);
    dbus_message_unref(send(message));
}

void PortalBus::close_session(const std::string &session)
{
    DBusMessage *message
        = dbus_message_new_method_call(kService, session.c_str(), "org.freedesktop.portal.Session", "Close");
    try {
        dbus_message_unref(send(message));
    } catch (const ActionError &error) {
        // The failure is printed and not thrown, so a caller can go on with its own clean-up.
        std::fprintf(stderr, "[keys] %s\n", error.what());
    }
}
