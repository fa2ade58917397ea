#include "utils/console.h"

#include <cstdio>
#include <mutex>

namespace {

// Never destroyed: detached threads may still print while the program exits.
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
    std::lock_guard<std::mutex> guard(sink_mutex());
    if (current_sink()) {
        current_sink()(line);
        return;
    }
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

void set_line_sink(LineSink sink)
{
    std::lock_guard<std::mutex> guard(sink_mutex());
    current_sink() = std::move(sink);
}
