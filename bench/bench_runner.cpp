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
#include <sys/wait.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

double bare_spawn(const char *tool)
{
    const auto start = Clock::now();
    char *argv[] = {const_cast<char *>(tool), const_cast<char *>("-e"), const_cast<char *>("beep"), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, tool, nullptr, nullptr, argv, environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double through_runner()
{
    const auto start = Clock::now();
    run_applescript(QStringLiteral("beep"));
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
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
    std::vector<double> bare;
    std::vector<double> runner;
    for (int i = 0; i < 20; ++i) {
        bare_spawn(tool);
        through_runner();
    }
    for (int i = 0; i < ROUNDS; ++i) {
        bare.push_back(bare_spawn(tool));
        runner.push_back(through_runner());
    }
    const double bare_median = median(bare);
    const double runner_median = median(runner);
    std::printf("tool: %s, %d runs each, median\n", tool, ROUNDS);
    std::printf("  bare posix_spawn + waitpid: %8.1f us\n", bare_median);
    std::printf("  run_applescript:            %8.1f us\n", runner_median);
    std::printf("  ratio:                      %8.2fx\n", runner_median / bare_median);
    return 0;
}
