#include "dbus_session.h"

#include "action_error.h"
#include "utf8.h"

#include <cstdlib>
#include <dlfcn.h>
#include <sys/stat.h>

namespace {

constexpr int kServiceError = -2700;

// libdbus's public ABI, declared here so building needs no D-Bus headers.
struct Error {
    const char *name;
    const char *message;
    unsigned int dummy;
    void *padding;
};
struct Iter {
    void *storage[16];
};
using Bool = std::uint32_t;
constexpr int kTypeString = 's';
constexpr int kTypeUint32 = 'u';
constexpr int kTypeInt32 = 'i';
constexpr int kTypeBoolean = 'b';
constexpr int kTypeDouble = 'd';
constexpr int kTypeArray = 'a';
constexpr int kTypeVariant = 'v';
constexpr int kTypeObjectPath = 'o';
constexpr int kTypeInt64 = 'x';
constexpr int kTypeUint64 = 't';
constexpr int kTypeDictEntry = 'e';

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
    std::u32string chars = utf8_decode(text);
    std::u32string kept;
    for (char32_t c : chars)
        if (c != 0)
            kept.push_back(c);
    return utf8_encode(kept);
}

} // namespace

struct DBusSession::Library {
    void (*error_init)(Error *);
    void (*error_free)(Error *);
    DBusConnection *(*open_private)(const char *, Error *);
    Bool (*bus_register)(DBusConnection *, Error *);
    void (*set_exit_on_disconnect)(DBusConnection *, Bool);
    void (*connection_close)(DBusConnection *);
    void (*connection_unref)(DBusConnection *);
    DBusMessage *(*new_method_call)(const char *, const char *, const char *, const char *);
    void (*message_unref)(DBusMessage *);
    DBusMessage *(*send_with_reply_and_block)(DBusConnection *, DBusMessage *, int, Error *);
    void (*iter_init_append)(DBusMessage *, Iter *);
    Bool (*iter_append_basic)(Iter *, int, const void *);
    Bool (*iter_open_container)(Iter *, int, const char *, Iter *);
    Bool (*iter_close_container)(Iter *, Iter *);
    Bool (*iter_init)(DBusMessage *, Iter *);
    int (*iter_get_arg_type)(Iter *);
    void (*iter_get_basic)(Iter *, void *);
    void (*iter_recurse)(Iter *, Iter *);
    Bool (*iter_next)(Iter *);

