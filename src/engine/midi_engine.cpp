/*
 * Keeps inputs connected to the MIDI ports that are present and carries their messages to
 * on_message. The watcher thread brings MIDI up, then polls the ports, connects new ones, drops
 * lost ones and reports changes. Messages go from the library's callback through _queue to the
 * delivery thread, so on_message does not run on the library's thread. _lock guards the scanner,
 * the connections and the backoff index, and is released before handlers are called, since listing
 * the devices takes it again. start() launches both threads once; shutdown() is final, as start()
 * does not set _running again.
 */
#include "engine/midi_engine.h"

#include "platform/midi_input_factory.h"
#include "platform/midi_output_factory.h"
#include "utils/console.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <thread>

namespace {

MidiEngineOptions completed(MidiEngineOptions options)
{
    if (!options.service)
        options.service = platform_midi_service();
    if (!options.input_factory)
        options.input_factory = &make_platform_input;
    if (!options.output_factory)
        options.output_factory = &make_platform_output;
    if (!options.print)
        options.print = &print_line;
    return options;
}

QString describe(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

} // namespace

MIDIEngine::MIDIEngine(MidiEngineOptions options)
    : _options(completed(std::move(options)))
    , _bridge(_options.service, _options.print)
    , _feedback(std::make_shared<MidiFeedback>(
          [this] {
              // The feedback side gets its output through this; throwing while MIDI is down keeps
              // the output factory from being called too early.
              if (!_midi_ready)
                  throw std::runtime_error("MIDI is not ready");
              return _options.output_factory(_bridge.library_api());
          },
          _options.print))
{
    // Here the first attempt holds up the caller through its retries and pauses; with
    // first_init_on_start the watcher thread makes it instead.
    if (!_options.first_init_on_start)
        _safe_init_midi();
}

MIDIEngine::~MIDIEngine()
{
    if (_running)
        shutdown();
    // Bounded: a thread stuck in a call to a MIDI service that hangs (a stopped JACK
    // server) must not keep the program from ending.
    std::unique_lock<std::mutex> hold(_threads_mutex);
    if (!_threads_changed.wait_for(hold, _options.shutdown_wait, [this] { return _live_threads == 0; }))
        _print(QStringLiteral("[MIDI] A MIDI thread did not end in time; not waiting for it."));
}

void MIDIEngine::_print(const QString &line) const
{
    _options.print(line);
}

std::unique_ptr<MidiInput> MIDIEngine::_make_input()
{
    return _options.input_factory(_bridge.library_api());
}

bool MIDIEngine::_pause(std::chrono::milliseconds duration)
{
    std::unique_lock<std::mutex> hold(_wake_mutex);
    // A sleep that shutdown() cuts short. The test on _running also covers a shutdown that came
    // before the wait began.
    _wake.wait_for(hold, duration, [this] { return !_running; });
    return _running;
}

void MIDIEngine::_spawn(std::function<void()> body, bool watcher)
{
    {
        // Threads are detached, so this count is all the destructor has to wait on. It goes up
        // before the thread exists so that none is missed, and down again if the thread could not
        // start.
        std::lock_guard<std::mutex> hold(_threads_mutex);
        ++_live_threads;
        _watcher_running = _watcher_running || watcher;
    }
    try {
        std::thread([this, body = std::move(body), watcher] {
            body();
            // The mutex stays held during the notify, so the destructor cannot wake and destroy
            // the condition variable while it is in use.
            std::lock_guard<std::mutex> hold(_threads_mutex);
            --_live_threads;
            if (watcher)
                _watcher_running = false;
            _threads_changed.notify_all();
        }).detach();
    } catch (const std::exception &e) {
        std::lock_guard<std::mutex> hold(_threads_mutex);
        --_live_threads;
        if (watcher)
            _watcher_running = false;
        _print(QStringLiteral("[MIDI] Could not start a thread: %1").arg(describe(e)));
    }
}

void MIDIEngine::_safe_init_midi()
{
    // The watcher and a retry by hand may both come here; the second waits, then finds MIDI ready
    // or makes its own attempts.
    std::lock_guard<std::mutex> sequence(_init_lock);
    if (_midi_ready)
        return;
    for (int attempt = 1; attempt <= _COREMIDI_MAX_RETRIES; ++attempt) {
        if (!_running)
            return;
        _print(QStringLiteral("[MIDI] CoreMIDI health check (attempt %1/%2)...")
                   .arg(attempt)
                   .arg(_COREMIDI_MAX_RETRIES));
        if (_bridge._probe_coremidi_health()) {
            std::unique_ptr<MidiInput> scanner;
            try {
                scanner = _make_input();
            } catch (const std::exception &e) {
                _print(QStringLiteral("[MIDI] RtMidiIn() failed despite probe passing: %1").arg(describe(e)));
                continue;
            } catch (...) {
                _print(QStringLiteral("[MIDI] RtMidiIn() failed despite probe passing: unknown error"));
                continue;
            }
            {
                std::lock_guard<std::mutex> hold(_lock);
                // A retry thread that outlived shutdown must not bring MIDI back.
                if (!_running)
                    return;
                _scanner = std::move(scanner);
                _midi_ready = true;
                _backoff_index = 0;
            }
            _print(QStringLiteral("[MIDI] CoreMIDI initialized successfully."));
            _notify_status();
            return;
        }
        _print(QStringLiteral("[MIDI] CoreMIDI not ready. Retrying in %1s...")
                   .arg(_COREMIDI_RETRY_DELAY, 0, 'f', 1));
        _pause(_options.retry_delay);
    }
    _print(QStringLiteral("[MIDI] WARNING: CoreMIDI failed to initialize after all retries."));
    _notify_status();
}

void MIDIEngine::start()
{
    if (_started.exchange(true))
        return;
    _spawn([this] { _delivery_loop(); }, false);
    _spawn(
        [this] {
            if (_options.first_init_on_start)
                _guarded_init(QStringLiteral("Watcher"));
            _watch_loop();
        },
        true);
}

void MIDIEngine::_guarded_init(const QString &failure_tag)
{
    // This runs at the top of a thread, where an exception let out would end the program.
    try {
        _safe_init_midi();
    } catch (const std::exception &e) {
        _print(QStringLiteral("[MIDI] %1 error: %2").arg(failure_tag, describe(e)));
    } catch (...) {
        _print(QStringLiteral("[MIDI] %1 error: unknown error").arg(failure_tag));
    }
}

void MIDIEngine::_notify_status()
{
    if (!on_midi_status_changed)
        return;
    // A lost service leaves _midi_ready set, so this case comes first; otherwise it would be
    // reported as ready.
    if (_midi_ready && _service_lost) {
        on_midi_status_changed(MIDI_STATUS_GONE, QStringList());
    } else if (_midi_ready) {
        const QStringList devices = get_connected_devices();
        on_midi_status_changed(MIDI_STATUS_READY, devices);
    } else {
        on_midi_status_changed(MIDI_STATUS_FAILED, QStringList());
    }
}

QStringList MIDIEngine::get_ports()
{
    if (!_midi_ready)
        return {};
    QStringList listed;
    {
        // The lock is kept through the listing, as the watcher or shutdown() could take the
        // scanner away meanwhile.
        std::lock_guard<std::mutex> hold(_lock);
        if (!_scanner)
            return {};
        listed = _scanner->port_names();
    }
    return _bridge._filter_online_ports(listed);
}

bool MIDIEngine::connect_device(const QString &port_name)
{
    if (!_midi_ready)
        return false;
    {
        std::lock_guard<std::mutex> hold(_lock);
        for (const auto &connection : _connections) {
            if (connection.first == port_name)
                return true;
        }
    }
    std::unique_ptr<MidiInput> input;
    try {
        input = _make_input();
        // The number is looked up in this input's own list just before opening, since port numbers
        // shift as devices come and go. Of two ports with the same name the first is opened.
        const qsizetype index = input->port_names().indexOf(port_name);
        if (index < 0)
            return false;
        input->open_port(static_cast<int>(index));
        const QString *name = _intern(port_name);
        input->set_callback([this, name](const std::vector<unsigned char> &message) {
            _rtmidi_callback(message, name);
        });
        std::lock_guard<std::mutex> hold(_lock);
        // Shutdown may have emptied the table while this port was being opened.
        if (!_running)
            return false;
        _connections.emplace_back(port_name, std::move(input));
    } catch (const std::exception &e) {
        _print(QStringLiteral("[MIDI] Connection error for %1: %2").arg(port_name, describe(e)));
        return false;
    } catch (...) {
        _print(QStringLiteral("[MIDI] Connection error for %1: unknown error").arg(port_name));
        return false;
    }
    _print(QStringLiteral("[MIDI] Connected to: %1").arg(port_name));
    return true;
}

void MIDIEngine::disconnect_device(const QString &port_name)
{
    std::unique_ptr<MidiInput> input;
    {
        std::lock_guard<std::mutex> hold(_lock);
        const auto found = std::find_if(_connections.begin(), _connections.end(),
                                        [&](const auto &connection) { return connection.first == port_name; });
        if (found == _connections.end())
            return;
        // Taken out of the table under the lock; the calls to the service, which may be slow, then
        // run without it.
        input = std::move(found->second);
        _connections.erase(found);
    }
    try {
        // The callback goes first so that no message comes in while the port closes.
        input->cancel_callback();
        if (_bridge._probe_coremidi_health()) {
            input->close_port();
            input.reset();
        } else {
            // The MIDI service is gone (a JACK server that stopped): closing or
            // destroying the input would call into its dead client and crash.
            // Keeping the small object is the lesser harm.
            static_cast<void>(input.release());
        }
    } catch (const std::exception &e) {
        _print(QStringLiteral("[MIDI] Disconnect error for %1: %2").arg(port_name, describe(e)));
    } catch (...) {
        _print(QStringLiteral("[MIDI] Disconnect error for %1: unknown error").arg(port_name));
    }
    _print(QStringLiteral("[MIDI] Disconnected from: %1").arg(port_name));
}

void MIDIEngine::disconnect_all()
{
    for (const QString &name : get_connected_devices())
        disconnect_device(name);
}

QStringList MIDIEngine::get_connected_devices() const
{
    QStringList names;
    std::lock_guard<std::mutex> hold(_lock);
    for (const auto &connection : _connections)
        names.append(connection.first);
    return names;
}

void MIDIEngine::retry_midi()
{
    if (_midi_ready)
        return;
    {
        // The backoff starts over even if this attempt fails. The attempt has a thread of its own,
        // so the caller does not wait through the retries.
        std::lock_guard<std::mutex> hold(_lock);
        _backoff_index = 0;
    }
    _spawn([this] { _guarded_init(QStringLiteral("Retry")); }, false);
}

QString MIDIEngine::format_timestamp(std::time_t when)
{
    std::tm local{};
    // The reentrant form, since localtime() shares one result between threads. A text like
    // 09:05:03 takes 8 of the 16 characters.
    localtime_r(&when, &local);
    char text[16];
    const std::size_t length = std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return QString::fromLatin1(text, static_cast<qsizetype>(length));
}

const QString *MIDIEngine::_intern(const QString &name)
{
    std::lock_guard<std::mutex> hold(_names_lock);
    // Names are added and not removed, because queued events point to them. _names must be a
    // container that leaves its elements in place as it grows.
    for (const QString &known : _names) {
        if (known == name)
            return &known;
    }
    _names.push_back(name);
    return &_names.back();
}

// On the MIDI library's thread, which may be a real-time one: no lock, no allocation,
// no output.
void MIDIEngine::_rtmidi_callback(const std::vector<unsigned char> &message, const QString *device_name)
{
    // Program Change is the one two-byte message that can trigger anything; it has no value byte.
    const bool program_change = message.size() == 2 && (message[0] & 0xF0) == 0xC0;
    // One-byte messages such as a clock tick end here. A Program Change C2 05 is queued as C2 05
    // 00; of a longer message only the first three bytes are kept.
    if (message.size() < 3 && !program_change)
        return;
    QueuedMidiEvent event;
    event.bytes[0] = message[0];
    event.bytes[1] = message[1];
    event.bytes[2] = program_change ? 0 : message[2];
    event.device = device_name;
    event.arrival = std::time(nullptr);
    // When the queue takes no more, the message is lost rather than the thread held up; the loss
    // is counted here and printed by the delivery loop.
    if (_queue.push(event))
        _queued.signal();
    else
        _dropped.fetch_add(1, std::memory_order_relaxed);
}

void MIDIEngine::_delivery_loop()
{
    for (;;) {
        QueuedMidiEvent event;
        // The queue is emptied before _running is tested, so messages queued before a shutdown are
        // still delivered.
        while (_queue.pop(event))
            _deliver(event);
        if (const long long dropped = _dropped.exchange(0, std::memory_order_relaxed))
            _print(QStringLiteral("[MIDI] %1 messages dropped: they came faster than they could be handled")
                       .arg(dropped));
        if (!_running)
            return;
        // The limit lets the loop report drops, which send no signal, even when no further message
        // is queued.
        _queued.wait_for(std::chrono::milliseconds(500));
    }
}

void MIDIEngine::_deliver(const QueuedMidiEvent &event)
{
    if (!on_message)
        return;
    // Messages of the same second share one text. Only the delivery thread touches it, so it needs
    // no lock.
    if (event.arrival != _timestamp_second) {
        _timestamp_second = event.arrival;
        _timestamp = format_timestamp(event.arrival);
    }
    try {
        on_message(event.bytes[0], event.bytes[1], event.bytes[2], _timestamp, *event.device);
    } catch (const std::exception &e) {
        _print(QStringLiteral("[MIDI] Message handler error: %1").arg(describe(e)));
    } catch (...) {
        _print(QStringLiteral("[MIDI] Message handler error: unknown error"));
    }
}

void MIDIEngine::_watch_loop()
{
    while (_running) {
        try {
            if (!_midi_ready) {
                int delay = 0;
                {
                    // Each round takes the next delay, and the last one repeats once the schedule
                    // is used up. retry_midi() may reset the index from another thread, hence the
                    // lock.
                    std::lock_guard<std::mutex> hold(_lock);
                    if (_backoff_index < _BACKOFF_SCHEDULE.size())
                        delay = _BACKOFF_SCHEDULE[_backoff_index++];
                    else
                        delay = _BACKOFF_SCHEDULE.back();
                }
                if (on_midi_status_changed)
                    on_midi_status_changed(MIDI_STATUS_FAILED, QStringList());
                _print(QStringLiteral("[MIDI] Retrying CoreMIDI in %1s...").arg(delay));
                // Two slices for each second: a delay of 5 makes 10 slices, so the wait matches
                // the printed time when backoff_slice is half a second.
                for (int slice = 0; slice < delay * 2; ++slice) {
                    if (!_running)
                        return;
                    _pause(_options.backoff_slice);
                }
                _safe_init_midi();
                if (!_midi_ready)
                    continue;
            }
            _poll_ports();
        } catch (const std::exception &e) {
            _print(QStringLiteral("[MIDI] Watcher error: %1").arg(describe(e)));
        } catch (...) {
            _print(QStringLiteral("[MIDI] Watcher error: unknown error"));
        }
        _pause(_options.poll_interval);
    }
}

void MIDIEngine::_poll_ports()
{
    bool service_changed = false;
    if (_service_lost) {
        if (!_regain_service())
            return;
        service_changed = true;
    }
    const QStringList current = get_ports();
    // A service that went away lists nothing. Whether it is there is asked of it at once
    // when the last device goes, otherwise now and then: the question costs a client.
    const bool ask = !_last_ports.isEmpty() || ++_idle_passes % GONE_CHECK_PASSES == 0;
    // If the last pass listed devices, the probe runs as soon as the list is empty. If it listed
    // none, only one idle pass in GONE_CHECK_PASSES asks, and the counter moves in such passes
    // alone.
    if (current.isEmpty() && ask && _bridge.can_go_away() && !_bridge._probe_coremidi_health()) {
        _lose_service();
        service_changed = true;
    }
    const bool changed = current != _last_ports;
    if (changed)
        _last_ports = current;

    // Compared with the real connections, not the last list, so a port that failed to open is
    // tried again on the next pass. Ports A, B against connections B, C give A as added and C as
    // lost.
    const QStringList connected = get_connected_devices();
    QStringList added;
    for (const QString &name : current) {
        if (!connected.contains(name) && !added.contains(name))
            added.append(name);
    }
    QStringList lost;
    for (const QString &name : connected) {
        if (!current.contains(name))
            lost.append(name);
    }

    for (const QString &name : added)
        connect_device(name);
    for (const QString &name : lost) {
        _print(QStringLiteral("[MIDI] Lost connection to: %1").arg(name));
        disconnect_device(name);
    }

    // Reported after connecting, so the status lists the devices as they now are. A changed
    // service is reported even when the ports are the same.
    if (!added.isEmpty() || !lost.isEmpty() || changed || service_changed) {
        if (on_ports_changed)
            on_ports_changed(current);
        _notify_status();
    }
}

void MIDIEngine::_lose_service()
{
    {
        std::lock_guard<std::mutex> hold(_lock);
        // Its client belongs to the server that is gone: as for a connection, never call into it.
        static_cast<void>(_scanner.release());
        // _midi_ready stays true, which sends the watcher through _regain_service() instead of a
        // new init.
        _service_lost = true;
    }
    _print(QStringLiteral("[MIDI] The MIDI service (%1) went away; waiting for it to come back.").arg(service_name()));
}

bool MIDIEngine::_regain_service()
{
    if (!_bridge._probe_coremidi_health())
        return false;
    std::unique_ptr<MidiInput> scanner;
    try {
        scanner = _make_input();
    } catch (const std::exception &e) {
        _print(QStringLiteral("[MIDI] RtMidiIn() failed despite probe passing: %1").arg(describe(e)));
        return false;
    } catch (...) {
        _print(QStringLiteral("[MIDI] RtMidiIn() failed despite probe passing: unknown error"));
        return false;
    }
    {
        std::lock_guard<std::mutex> hold(_lock);
        if (!_running)
            return false;
        // The old connections were dropped when the service was lost; the poll that called this
        // goes on to list the ports and connect them anew.
        _scanner = std::move(scanner);
        _service_lost = false;
    }
    _print(QStringLiteral("[MIDI] The MIDI service (%1) is back.").arg(service_name()));
    return true;
}

void MIDIEngine::shutdown()
{
    _print(QStringLiteral("[MIDI] Shutting down MIDI Engine..."));
    {
        // Changed under _wake_mutex, or a thread in _pause() could test it just before and then
        // sleep its full time.
        std::lock_guard<std::mutex> hold(_wake_mutex);
        _running = false;
    }
    _wake.notify_all();
    _queued.signal();
    {
        std::unique_lock<std::mutex> hold(_threads_mutex);
        // A watcher still at work could open ports again behind disconnect_all(). As the wait is
        // bounded, connect_device() tests _running once more before it adds a connection.
        _threads_changed.wait_for(hold, _options.shutdown_wait, [this] { return !_watcher_running; });
    }
    disconnect_all();
    std::unique_ptr<MidiInput> scanner;
    {
        // With the scanner moved out, get_ports() finds none. Unless released below, the object
        // lives to the end of this function, after the feedback side is closed.
        std::lock_guard<std::mutex> hold(_lock);
        _midi_ready = false;
        scanner = std::move(_scanner);
    }
    // Same as for a connection: never call into the client of a service that is gone.
    // Without a scanner MIDI never came up, and no output was opened either.
    const bool service_gone = scanner && !_bridge._probe_coremidi_health();
    if (service_gone)
        static_cast<void>(scanner.release());
    _feedback->close(service_gone);
}
