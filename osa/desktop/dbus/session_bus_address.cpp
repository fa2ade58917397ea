/*
 * Takes the bus address from the environment, else builds one from the socket path if that path
 * exists; empty variables count as unset.
 */
#include "session_bus_address.h"

#include <sys/stat.h>

#include <cstdlib>

std::string SessionBusAddress::find()
{
    if (const char *env = std::getenv("DBUS_SESSION_BUS_ADDRESS"); env && *env)
        return env;
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return "";
    const std::string socket = std::string(runtime) + "/bus";
    struct stat st {};
    return stat(socket.c_str(), &st) == 0 ? "unix:path=" + socket : "";
}