    static const Library *load()
    {
        static const Library *loaded = nullptr;
        if (loaded)
            return loaded;
        void *h = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL);
        if (!h)
            throw ActionError("D-Bus is unavailable: libdbus-1.so.3 could not be loaded.", kServiceError);
        static Library lib;
        lib.error_init = symbol<decltype(lib.error_init)>(h, "dbus_error_init");
        lib.error_free = symbol<decltype(lib.error_free)>(h, "dbus_error_free");
        lib.open_private = symbol<decltype(lib.open_private)>(h, "dbus_connection_open_private");
        lib.bus_register = symbol<decltype(lib.bus_register)>(h, "dbus_bus_register");
        lib.set_exit_on_disconnect =
            symbol<decltype(lib.set_exit_on_disconnect)>(h, "dbus_connection_set_exit_on_disconnect");
        lib.connection_close = symbol<decltype(lib.connection_close)>(h, "dbus_connection_close");
        lib.connection_unref = symbol<decltype(lib.connection_unref)>(h, "dbus_connection_unref");
        lib.new_method_call = symbol<decltype(lib.new_method_call)>(h, "dbus_message_new_method_call");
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

DBusSession::~DBusSession()
{
    if (connection_) {
        lib_->connection_close(connection_);
        lib_->connection_unref(connection_);
    }
}

void DBusSession::connect()
{
    if (connection_)
        return;
    // The address is read here on every connection (libdbus would cache it), and without one
    // only the desktop's usual socket is tried: libdbus must never launch a bus of its own.
    std::string address;
    if (const char *env = std::getenv("DBUS_SESSION_BUS_ADDRESS"); env && *env) {
        address = env;
    } else {
        const char *runtime = std::getenv("XDG_RUNTIME_DIR");
        struct stat st {};
        const std::string socket = runtime ? std::string(runtime) + "/bus" : std::string();
        if (socket.empty() || stat(socket.c_str(), &st) != 0)
            throw ActionError("No D-Bus session bus is running.", kServiceError);
        address = "unix:path=" + socket;
    }
    lib_ = Library::load();
    Error error;
    lib_->error_init(&error);
    DBusConnection *connection = lib_->open_private(address.c_str(), &error);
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
    lib_->set_exit_on_disconnect(connection, 0);
    connection_ = connection;
}

DBusMessage *DBusSession::new_call(const std::string &service, const std::string &path,
                                   const std::string &interface, const std::string &method)
{
    connect();
    DBusMessage *message = lib_->new_method_call(service.c_str(), path.c_str(), interface.c_str(), method.c_str());
    if (!message)
        throw ActionError("Can’t call " + method + " on " + service + ".", kServiceError);
    return message;
}

DBusMessage *DBusSession::send(DBusMessage *message, const std::string &what)
{
    Error error;
    lib_->error_init(&error);
    DBusMessage *reply = lib_->send_with_reply_and_block(connection_, message, kTimeoutMs, &error);
    lib_->message_unref(message);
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
    Iter args;
    lib_->iter_init_append(message, &args);
    const std::string clean_name = clean(name);
    const char *value = clean_name.c_str();
    lib_->iter_append_basic(&args, kTypeString, &value);
    DBusMessage *reply = send(message, "Asking the bus for " + name);
    Iter it;
    Bool owned = 0;
    if (lib_->iter_init(reply, &it) && lib_->iter_get_arg_type(&it) == kTypeBoolean)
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
    Iter it;
    Iter items;
    if (lib_->iter_init(reply, &it) && lib_->iter_get_arg_type(&it) == kTypeArray) {
        lib_->iter_recurse(&it, &items);
        while (lib_->iter_get_arg_type(&items) == kTypeString) {
            const char *name = nullptr;
            lib_->iter_get_basic(&items, &name);
            names.emplace_back(name ? name : "");
            lib_->iter_next(&items);
        }
    }
    release(reply);
    return names;
}

void DBusSession::call(const std::string &service, const std::string &path, const std::string &interface,
                       const std::string &method)
{
    release(send(new_call(service, path, interface, method), method));
}

DBusMessage *DBusSession::read_property(const std::string &service, const std::string &path,
                                        const std::string &interface, const std::string &property)
{
    DBusMessage *message = new_call(service, path, "org.freedesktop.DBus.Properties", "Get");
    Iter args;
    lib_->iter_init_append(message, &args);
    const char *iface = interface.c_str();
    const char *name = property.c_str();
    lib_->iter_append_basic(&args, kTypeString, &iface);
    lib_->iter_append_basic(&args, kTypeString, &name);
    return send(message, "Reading " + property);
}

DBusMessage *DBusSession::get_property(const std::string &service, const std::string &path,
                                       const std::string &interface, const std::string &property, int type,
                                       void *value)
{
    DBusMessage *reply = read_property(service, path, interface, property);
    Iter it;
    Iter variant;
    if (lib_->iter_init(reply, &it) && lib_->iter_get_arg_type(&it) == kTypeVariant) {
        lib_->iter_recurse(&it, &variant);
        if (lib_->iter_get_arg_type(&variant) == type) {
            lib_->iter_get_basic(&variant, value);
            return reply;
        }
    }
    release(reply);
    return nullptr;
}

double DBusSession::get_double(const std::string &service, const std::string &path, const std::string &interface,
                               const std::string &property)
{
    double value = 0;
    DBusMessage *reply = get_property(service, path, interface, property, kTypeDouble, &value);
    if (!reply)
        throw ActionError("Reading " + property + " gave no number.", kServiceError);
    release(reply);
    return value;
}

std::string DBusSession::get_string(const std::string &service, const std::string &path,
                                    const std::string &interface, const std::string &property)
{
    const char *value = nullptr;
    DBusMessage *reply = get_property(service, path, interface, property, kTypeString, &value);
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
    Iter args;
    Iter variant;
    lib_->iter_init_append(message, &args);
    const char *iface = interface.c_str();
    const char *name = property.c_str();
    lib_->iter_append_basic(&args, kTypeString, &iface);
    lib_->iter_append_basic(&args, kTypeString, &name);
    lib_->iter_open_container(&args, kTypeVariant, "d", &variant);
    lib_->iter_append_basic(&variant, kTypeDouble, &value);
    lib_->iter_close_container(&args, &variant);
    release(send(message, "Setting " + property));
}

long long DBusSession::get_int64(const std::string &service, const std::string &path, const std::string &interface,
                                 const std::string &property)
{
    std::int64_t value = 0;
    DBusMessage *reply = get_property(service, path, interface, property, kTypeInt64, &value);
    if (!reply)
        throw ActionError("Reading " + property + " gave no number.", kServiceError);
    release(reply);
    return value;
}

std::string DBusSession::basic_text(void *iter) const
{
    Iter *it = static_cast<Iter *>(iter);
    const int type = lib_->iter_get_arg_type(it);
    if (type == kTypeString || type == kTypeObjectPath) {
        const char *text = nullptr;
        lib_->iter_get_basic(it, &text);
        return text ? text : "";
    }
    if (type == kTypeInt64 || type == kTypeUint64) {
        std::int64_t n = 0;
        lib_->iter_get_basic(it, &n);
        return std::to_string(n);
    }
    if (type == kTypeInt32 || type == kTypeUint32) {
        std::int32_t n = 0;
        lib_->iter_get_basic(it, &n);
        return std::to_string(type == kTypeInt32 ? n : static_cast<std::int64_t>(static_cast<std::uint32_t>(n)));
    }
    if (type == kTypeArray) {
        // Lists of names (xesam:artist) are joined as a Mac player shows them.
        std::string joined;
        Iter items;
        lib_->iter_recurse(it, &items);
        while (lib_->iter_get_arg_type(&items) == kTypeString) {
            const std::string item = basic_text(&items);
            joined += (joined.empty() ? "" : ", ") + item;
            lib_->iter_next(&items);
        }
        return joined;
    }
    return "";
}

std::map<std::string, std::string> DBusSession::get_text_map(const std::string &service, const std::string &path,
                                                             const std::string &interface,
                                                             const std::string &property)
{
    DBusMessage *reply = read_property(service, path, interface, property);
    std::map<std::string, std::string> out;
    Iter it;
    Iter variant;
    Iter entries;
    if (lib_->iter_init(reply, &it) && lib_->iter_get_arg_type(&it) == kTypeVariant) {
        lib_->iter_recurse(&it, &variant);
        if (lib_->iter_get_arg_type(&variant) == kTypeArray) {
            lib_->iter_recurse(&variant, &entries);
            while (lib_->iter_get_arg_type(&entries) == kTypeDictEntry) {
                Iter entry;
                Iter value;
                lib_->iter_recurse(&entries, &entry);
                const std::string key = basic_text(&entry);
                if (lib_->iter_next(&entry) && lib_->iter_get_arg_type(&entry) == kTypeVariant) {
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

void DBusSession::call(const std::string &service, const std::string &path, const std::string &interface,
                       const std::string &method, const std::string &object, long long number)
{
    DBusMessage *message = new_call(service, path, interface, method);
    Iter args;
    lib_->iter_init_append(message, &args);
    const char *object_path = object.c_str();
    const std::int64_t value = number;
    lib_->iter_append_basic(&args, kTypeObjectPath, &object_path);
    lib_->iter_append_basic(&args, kTypeInt64, &value);
    release(send(message, method));
}

void DBusSession::notify(const std::string &app, const std::string &summary, const std::string &body)
{
    DBusMessage *message = new_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                    "org.freedesktop.Notifications", "Notify");
    Iter args;
    Iter actions;
    Iter hints;
    lib_->iter_init_append(message, &args);
    const std::string clean_app = clean(app);
    const std::string clean_summary = clean(summary);
    const std::string clean_body = clean(body);
    const char *app_name = clean_app.c_str();
    const char *icon = "";
    const char *summary_text = clean_summary.c_str();
    const char *body_text = clean_body.c_str();
    const std::uint32_t replaces = 0;
    const std::int32_t expire = -1;
    lib_->iter_append_basic(&args, kTypeString, &app_name);
    lib_->iter_append_basic(&args, kTypeUint32, &replaces);
    lib_->iter_append_basic(&args, kTypeString, &icon);
    lib_->iter_append_basic(&args, kTypeString, &summary_text);
    lib_->iter_append_basic(&args, kTypeString, &body_text);
    lib_->iter_open_container(&args, kTypeArray, "s", &actions);
    lib_->iter_close_container(&args, &actions);
    lib_->iter_open_container(&args, kTypeArray, "{sv}", &hints);
    lib_->iter_close_container(&args, &hints);
    lib_->iter_append_basic(&args, kTypeInt32, &expire);
    release(send(message, "Showing the notification"));
}
