#pragma once

#include "engine/midi_bridge.h"
#include "engine/midi_event_queue.h"
#include "engine/midi_feedback.h"
#include "engine/midi_input.h"
#include "engine/midi_output.h"
#include "platform/midi_service.h"
#include "platform/wakeup.h"

#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

inline const QString MIDI_STATUS_READY = QStringLiteral("ready");
inline const QString MIDI_STATUS_RETRYING = QStringLiteral("retrying");
inline const QString MIDI_STATUS_FAILED = QStringLiteral("failed");
// The service was up and went away (a JACK server that stopped); the engine takes it
// back by itself once it answers again.
inline const QString MIDI_STATUS_GONE = QStringLiteral("gone");

inline constexpr int _COREMIDI_MAX_RETRIES = 5;
inline constexpr double _COREMIDI_RETRY_DELAY = 2.0;
inline constexpr std::array<int, 4> _BACKOFF_SCHEDULE{5, 15, 30, 60};

// What the engine runs on. Tests replace the service and the inputs with fakes, catch
// the printed lines and shorten the waits; the printed delays stay the real ones.
struct MidiEngineOptions {
    std::shared_ptr<MidiService> service;         // none: the platform's own
    MidiInputFactory input_factory;               // none: RtMidi
    MidiOutputFactory output_factory;             // none: the platform's own
    std::function<void(const QString &line)> print; // none: print_line
    std::chrono::milliseconds retry_delay{2000};  // after each failed probe
    std::chrono::milliseconds backoff_slice{500}; // two slices per second of back-off
    std::chrono::milliseconds poll_interval{500}; // between two watcher passes
    std::chrono::milliseconds shutdown_wait{2000};
    // The first initialisation runs on the watcher thread as `start` begins, not in the
    // constructor, so that a MIDI service that never answers cannot hold up its caller.
    bool first_init_on_start = false;
};

// Keeps one input connection per online MIDI input port and hands every message of
// three or more bytes to `on_message`, on a delivery thread of its own: the MIDI
// library's threads only leave the bytes in a bounded queue. Brings MIDI up in its constructor (blocking, up to
// five probes), then, once started, follows hot-plugging and retries with back-off from
// a watcher thread. Nothing it does throws to its caller.
class MIDIEngine {
public:
    explicit MIDIEngine(MidiEngineOptions options = {});
    // Shuts down if still running, then waits for every thread the engine started, at
    // most `shutdown_wait`.
    ~MIDIEngine();
    MIDIEngine(const MIDIEngine &) = delete;
    MIDIEngine &operator=(const MIDIEngine &) = delete;

    // Set before start() and never changed afterwards.
    std::function<void(int status, int note, int velocity, const QString &timestamp,
                       const QString &device_name)> on_message;
    std::function<void(const QStringList &ports)> on_ports_changed;
    std::function<void(const QString &status, const QStringList &connected_devices)>
        on_midi_status_changed;

    void start();
    void shutdown();
    void retry_midi();
    void _notify_status();

    QStringList get_ports();
    bool connect_device(const QString &port_name);
    void disconnect_device(const QString &port_name);
    void disconnect_all();
    QStringList get_connected_devices() const;

    bool midi_ready() const { return _midi_ready; }
    // The MIDI service in use, by the name users know ("JACK"); empty until one answered.
    QString service_name() const { return _bridge.service_name(); }
    // Where the lights of pads go, from any thread; closed by shutdown.
    std::shared_ptr<MidiFeedback> feedback() const { return _feedback; }
    // The first initialisation has not run yet: it ends by publishing the first status.
    bool first_init_on_start() const { return _options.first_init_on_start; }

    // Local wall-clock time as "%H:%M:%S".
    static QString format_timestamp(std::time_t when);

private:
    void _safe_init_midi();
    // A sequence on a thread of the engine's own, whose failures end there.
    void _guarded_init(const QString &failure_tag);
    void _watch_loop();
    void _poll_ports();
    // The service in use went away: its scanner is let go without a call into it.
    void _lose_service();
    // True once the service answers again and has a new scanner.
    bool _regain_service();
    void _rtmidi_callback(const std::vector<unsigned char> &message, const QString *device_name);
    void _delivery_loop();
    void _deliver(const QueuedMidiEvent &event);
    // The one lasting copy of a device name, which queued messages point to.
    const QString *_intern(const QString &name);

    std::unique_ptr<MidiInput> _make_input();
    void _print(const QString &line) const;
    // Waits unless the engine is stopped; false once it is.
    bool _pause(std::chrono::milliseconds duration);
    // Runs `body` on a detached thread that the destructor waits for.
    void _spawn(std::function<void()> body, bool watcher);

    MidiEngineOptions _options;
    MidiBridge _bridge;
    std::shared_ptr<MidiFeedback> _feedback;

    mutable std::mutex _lock;
    std::vector<std::pair<QString, std::unique_ptr<MidiInput>>> _connections;
    std::unique_ptr<MidiInput> _scanner;
    QStringList _last_ports;
    std::atomic<bool> _running{true};
    std::atomic<bool> _midi_ready{false};
    std::atomic<bool> _service_lost{false};
    // Watcher passes without a device since the service was last asked whether it is there.
    int _idle_passes = 0;
    static constexpr int GONE_CHECK_PASSES = 4;
    std::size_t _backoff_index = 0;
    std::mutex _init_lock;
    std::atomic<bool> _started{false};

    std::mutex _wake_mutex;
    std::condition_variable _wake;
    std::mutex _threads_mutex;
    std::condition_variable _threads_changed;
    int _live_threads = 0;
    bool _watcher_running = false;

    // Room for a burst of several seconds from a busy controller.
    static constexpr std::size_t QUEUE_CAPACITY = 16384;
    MidiEventQueue _queue{QUEUE_CAPACITY};
    Wakeup _queued;
    std::atomic<long long> _dropped{0};
    std::mutex _names_lock;
    std::deque<QString> _names;
    // Used by the delivery thread only.
    std::time_t _timestamp_second = -1;
    QString _timestamp;
};
