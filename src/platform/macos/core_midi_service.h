#pragma once

#include "platform/midi_service.h"

// CoreMIDI and CoreFoundation, found and loaded at run time. Where either cannot be
// found the service is absent: probes fail and nothing is filtered.
class CoreMidiService : public MidiService {
public:
    CoreMidiService();
    CoreMidiService(const CoreMidiService &) = delete;
    CoreMidiService &operator=(const CoreMidiService &) = delete;

    bool present() const override;
    std::int32_t create_client(const QString &name, Client *client) override;
    void dispose_client(Client client) override;
    std::uint64_t number_of_sources() override;
    Source source_at(std::uint64_t index) override;
    std::int32_t offline_property(Source source, std::int32_t *value) override;
    RtMidi::Api library_api() const override { return RtMidi::MACOSX_CORE; }

private:
    // Our own spellings of the C types; no Apple header is used.
    using CFTypeRef = const void *;
    using CFStringRef = const void *;
    using CFAllocatorRef = const void *;
    using CFStringEncoding = std::uint32_t;
    using OSStatus = std::int32_t;
    using MIDIObjectRef = std::uint32_t;
    using ItemCount = unsigned long;
    using NotifyProc = void (*)(const void *message, void *context);

    using CFStringCreateWithCStringFn = CFStringRef (*)(CFAllocatorRef, const char *, CFStringEncoding);
    using CFReleaseFn = void (*)(CFTypeRef);
    using MIDIClientCreateFn = OSStatus (*)(CFStringRef, NotifyProc, void *, MIDIObjectRef *);
    using MIDIClientDisposeFn = OSStatus (*)(MIDIObjectRef);
    using MIDIGetNumberOfSourcesFn = ItemCount (*)();
    using MIDIGetSourceFn = MIDIObjectRef (*)(ItemCount);
    using MIDIObjectGetIntegerPropertyFn = OSStatus (*)(MIDIObjectRef, CFStringRef, std::int32_t *);

    static constexpr CFStringEncoding UTF8_ENCODING = 0x08000100;

    // Throws when the library has no such function.
    template <typename Function> static Function _bind(void *library, const char *name);
    void _set_up();

    void *_coremidi = nullptr;
    void *_cf = nullptr;
    CFStringRef _offline_prop = nullptr;
    MIDIGetNumberOfSourcesFn _get_number_of_sources = nullptr;
    MIDIGetSourceFn _get_source = nullptr;
    MIDIObjectGetIntegerPropertyFn _get_integer_property = nullptr;
};
