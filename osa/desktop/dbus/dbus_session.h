#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct DBusConnection;
struct DBusMessage;
struct DBusMessageIter;

// A private connection to the session bus through libdbus, loaded only when a script first
// needs the bus, so scripts without D-Bus actions never pay for it. A connection that broke
// is opened again once.
class DBusSession {
public:
    DBusSession();
    ~DBusSession();
    DBusSession(const DBusSession &) = delete;
    DBusSession &operator=(const DBusSession &) = delete;

    // Connects now (authenticated, Hello done), so that a call then only sends; false when
    // there is no bus, which the first call then reports.
    bool open();
    // Loads libdbus now; false when it is missing.
    static bool load();

    bool name_has_owner(const std::string &name);
    std::vector<std::string> list_names();
    void call(const std::string &service, const std::string &path, const std::string &interface,
              const std::string &method);
    // The same call, without having the bus start the service: false when no one owns its name.
    bool call_if_owned(const std::string &service, const std::string &path, const std::string &interface,
                       const std::string &method);
    double get_double(const std::string &service, const std::string &path, const std::string &interface,
                      const std::string &property);
    std::string get_string(const std::string &service, const std::string &path, const std::string &interface,
                           const std::string &property);
    long long get_int64(const std::string &service, const std::string &path, const std::string &interface,
                        const std::string &property);
    // A dictionary property (a{sv}) with each value as text: numbers in decimal, lists of
    // texts joined with ", ", other values empty.
    std::map<std::string, std::string> get_text_map(const std::string &service, const std::string &path,
                                                    const std::string &interface, const std::string &property);
    // A method taking an object path and a 64-bit number, such as MPRIS SetPosition.
    void call(const std::string &service, const std::string &path, const std::string &interface,
              const std::string &method, const std::string &object, long long number);
    void set_double(const std::string &service, const std::string &path, const std::string &interface,
                    const std::string &property, double value);
    void notify(const std::string &app, const std::string &summary, const std::string &body);

    static constexpr int kTimeoutMs = 3000;

private:
    struct Library;
    void connect();
    void drop();
    DBusMessage *new_call(const std::string &service, const std::string &path, const std::string &interface,
                          const std::string &method);
    // The reply to Properties.Get, still holding the value's variant.
    DBusMessage *read_property(const std::string &service, const std::string &path, const std::string &interface,
                               const std::string &property);
    // Reads a property of the given D-Bus type into value; gives the reply that owns the value
    // (released by the caller), or null when the property has another type.
    DBusMessage *get_property(const std::string &service, const std::string &path, const std::string &interface,
                              const std::string &property, int type, void *value);
    // Sends and waits; gives the reply, which the caller releases with release(). With
    // `unowned`, a name no one owns gives null and sets it instead of throwing.
    DBusMessage *send(DBusMessage *message, const std::string &what, bool *unowned = nullptr);
    void release(DBusMessage *message);
    // The value under a read iterator as text (see get_text_map).
    std::string basic_text(DBusMessageIter *it) const;

    const Library *lib_ = nullptr;
    DBusConnection *connection_ = nullptr;
};
