/*
 * Makes blocking method calls and property reads on the D-Bus session bus through libdbus, loaded
 * at run time. A request starts in new_call, which connects when needed and thereby sets lib_, so
 * it comes before other use of the library. Arguments are then appended and the message goes to
 * send, which frees it, reconnects once if the bus has gone, and gives back a reply that must go
 * to release. Text read from a reply points into it and is copied before the release. Failures on
 * the request path throw ActionError.
 */
#include "dbus_session.h"

#include "action_error.h"
#include "session_bus_address.h"
#include "utf8.h"

#include <dbus/dbus.h>

#include <algorithm>

#include <dlfcn.h>

namespace {

constexpr int kServiceError = -2700;

// Looks up one function and casts it to its type from the libdbus headers. A missing name throws
// while loading instead of leaving a null pointer to be called later.
template <typename F>
F symbol(void *handle, const char *name)
{
    void *s = dlsym(handle, name);
    if (!s)
        throw ActionError(std::string("D-Bus is unavailable: ") + name + " is missing from libdbus.", kServiceError);
    return reinterpret_cast<F>(s);
}

// D-Bus strings must be valid UTF-8 without NUL characters.
std::string clean(const std::string &text)
{
    // Plain ASCII, the usual text, is valid as it is.
    if (std::all_of(text.begin(), text.end(), [](char c) {
            // char may be signed: byte 0xC3 would then be -61 and pass the < 0x80 test. As
            // unsigned char it is 195 and goes on to the decoding below.
            const auto byte = static_cast<unsigned char>(c);
            return byte != 0 && byte < 0x80;
        }))
        return text;
    // Text with a NUL or a non-ASCII byte gets here. An "a", a NUL and a "b" become "ab"; with the
    // NUL kept, c_str() in the callers would end the text after "a".
    std::u32string chars = utf8_decode(text);
    std::u32string kept;
    for (char32_t c : chars)
        if (c != 0)
            kept.push_back(c);
    return utf8_encode(kept);
}

} // namespace

// libdbus is loaded on first use; its calls keep the types of its own headers.
struct DBusSession::Library {
    // decltype only names the type, so nothing here has to be linked against libdbus, and a call
    // with wrong arguments fails to compile.
    decltype(&dbus_error_init) error_init;
    decltype(&dbus_error_free) error_free;
    decltype(&dbus_error_has_name) error_has_name;
    decltype(&dbus_connection_open_private) open_private;
    decltype(&dbus_bus_register) bus_register;
    decltype(&dbus_connection_set_exit_on_disconnect) set_exit_on_disconnect;
    decltype(&dbus_connection_get_is_connected) is_connected;
    decltype(&dbus_connection_close) connection_close;
    decltype(&dbus_connection_unref) connection_unref;
    decltype(&dbus_message_new_method_call) new_method_call;
    decltype(&dbus_message_copy) message_copy;
    decltype(&dbus_message_set_auto_start) set_auto_start;
    decltype(&dbus_message_unref) message_unref;
    decltype(&dbus_connection_send_with_reply_and_block) send_with_reply_and_block;
    decltype(&dbus_message_iter_init_append) iter_init_append;
    decltype(&dbus_message_iter_append_basic) iter_append_basic;
    decltype(&dbus_message_iter_open_container) iter_open_container;
    decltype(&dbus_message_iter_close_container) iter_close_container;
    decltype(&dbus_message_iter_init) iter_init;
    decltype(&dbus_message_iter_get_arg_type) iter_get_arg_type;
    decltype(&dbus_message_iter_get_basic) iter_get_basic;
    decltype(&dbus_message_iter_recurse) iter_recurse;
    decltype(&dbus_message_iter_next) iter_next;

