// Messages per second through handle_midi_input with 1, 100, 1,000 and 10,000 mappings of
// all four kinds, half of them filtered by channel;
// scripts go to a runner that does nothing, so only the dispatch itself is measured.
// Heap allocations made while the messages run are counted too.
#include "app/trigger_dispatch.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>

namespace {

std::atomic<long long> allocations{0};

// CPU time as well as wall time: on a shared, loaded machine the wall clock mostly
// measures the scheduler's queue.
double cpu_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

const char *const TYPES[] = {"NOTE ON", "NOTE OFF", "CC", "PROGRAM CHANGE"};

MappingList make_mappings(int count)
{
    MappingList list;
    for (int i = 0; i < count; ++i) {
        const char *type = TYPES[i % 4];
        Json record{{"name", "Mapping " + std::to_string(i)},
                    {"type", type},
                    {"trigger", i % 128},
                    {"script", "tell application \"Music\" to playpause"},
                    {"device", i % 7 == 0 ? "nanoKONTROL2" : ""},
                    {"device_locked", i % 7 == 0}};
        // Every other mapping listens to one channel only, so both filters are at work.
        if (i % 2 == 0)
            record["channel"] = 1 + i % 16;
        if (i % 4 == 2) {
            record["cc_min"] = 0;
            record["cc_max"] = 127;
            record["pass_value"] = false;
        }
        list.push_back(make_mapping(record));
    }
    return list;
}

} // namespace

void *operator new(std::size_t size)
{
    ++allocations;
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("%10s %10s %16s %14s %14s %12s\n", "mappings", "messages", "messages/s", "wall us/msg", "cpu us/msg",
                "allocations");
    for (const int count : {1, 100, 1000, 10000}) {
        TriggerDispatch dispatch;
        long long fired = 0;
        dispatch.run_script_async = [&fired](const QString &, std::uint64_t, const ScriptResultHandler &) { ++fired; };
        dispatch.run_script_with_value = [&fired](const QString &, int) {
            ++fired;
            return ScriptResult{};
        };
        {
            QMutexLocker lock(&dispatch._dispatch_lock);
            dispatch.mappings = make_mappings(count);
            dispatch.mappings_changed();
        }

        const int messages = 400000;
        const QString timestamp = QStringLiteral("14:03:27");
        const QString device = QStringLiteral("nanoKONTROL2");
        const long long allocations_before = allocations.load();
        const double cpu_start = cpu_seconds();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < messages; ++i) {
            static const int statuses[] = {0x90, 0xB0, 0xC0, 0x99};
            const int status = statuses[i % 4];
            dispatch.handle_midi_input(status, i % 128, 1 + i % 127, timestamp, device);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = cpu_seconds() - cpu_start;
        const long long allocated = allocations.load() - allocations_before;
        std::printf("%10d %10d %16.0f %14.3f %14.3f %12lld   (%lld scripts)\n", count, messages, messages / cpu,
                    seconds * 1e6 / messages, cpu * 1e6 / messages, allocated, fired);
    }
    return 0;
}
