/*
 * Passes printed lines either to a replaceable sink or to a queue that one background thread
 * empties into stdout. print_line checks the sink first and otherwise calls enqueue, which starts
 * the thread on first use. The thread takes the whole queue under the lock and writes it with the
 * lock released, so a slow output does not hold up the printing threads. An exit handler gives the
 * queue a limited time to drain.
 */
#include "utils/console.h"

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// About a screenful of seconds of the busiest output the program makes.
constexpr std::size_t MAX_QUEUED_BYTES = 1 << 20;
// How long the program's exit waits for queued lines to reach the output.
constexpr auto EXIT_FLUSH_LIMIT = std::chrono::seconds(2);

class LineWriter {
public:
    void enqueue(QByteArray line)
    {
        {
            std::lock_guard<std::mutex> hold(_mutex);
            if (!_started)
                _start();
            if (_queued_bytes + static_cast<std::size_t>(line.size()) > MAX_QUEUED_BYTES) {
                ++_dropped;
                return;
            }
            _queued_bytes += static_cast<std::size_t>(line.size());
            _lines.push_back(std::move(line));
        }
        // notify_all is needed because the writer thread and the exit flush wait on the same
        // condition; waking just one could pick the wrong one.
        _changed.notify_all();
    }

    void flush_for_exit()
    {
        std::unique_lock<std::mutex> hold(_mutex);
        // Both parts are needed: _lines is already empty while _run is still writing the batch it
        // took.
        _changed.wait_for(hold, EXIT_FLUSH_LIMIT, [this] { return _lines.empty() && !_writing; });
    }

private:
    // Called with _mutex held, so the new thread waits at its first lock until enqueue has let go.
    void _start()
    {
        try {
            std::thread([this] { _run(); }).detach();
            _started = true;
            std::atexit([] { writer().flush_for_exit(); });
        } catch (const std::exception &) {
            // No thread: lines wait in the queue, and the next line tries again.
        }
    }

    void _run()
    {
        for (;;) {
            std::deque<QByteArray> lines;
            long long dropped = 0;
            {
                std::unique_lock<std::mutex> hold(_mutex);
                _writing = false;
                _changed.notify_all();
                _changed.wait(hold, [this] { return !_lines.empty() || _dropped > 0; });
                lines.swap(_lines);
                _queued_bytes = 0;
                dropped = _dropped;
                _dropped = 0;
                _writing = true;
            }
            for (const QByteArray &line : lines)
                std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
            if (dropped > 0)
                std::fprintf(stdout, "[Controller] %lld lines of output dropped: the output was not read\n", dropped);
            std::fflush(stdout);
        }
    }

public:
    static LineWriter &writer()
    {
        // Never destroyed: detached threads may still print while the program exits.
        static auto *one = new LineWriter;
        return *one;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<QByteArray> _lines;
    std::size_t _queued_bytes = 0;
    long long _dropped = 0;
    bool _started = false;
    bool _writing = false;
};

std::mutex &sink_mutex()
{
    static auto *mutex = new std::mutex;
    return *mutex;
}

LineSink &current_sink()
{
    static auto *sink = new LineSink;
    return *sink;
}

} // namespace

void print_line(const QString &line)
{
    {
        std::lock_guard<std::mutex> guard(sink_mutex());
        if (current_sink()) {
            // The sink runs with the sink mutex held, so it must not call print_line or
            // set_line_sink. In return, set_line_sink cannot replace a sink in mid-call.
            current_sink()(line);
            return;
        }
    }
    LineWriter::writer().enqueue(line.toUtf8() + '\n');
}

void set_line_sink(LineSink sink)
{
    std::lock_guard<std::mutex> guard(sink_mutex());
    current_sink() = std::move(sink);
}
