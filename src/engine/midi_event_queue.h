#pragma once

#include <QString>

#include <atomic>
#include <cstddef>
#include <ctime>
#include <memory>

// One message as the MIDI library's thread leaves it for the engine's delivery thread.
struct QueuedMidiEvent {
    unsigned char bytes[3] = {0, 0, 0};
    // The connection's name; names live as long as the engine.
    const QString *device = nullptr;
    std::time_t arrival = 0;
};

// A bounded queue that any number of MIDI library threads fill and one thread empties,
// without a lock or an allocation on either side (Vyukov's bounded queue). A full queue
// refuses the message rather than wait.
class MidiEventQueue {
public:
    // capacity is rounded up to a power of two.
    explicit MidiEventQueue(std::size_t capacity);

    bool push(const QueuedMidiEvent &event) noexcept;
    bool pop(QueuedMidiEvent &event) noexcept;

private:
    struct Cell {
        std::atomic<std::size_t> sequence{0};
        QueuedMidiEvent event;
    };

    std::size_t _mask;
    std::unique_ptr<Cell[]> _cells;
    alignas(64) std::atomic<std::size_t> _enqueue{0};
    alignas(64) std::atomic<std::size_t> _dequeue{0};
};