    static const Library *load()
    {
        // Set only after every symbol is found. When one is missing, the throw leaves this null,
        // and the next call starts over instead of handing out a half-filled table.
        static const Library *loaded = nullptr;
        if (loaded)
            return loaded;
        void *h = dlopen("libdbus-1.so.3", RTLD_LAZY | RTLD_LOCAL);
        if (!h)
            throw ActionError("D-Bus is unavailable: libdbus-1.so.3 could not be loaded.", kServiceError);
        static Library lib;
        lib.error_init = symbol<decltype(lib.error_init)>(h, "dbus_error_init");
        lib.error_free = symbol<decltype(lib.error_free)>(h, "dbus_error_free");
        lib.error_has_name = symbol<decltype(lib.error_has_name)>(h, "dbus_error_has_name");
        lib.open_private = symbol<decltype(lib.open_private)>(h, "dbus_connection_open_private");
        lib.bus_register = symbol<decltype(lib.bus_register)>(h, "dbus_bus_register");
        lib.set_exit_on_disconnect =
            symbol<decltype(lib.set_exit_on_disconnect)>(h, "dbus_connection_set_exit_on_disconnect");
        lib.is_connected = symbol<decltype(lib.is_connected)>(h, "dbus_connection_get_is_connected");
        lib.connection_close = symbol<decltype(lib.connection_close)>(h, "dbus_connection_close");
        lib.connection_unref = symbol<decltype(lib.connection_unref)>(h, "dbus_connection_unref");
        lib.new_method_call = symbol<decltype(lib.new_method_call)>(h, "dbus_message_new_method_call");
        lib.message_copy = symbol<decltype(lib.message_copy)>(h, "dbus_message_copy");
        lib.set_auto_start = symbol<decltype(lib.set_auto_start)>(h, "dbus_message_set_auto_start");
        lib.message_unref = symbol<decltype(lib.message_unref)>(h, "dbus_message_unref");
        lib.send_with_reply_and_block =
            symbol<decltype(lib.send_with_reply_and_block)>(h, "dbus_connection_send_with_reply_and_block");
        lib.iter_init_append = symbol<decltype(lib.iter_init_append)>(h, "dbus_message_iter_init_append");
        lib.iter_append_basic = symbol<decltype(lib.iter_append_basic)>(h, "dbus_message_iter_append_basic");
        lib.iter_open_container = symbol<decltype(lib.iter_open_container)>(h, "dbus_message_iter_open_container");
        lib.iter_close_container =
            symbol<decltype(lib.iter_close_container)>(h, "dbus_message_iter_close_container");
        lib.iter_init = symbol<decltype(lib.iter_init)>(h, "dbus_message_iter_init");
        lib.iter_get_arg_type = symbol<decltype(lib.iter_get_arg_type)>(h, "dbus_message_iter_get_arg_type");
        lib.iter_get_basic = symbol<decltype(lib.iter_get_basic)>(h, "dbus_message_iter_get_basic");
        lib.iter_recurse = symbol<decltype(lib.iter_recurse)>(h, "dbus_message_iter_recurse");
        lib.iter_next = symbol<decltype(lib.iter_next)>(h, "dbus_message_iter_next");
        loaded = &lib;
        return loaded;
    }
};

DBusSession::DBusSession() = default;

DBusSession::~DBusSession() { drop(); }

void DBusSession::drop()
{
    // Without a connection lib_ may still be null, as in a session destroyed before its first
    // call.
    if (!connection_)
        return;
    // A private connection must be closed before its last reference goes; unref alone does not
    // close it.
    lib_->connection_close(connection_);
    lib_->connection_unref(connection_);
    connection_ = nullptr;
}

// Turns the exception for a missing library or symbol into false; no connection is made.
bool DBusSession::load()
{
    try {
        return Library::load() != nullptr;
    } catch (const ActionError &) {
        return false;
    }
}

bool DBusSession::open()
{
    try {
        connect();
        return true;
    } catch (const ActionError &) {
        return false;
    }
}

