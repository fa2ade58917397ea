#include "warm_services.h"

#include "audio/pulse_volume.h"
#include "audio/volume_control.h"
#include "dbus/dbus_session.h"
#include "key_sender.h"
#include "x11/x_keyboard.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What decides which bus, display and sound server a process reaches.
const char *const kServiceVariables[] = {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY",
                                         "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE", "XDG_CONFIG_HOME", "HOME",
                                         "PULSE_SERVER", "PULSE_COOKIE"};

std::vector<std::string> service_environment()
{
    std::vector<std::string> values;
    for (const char *name : kServiceVariables) {
        const char *value = std::getenv(name);
        values.push_back(value ? std::string(1, '=') + value : std::string());
    }
    return values;
}

struct Opened {
    std::vector<std::string> environment;
    std::unique_ptr<DBusSession> bus;
    std::unique_ptr<KeySender> keyboard;
    std::unique_ptr<VolumeControl> mixer;
};

Opened &opened()
{
    static Opened services;
    return services;
}

// The services, when they were opened for the environment the process has now; otherwise
// they are closed and forgotten.
Opened &fitting()
{
    Opened &services = opened();
    if (services.environment != service_environment())
        services = Opened{services.environment, nullptr, nullptr, nullptr};
    return services;
}

} // namespace

void WarmServices::load()
{
    DBusSession::load();
    XKeyboard::load();
    PulseVolume::load();
}

void WarmServices::open()
{
    Opened &services = opened();
    services.environment = service_environment();
    services.keyboard = KeySender::for_session();
    if (!services.keyboard->prepare())
        services.keyboard.reset();
    services.mixer = VolumeControl::for_session();
    if (!services.mixer->prepare())
        services.mixer.reset();
    // The bus last: once a spare's name shows on the bus, it is about to say it is ready.
    services.bus = std::make_unique<DBusSession>();
    if (!services.bus->open())
        services.bus.reset();
}

std::unique_ptr<DBusSession> WarmServices::take_bus() { return std::move(fitting().bus); }

std::unique_ptr<KeySender> WarmServices::take_keyboard() { return std::move(fitting().keyboard); }

std::unique_ptr<VolumeControl> WarmServices::take_mixer() { return std::move(fitting().mixer); }
