/*
 * Passes MIDI messages through a ring of cells whose sequence numbers tell whose turn each cell
 * is. A push claims a position by advancing _enqueue, copies the event and publishes it through
 * the cell's sequence; a pop mirrors this with _dequeue and frees the cell for the next lap.
 */
#include "engine/midi_event_queue.h"

namespace {

std::size_t power_of_two_at_least(std::size_t value)
{
    // At least two cells: with one, the filled mark of position 0 would equal the free mark of
    // position 1.
    std::size_t size = 2;
    while (size < value)
        size *= 2;
    return size;
}

} // namespace

MidiEventQueue::MidiEventQueue(std::size_t capacity)
    : _mask(power_of_two_at_least(capacity) - 1), _cells(new Cell[_mask + 1])
{
    for (std::size_t i = 0; i <= _mask; ++i)
        _cells[i].sequence.store(i, std::memory_order_relaxed);
}

bool MidiEventQueue::push(const QueuedMidiEvent &event) noexcept
{
    std::size_t position = _enqueue.load(std::memory_order_relaxed);
    for (;;) {
        Cell &cell = _cells[position & _mask];
        const std::size_t sequence = cell.sequence.load(std::memory_order_acquire);
        const auto difference = static_cast<std::ptrdiff_t>(sequence) - static_cast<std::ptrdiff_t>(position);
        if (difference == 0) {
            if (_enqueue.compare_exchange_weak(position, position + 1, std::memory_order_relaxed)) {
                cell.event = event;
                cell.sequence.store(position + 1, std::memory_order_release);
                return true;
            }
        } else if (difference < 0) {
            return false;
        } else {
            position = _enqueue.load(std::memory_order_relaxed);
        }
    }
}

bool MidiEventQueue::pop(QueuedMidiEvent &event) noexcept
{
    std::size_t position = _dequeue.load(std::memory_order_relaxed);
    for (;;) {
        Cell &cell = _cells[position & _mask];
        const std::size_t sequence = cell.sequence.load(std::memory_order_acquire);
        const auto difference = static_cast<std::ptrdiff_t>(sequence) - static_cast<std::ptrdiff_t>(position + 1);
        // Equal means filled; less means empty, or claimed by a push that has not published yet.
        if (difference == 0) {
            if (_dequeue.compare_exchange_weak(position, position + 1, std::memory_order_relaxed)) {
                event = cell.event;
                // Frees the cell for the push one lap later: with 8 cells, popping position 3
                // stores 11.
                cell.sequence.store(position + _mask + 1, std::memory_order_release);
                return true;
            }
        } else if (difference < 0) {
            return false;
        } else {
            position = _dequeue.load(std::memory_order_relaxed);
        }
    }
}