void DBusSession::connect()
{
    // A connection opened long before (by a warm spare) may have lost its bus since: nothing is
    // read to find out, which would delay the action; a send that finds the bus gone opens a
    // new connection and sends once more (see send).
    if (connection_ && lib_->is_connected(connection_))
        return;
    // Closes a dead connection and leaves connection_ null if a step below throws, so the next
    // call starts afresh.
    drop();
    const std::string address = SessionBusAddress::find();
    if (address.empty())
        throw ActionError("No D-Bus session bus is running.", kServiceError);
    lib_ = Library::load();
    DBusError error;
    lib_->error_init(&error);
    DBusConnection *connection = lib_->open_private(address.c_str(), &error);
    // Opening a private connection does not register it, and the bus takes no other call before
    // that. On failure the connection is given up here, while error keeps the reason for the
    // message below.
    if (connection && !lib_->bus_register(connection, &error)) {
        lib_->connection_close(connection);
        lib_->connection_unref(connection);
        connection = nullptr;
    }
    if (!connection) {
        const std::string message = error.message ? error.message : "unknown failure";
        lib_->error_free(&error);
        throw ActionError("Can’t reach the D-Bus session bus: " + message, kServiceError);
    }
    // With this flag on, libdbus ends the whole process when the bus goes away. With it off, the
    // loss shows up as a failed send, which can reconnect.
    lib_->set_exit_on_disconnect(connection, 0);
    connection_ = connection;
}

// Connects first, so lib_ and connection_ are set for the caller, who owns the message until it is
// passed to send.
DBusMessage *DBusSession::new_call(const std::string &service, const std::string &path,
                                   const std::string &interface, const std::string &method)
{
    connect();
    DBusMessage *message = lib_->new_method_call(service.c_str(), path.c_str(), interface.c_str(), method.c_str());
    if (!message)
        throw ActionError("Can’t call " + method + " on " + service + ".", kServiceError);
    return message;
}

// Takes over message and frees it on every path, also when it throws. The reply belongs to the
// caller. Null comes back only when unowned was given and the service has no owner; other failures
// throw.
DBusMessage *DBusSession::send(DBusMessage *message, const std::string &what, bool *unowned)
{
    DBusError error;
    lib_->error_init(&error);
    DBusMessage *reply = lib_->send_with_reply_and_block(connection_, message, kTimeoutMs, &error);
    // The bus went away since the connection was opened (a spare's, long before): one new
    // connection, one more try. libdbus does not always name that failure "disconnected", so
    // the connection itself is asked.
    if (!reply && !lib_->is_connected(connection_)) {
        lib_->error_free(&error);
        // A sent message is locked and carries its serial number. The copy has neither, so it can
        // go out as new on the other connection.
        DBusMessage *again = lib_->message_copy(message);
        lib_->message_unref(message);
        message = again;
        // open finds the old connection dead, drops it and connects anew. It gives false rather
        // than throwing, so the copy can be freed first.
        if (!open()) {
            lib_->message_unref(message);
            throw ActionError(what + " failed: the D-Bus session bus went away.", kServiceError);
        }
        reply = lib_->send_with_reply_and_block(connection_, message, kTimeoutMs, &error);
    }
    lib_->message_unref(message);
    // Both errors mean that nobody holds the service name. Only a caller that passed unowned gets
    // this as an answer; for others it is thrown below like any failure.
    if (!reply && unowned
        && (lib_->error_has_name(&error, DBUS_ERROR_SERVICE_UNKNOWN)
            || lib_->error_has_name(&error, DBUS_ERROR_NAME_HAS_NO_OWNER))) {
        lib_->error_free(&error);
        *unowned = true;
        return nullptr;
    }
    if (!reply) {
        const std::string detail = error.message ? error.message : "no reply";
        lib_->error_free(&error);
        throw ActionError(what + " failed: " + detail, kServiceError);
    }
    return reply;
}

void DBusSession::release(DBusMessage *message) { lib_->message_unref(message); }

