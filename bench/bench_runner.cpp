// The runner's own cost: a trivial tool run through run_applescript against the same
// tool started bare with posix_spawn and waited for, alternating so both see the same
// machine load.
#include "utils/applescript.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// CPU time of this process and of the children it has collected: on a shared, loaded
// machine the wall clock mostly measures the scheduler's queue.
double cpu_us()
{
    double total = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        total += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6
            + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    }
    return total;
}

struct Cost {
    double wall_us;
    double cpu_us;
};

Cost measure(void (*run)(const char *), const char *tool)
{
    const double cpu_start = cpu_us();
    const auto start = Clock::now();
    run(tool);
    return {std::chrono::duration<double, std::micro>(Clock::now() - start).count(), cpu_us() - cpu_start};
}

void bare_spawn(const char *tool)
{
    char *argv[] = {const_cast<char *>(tool), const_cast<char *>("-e"), const_cast<char *>("beep"), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, tool, nullptr, nullptr, argv, environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
}

void through_runner(const char *)
{
    run_applescript(QStringLiteral("beep"));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const char *tool = argc > 1 ? argv[1] : "/bin/true";
    set_script_tool_paths(QString::fromLocal8Bit(tool), QString::fromLocal8Bit(tool));
    constexpr int ROUNDS = 500;
    std::vector<double> wall[2];
    std::vector<double> cpu[2];
    void (*const runs[2])(const char *) = {bare_spawn, through_runner};
    for (int i = 0; i < 20; ++i) {
        bare_spawn(tool);
        through_runner(tool);
    }
    for (int i = 0; i < ROUNDS; ++i) {
        for (int way = 0; way < 2; ++way) {
            const Cost cost = measure(runs[way], tool);
            wall[way].push_back(cost.wall_us);
            cpu[way].push_back(cost.cpu_us);
        }
    }
    std::printf("tool: %s, %d runs each, medians\n", tool, ROUNDS);
    std::printf("                               wall us    cpu us\n");
    std::printf("  bare posix_spawn + waitpid: %8.1f  %8.1f\n", median(wall[0]), median(cpu[0]));
    std::printf("  run_applescript:            %8.1f  %8.1f\n", median(wall[1]), median(cpu[1]));
    std::printf("  ratio:                      %7.2fx  %7.2fx\n", median(wall[1]) / median(wall[0]),
                median(cpu[1]) / median(cpu[0]));
    return 0;
}
