// Growing lists and texts item by item in a script, against a loop that only counts, all in one
// run and in-process (no process start). Run from the build folder: bin/bench_osa_lists
#include "dry_run_actions.h"
#include "osa_commands.h"

#include <chrono>
#include <ctime>
#include <cstdio>
#include <sstream>
#include <string>

namespace {

// Times scripts by running each in-process through osascript_main, and prints a row per script
// with wall and CPU time, also as multiples of a baseline. seconds_for does the timing and hands
// back what the script printed, row formats both, and main times the baseline first because every
// row divides by it.
struct Timing {
    double wall = 0;
    double cpu = 0;  // this process's CPU time, which the machine's load disturbs less
};

Timing seconds_for(const std::string &script, std::string &printed)
{
    std::ostringstream out;
    std::ostringstream err;
    DryRunActions actions(out);
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpu_start = std::clock();
    // The CPU clock starts after the wall clock and is read before it, so the CPU interval lies
    // inside the wall interval.
    const int status = osascript_main({"-e", script}, out, err, &actions);
    Timing t;
    t.cpu = static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
    t.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A failing script does not stop the run: its error text takes the place of the result and
    // shows up in the row.
    printed = status == 0 ? out.str() : err.str();
    while (!printed.empty() && printed.back() == '\n')
        printed.pop_back();
    return t;
}

void row(const char *what, const std::string &script, const Timing &baseline)
{
    std::string printed;
    const Timing t = seconds_for(script, printed);
    std::printf("%-50s %8.3f s %7.1fx %8.3f s %7.1fx  -> %s\n", what, t.wall, t.wall / baseline.wall, t.cpu,
                t.cpu / baseline.cpu, printed.substr(0, 24).c_str());
}

std::string chain(int terms)
{
    std::string s = "1";
    // Starts at 1 because the first term is already there: terms = 3 gives 1+1+1, and 1 or less
    // gives just 1.
    for (int i = 1; i < terms; ++i)
        s += "+1";
    return s;
}

} // namespace

int main()
{
    double load = 0;
    if (FILE *f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = 0;
        std::fclose(f);
    }
    std::printf("load average %.2f\n", load);
    std::string printed;
    std::printf("%-50s %10s %8s %10s %8s\n", "script", "wall", "x base", "cpu", "x base");
    const Timing baseline = seconds_for("set n to 0\nrepeat with i from 1 to 100000\nset n to i\nend repeat\nn", printed);
    // The baseline script runs again as a row of its own, so how far its ratio strays from 1.0x
    // hints at the noise in the others.
    row("baseline: loop of 100,000 assignments", "set n to 0\nrepeat with i from 1 to 100000\nset n to i\nend repeat\nn",
        baseline);
    row("set end of L to i, 100,000 items",
        "set L to {}\nrepeat with i from 1 to 100000\nset end of L to i\nend repeat\ncount of L", baseline);
    row("set L to L & {i}, 20,000 times",
        "set L to {}\nrepeat with i from 1 to 20000\nset L to L & {i}\nend repeat\ncount of L", baseline);
    row("set L to L & i, 100,000 times",
        "set L to {}\nrepeat with i from 1 to 100000\nset L to L & i\nend repeat\ncount of L", baseline);
    row("set s to s & \"x\", 100,000 times",
        "set s to \"\"\nrepeat 100000 times\nset s to s & \"x\"\nend repeat\nlength of s", baseline);
    // Ratios compare whole scripts, not passes: at 1.0x, each of these 2,000 passes would cost as
    // much as 50 baseline passes.
    row("shared list (M is L): L & {i} copies, 2,000 times",
        "set L to {}\nset M to L\nrepeat with i from 1 to 2000\nset L to L & {i}\nset M to L\nend repeat\ncount of L",
        baseline);
    row("operator chain of 14,000 terms", chain(14000), baseline);
    return 0;
}