bool DBusSession::name_has_owner(const std::string &name)
{
    DBusMessage *message = new_call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                    "NameHasOwner");
    DBusMessageIter args;
    lib_->iter_init_append(message, &args);
    const std::string clean_name = clean(name);
    const char *value = clean_name.c_str();
    lib_->iter_append_basic(&args, DBUS_TYPE_STRING, &value);
    DBusMessage *reply = send(message, "Asking the bus for " + name);
    DBusMessageIter it;
    // dbus_bool_t is 32 bits wide and iter_get_basic writes all of them, so a plain bool would be
    // overrun. It stays 0, meaning no owner, when the reply holds no boolean.
    dbus_bool_t owned = 0;
    if (lib_->iter_init(reply, &it) && lib_->iter_get_arg_type(&it) == DBUS_TYPE_BOOLEAN)
        lib_->iter_get_basic(&it, &owned);
    release(reply);
    return owned != 0;
}

std::vector<std::string> DBusSession::list_names()
{
    DBusMessage *reply = send(new_call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                       "ListNames"),
                              "Listing the bus names");
    std::vector<std::string> names;
    DBusMessageIter it;
    DBusMessageIter items;
    // A reply of another shape gives an empty list, not an error. Past the last item, or in an
    // empty array, the type is no longer a string, which ends the loop.
    if (lib_->iter_init(reply, &it) && lib_->iter_get_arg_type(&it) == DBUS_TYPE_ARRAY) {
        lib_->iter_recurse(&it, &items);
        while (lib_->iter_get_arg_type(&items) == DBUS_TYPE_STRING) {
            const char *name = nullptr;
            lib_->iter_get_basic(&items, &name);
            names.emplace_back(name ? name : "");
            lib_->iter_next(&items);
        }
    }
    release(reply);
    return names;
}

// Waits for the reply even though its content is dropped, so that an error from the service is
// thrown.
void DBusSession::call(const std::string &service, const std::string &path, const std::string &interface,
                       const std::string &method)
{
    release(send(new_call(service, path, interface, method), method));
}

bool DBusSession::call_if_owned(const std::string &service, const std::string &path, const std::string &interface,
                                const std::string &method)
{
    DBusMessage *message = new_call(service, path, interface, method);
    // Without this the bus could start an activatable service just to answer the call, and the
    // call would not report it as unowned.
    lib_->set_auto_start(message, false);
    bool unowned = false;
    DBusMessage *reply = send(message, method, &unowned);
    if (unowned)
        return false;
    release(reply);
    return true;
}

// Gives the whole reply, which normally holds a variant around the property; the caller unpacks
// and releases it.
DBusMessage *DBusSession::read_property(const std::string &service, const std::string &path,
                                        const std::string &interface, const std::string &property)
{
    DBusMessage *message = new_call(service, path, "org.freedesktop.DBus.Properties", "Get");
    DBusMessageIter args;
    lib_->iter_init_append(message, &args);
    const char *iface = interface.c_str();
    const char *name = property.c_str();
    lib_->iter_append_basic(&args, DBUS_TYPE_STRING, &iface);
    lib_->iter_append_basic(&args, DBUS_TYPE_STRING, &name);
    return send(message, "Reading " + property);
}

// Writes the value and gives back the reply still held, since a string written to value points
// into it; the caller releases it after copying. The type must match exactly: an INT32 property
// asked for as INT64 gives null, with the reply already released and value untouched. value must
// point to a variable of that type's size.
DBusMessage *DBusSession::get_property(const std::string &service, const std::string &path,
                                       const std::string &interface, const std::string &property, int type,
                                       void *value)
{
    DBusMessage *reply = read_property(service, path, interface, property);
    DBusMessageIter it;
    DBusMessageIter variant;
    if (lib_->iter_init(reply, &it) && lib_->iter_get_arg_type(&it) == DBUS_TYPE_VARIANT) {
        lib_->iter_recurse(&it, &variant);
        if (lib_->iter_get_arg_type(&variant) == type) {
            lib_->iter_get_basic(&variant, value);
            return reply;
        }
    }
    release(reply);
    return nullptr;
}

// Accepts only a D-Bus double; a property sent as an integer throws rather than being converted.
double DBusSession::get_double(const std::string &service, const std::string &path, const std::string &interface,
                               const std::string &property)
{
    double value = 0;
    DBusMessage *reply = get_property(service, path, interface, property, DBUS_TYPE_DOUBLE, &value);
    if (!reply)
        throw ActionError("Reading " + property + " gave no number.", kServiceError);
    release(reply);
    return value;
}

