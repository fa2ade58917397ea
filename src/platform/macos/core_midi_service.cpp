/*
 * Loads CoreMIDI and CoreFoundation with dlopen and calls them through function pointers looked up
 * by name. The constructor stores both library handles, then binds the source functions and
 * creates the "offline" key that offline_property passes on each call. Client creation and
 * disposal look up their functions when called. A function that cannot be reached shows up as an
 * exception from the operation that needs it.
 */
#include "platform/macos/core_midi_service.h"

#include "utils/console.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace {

const char *const COREMIDI_PATH = "/System/Library/Frameworks/CoreMIDI.framework/CoreMIDI";
const char *const CF_PATH = "/System/Library/Frameworks/CoreFoundation.framework/CoreFoundation";

} // namespace

std::shared_ptr<MidiService> platform_midi_service()
{
    // A function-local static is built once, even if several threads make the first call together.
    static const std::shared_ptr<MidiService> service = std::make_shared<CoreMidiService>();
    return service;
}

template <typename Function> Function CoreMidiService::_bind(void *library, const char *name)
{
    // A null library takes the same path as a missing symbol, so operations on an absent service
    // throw instead of calling through null.
    void *symbol = library ? dlsym(library, name) : nullptr;
    if (!symbol)
        throw std::runtime_error(std::string("function not found: ") + name);
    return reinterpret_cast<Function>(symbol);
}

CoreMidiService::CoreMidiService()
{
    void *coremidi = dlopen(COREMIDI_PATH, RTLD_NOW | RTLD_LOCAL);
    void *cf = coremidi ? dlopen(CF_PATH, RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!coremidi || !cf) {
        // Both libraries are needed, so CoreMIDI is closed again when CoreFoundation fails to
        // load, and both members stay null.
        if (coremidi)
            dlclose(coremidi);
        return;
    }
    // The handles must be stored before _set_up, which binds through them. If it throws, the
    // exception ends here and pointers not yet bound stay null, which the source operations check.
    _coremidi = coremidi;
    _cf = cf;
    try {
        _set_up();
    } catch (const std::exception &e) {
        print_line(QStringLiteral("[MIDI] Failed to initialize CoreMIDI bridge: %1").arg(QString::fromUtf8(e.what())));
    }
}

void CoreMidiService::_set_up()
{
    const auto create_string = _bind<CFStringCreateWithCStringFn>(_cf, "CFStringCreateWithCString");
    // The key is kept for the life of the service, because offline_property reuses it for each
    // source.
    _offline_prop = create_string(nullptr, "offline", UTF8_ENCODING);
    if (!_offline_prop)
        throw std::runtime_error("the property key could not be created");
    _get_number_of_sources = _bind<MIDIGetNumberOfSourcesFn>(_coremidi, "MIDIGetNumberOfSources");
    _get_source = _bind<MIDIGetSourceFn>(_coremidi, "MIDIGetSource");
    _get_integer_property = _bind<MIDIObjectGetIntegerPropertyFn>(_coremidi, "MIDIObjectGetIntegerProperty");
}

bool CoreMidiService::present() const
{
    return _coremidi && _cf;
}

std::int32_t CoreMidiService::create_client(const QString &name, Client *client)
{
    const auto create_string = _bind<CFStringCreateWithCStringFn>(_cf, "CFStringCreateWithCString");
    const CFStringRef cf_name = create_string(nullptr, name.toUtf8().constData(), UTF8_ENCODING);
    // No service status exists at this point, so -1 stands for the failure; `client` is left
    // untouched.
    if (!cf_name)
        return -1;
    const auto release = _bind<CFReleaseFn>(_cf, "CFRelease");
    MIDIObjectRef created = 0;
    OSStatus status = 0;
    // _bind may throw while the string is held, so the string is released on this path too before
    // the exception goes on.
    try {
        status = _bind<MIDIClientCreateFn>(_coremidi, "MIDIClientCreate")(cf_name, nullptr, nullptr, &created);
    } catch (...) {
        release(cf_name);
        throw;
    }
    release(cf_name);
    *client = created;
    return status;
}

void CoreMidiService::dispose_client(Client client)
{
    _bind<MIDIClientDisposeFn>(_coremidi, "MIDIClientDispose")(static_cast<MIDIObjectRef>(client));
}

std::uint64_t CoreMidiService::number_of_sources()
{
    if (!_get_number_of_sources)
        throw std::runtime_error("MIDIGetNumberOfSources is not bound");
    return _get_number_of_sources();
}

MidiService::Source CoreMidiService::source_at(std::uint64_t index)
{
    if (!_get_source)
        throw std::runtime_error("MIDIGetSource is not bound");
    return _get_source(static_cast<ItemCount>(index));
}

std::int32_t CoreMidiService::offline_property(Source source, std::int32_t *value)
{
    // Both the function and the key are needed, and a partly failed set-up can leave either one
    // null.
    if (!_get_integer_property || !_offline_prop)
        throw std::runtime_error("MIDIObjectGetIntegerProperty is not bound");
    return _get_integer_property(static_cast<MIDIObjectRef>(source), _offline_prop, value);
}
