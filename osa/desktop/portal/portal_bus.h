#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

struct DBusConnection;
struct DBusMessage;

// The desktop portal's side of the session bus: calls that take an options dictionary and
// answer later with a Response signal on a request object, as the portal's interfaces do.
class PortalBus {
public:
    using Value = std::variant<std::string, uint32_t, bool>;
    using Options = std::map<std::string, Value>;
    struct Response {
        uint32_t code = 2; // 0 granted, 1 declined by the user, 2 refused otherwise
        std::map<std::string, std::string> results; // the text results
    };

    // Throws ActionError when there is no session bus.
    PortalBus();
    ~PortalBus();
    PortalBus(const PortalBus &) = delete;
    PortalBus &operator=(const PortalBus &) = delete;

    // True when a portal answers on this bus.
    bool has_portal();
    // Calls a RemoteDesktop method whose first argument is the session (empty: none) and
    // waits up to `timeout_ms` for its Response.
    Response request(const std::string &method, const std::string &session, Options options, int timeout_ms);
    // Calls a method that answers at once: the session, an empty options dictionary, then a
    // signed and an unsigned number (the Notify… methods).
    void notify(const std::string &method, const std::string &session, int32_t value, uint32_t state);
    // Ends the session; a failure is only printed, as there is nothing left to do.
    void close_session(const std::string &session);
    // The connection, for a loop that waits on it between calls; `dispatch` reads and drops
    // what arrived (no call is waiting then) and is false once the bus is gone.
    int fd() const;
    bool dispatch();

private:
    DBusMessage *call(const std::string &method, const std::string &session, const Options &options);
    DBusMessage *send(DBusMessage *message);

    DBusConnection *connection_ = nullptr;
    int next_token_ = 0;
};