std::string DBusSession::get_string(const std::string &service, const std::string &path,
                                    const std::string &interface, const std::string &property)
{
    const char *value = nullptr;
    DBusMessage *reply = get_property(service, path, interface, property, DBUS_TYPE_STRING, &value);
    if (!reply)
        throw ActionError("Reading " + property + " gave no text.", kServiceError);
    const std::string text = value ? value : "";
    release(reply);
    return text;
}

void DBusSession::set_double(const std::string &service, const std::string &path, const std::string &interface,
                             const std::string &property, double value)
{
    DBusMessage *message = new_call(service, path, "org.freedesktop.DBus.Properties", "Set");
    DBusMessageIter args;
    DBusMessageIter variant;
    lib_->iter_init_append(message, &args);
    const char *iface = interface.c_str();
    const char *name = property.c_str();
    lib_->iter_append_basic(&args, DBUS_TYPE_STRING, &iface);
    lib_->iter_append_basic(&args, DBUS_TYPE_STRING, &name);
    // Set takes the value inside a variant. The "d" signature must match the double appended, and
    // args must not be appended to until the container is closed.
    lib_->iter_open_container(&args, DBUS_TYPE_VARIANT, "d", &variant);
    lib_->iter_append_basic(&variant, DBUS_TYPE_DOUBLE, &value);
    lib_->iter_close_container(&args, &variant);
    release(send(message, "Setting " + property));
}

// Takes a signed 64-bit property only; an unsigned or 32-bit one throws.
long long DBusSession::get_int64(const std::string &service, const std::string &path, const std::string &interface,
                                 const std::string &property)
{
    std::int64_t value = 0;
    DBusMessage *reply = get_property(service, path, interface, property, DBUS_TYPE_INT64, &value);
    if (!reply)
        throw ActionError("Reading " + property + " gave no number.", kServiceError);
    release(reply);
    return value;
}

// Turns the value under the iterator into text without moving it, so callers advance it
// themselves. Types not handled here, such as doubles and booleans, give empty text.
std::string DBusSession::basic_text(DBusMessageIter *it) const
{
    const int type = lib_->iter_get_arg_type(it);
    if (type == DBUS_TYPE_STRING || type == DBUS_TYPE_OBJECT_PATH) {
        const char *text = nullptr;
        lib_->iter_get_basic(it, &text);
        return text ? text : "";
    }
    if (type == DBUS_TYPE_INT64 || type == DBUS_TYPE_UINT64) {
        // iter_get_basic writes as many bytes as the type has, eight here and four below, so the
        // variable must have that width.
        std::int64_t n = 0;
        lib_->iter_get_basic(it, &n);
        return std::to_string(n);
    }
    if (type == DBUS_TYPE_INT32 || type == DBUS_TYPE_UINT32) {
        std::int32_t n = 0;
        lib_->iter_get_basic(it, &n);
        // The same 32 bits read differently by type: 0xFFFFFFFF is -1 as INT32 and 4294967295 as
        // UINT32. Widening to 64 bits keeps the second from turning negative.
        return std::to_string(type == DBUS_TYPE_INT32 ? n : static_cast<std::int64_t>(static_cast<std::uint32_t>(n)));
    }
    if (type == DBUS_TYPE_ARRAY) {
        // Lists of names (xesam:artist) are joined as a Mac player shows them.
        std::string joined;
        // The items "A" and "B" give "A, B". The loop ends at the first item that is not a string,
        // so a list of another type gives empty text.
        DBusMessageIter items;
        lib_->iter_recurse(it, &items);
        while (lib_->iter_get_arg_type(&items) == DBUS_TYPE_STRING) {
            const std::string item = basic_text(&items);
            joined += (joined.empty() ? "" : ", ") + item;
            lib_->iter_next(&items);
        }
        return joined;
    }
    return "";
}

// Flattens a property that maps names to variants into text. A property of another shape gives an
// empty map, but a failed read throws. A key whose value has no text form stays, with empty text.
std::map<std::string, std::string> DBusSession::get_text_map(const std::string &service, const std::string &path,
                                                             const std::string &interface,
                                                             const std::string &property)
{
    DBusMessage *reply = read_property(service, path, interface, property);
    std::map<std::string, std::string> out;
    DBusMessageIter it;
    DBusMessageIter variant;
    DBusMessageIter entries;
    if (lib_->iter_init(reply, &it) && lib_->iter_get_arg_type(&it) == DBUS_TYPE_VARIANT) {
        lib_->iter_recurse(&it, &variant);
        if (lib_->iter_get_arg_type(&variant) == DBUS_TYPE_ARRAY) {
            lib_->iter_recurse(&variant, &entries);
            while (lib_->iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY) {
                DBusMessageIter entry;
                DBusMessageIter value;
                lib_->iter_recurse(&entries, &entry);
                const std::string key = basic_text(&entry);
                // basic_text left the iterator on the key; iter_next moves it to the value. A
                // repeated key keeps its last value.
                if (lib_->iter_next(&entry) && lib_->iter_get_arg_type(&entry) == DBUS_TYPE_VARIANT) {
                    lib_->iter_recurse(&entry, &value);
                    out[key] = basic_text(&value);
                }
                lib_->iter_next(&entries);
            }
        }
    }
    release(reply);
    return out;
}

// Appends an object path and then a 64-bit integer, so it fits methods that take (ox). object must
// be a valid path, as libdbus takes no other text for that type.
void DBusSession::call(const std::string &service, const std::string &path, const std::string &interface,
                       const std::string &method, const std::string &object, long long number)
{
    DBusMessage *message = new_call(service, path, interface, method);
    DBusMessageIter args;
    lib_->iter_init_append(message, &args);
    const char *object_path = object.c_str();
    const std::int64_t value = number;
    lib_->iter_append_basic(&args, DBUS_TYPE_OBJECT_PATH, &object_path);
    lib_->iter_append_basic(&args, DBUS_TYPE_INT64, &value);
    release(send(message, method));
}

// Appends the eight arguments in the order the desktop notification standard sets, with the
// signature susssasa{sv}i. The texts are cleaned first, since D-Bus refuses strings that are not
// valid UTF-8. The id in the reply is dropped, so the notification cannot be replaced or closed
// later from here.
void DBusSession::notify(const std::string &app, const std::string &summary, const std::string &body)
{
    DBusMessage *message = new_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                    "org.freedesktop.Notifications", "Notify");
    DBusMessageIter args;
    DBusMessageIter actions;
    DBusMessageIter hints;
    lib_->iter_init_append(message, &args);
    const std::string clean_app = clean(app);
    const std::string clean_summary = clean(summary);
    const std::string clean_body = clean(body);
    const char *app_name = clean_app.c_str();
    const char *icon = "";
    const char *summary_text = clean_summary.c_str();
    const char *body_text = clean_body.c_str();
    // 0 asks for a new notification instead of replacing an earlier one.
    const std::uint32_t replaces = 0;
    // -1 leaves the display time to the notification server.
    const std::int32_t expire = -1;
    lib_->iter_append_basic(&args, DBUS_TYPE_STRING, &app_name);
    lib_->iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces);
    lib_->iter_append_basic(&args, DBUS_TYPE_STRING, &icon);
    lib_->iter_append_basic(&args, DBUS_TYPE_STRING, &summary_text);
    lib_->iter_append_basic(&args, DBUS_TYPE_STRING, &body_text);
    // No actions or hints are given, but the empty arrays must still be there, with their element
    // types, to complete the signature.
    lib_->iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions);
    lib_->iter_close_container(&args, &actions);
    lib_->iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints);
    lib_->iter_close_container(&args, &hints);
    lib_->iter_append_basic(&args, DBUS_TYPE_INT32, &expire);
    release(send(message, "Showing the notification"));
}
