// Start-up to exit of the osascript/osacompile stand-ins against a bare C program that prints
// one line, measured side by side in one run. Run from the build folder: bin/bench_osa [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

std::string own_folder()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    std::string p(path, static_cast<std::size_t>(n));
    return p.substr(0, p.rfind('/'));
}

// A fresh Sample already means failure; time_run fills in both times only after a clean exit.
struct Sample {
    double wall_us = -1;  // spawn to exit; negative when the program could not run
    double cpu_us = 0;    // the child's user + system time, which machine load disturbs less
};

double micros(const timeval &t) { return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec); }

// Output is discarded.
Sample time_run(const std::vector<std::string> &argv)
{
    // The pointers refer to the strings in argv, which stay alive through the call. The closing
    // null marks the end of the list for posix_spawn.
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Applies to the child alone and only to its standard output; its error messages still reach
    // the terminal.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first argument must be a path. It returns the error
    // number itself, 0 for success.
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Sample sample;
    if (rc != 0)
        return sample;
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, where RUSAGE_CHILDREN would add up all the
    // children so far.
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    // A child that was killed or ended with a nonzero code gives no timing, so main stops instead
    // of averaging failures.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return sample;
    sample.wall_us = std::chrono::duration<double, std::micro>(end - start).count();
    sample.cpu_us = micros(usage.ru_utime) + micros(usage.ru_stime);
    return sample;
}

// A script of the size people attach to a fader: 50 lines of variables, lists, text and loops.
std::string fifty_line_script()
{
    // Five opening lines, four blocks of ten and five closing lines make 50. The script looks for
    // the preset nearest to 64 / 127 * 100, about 50.4, which is 50, and returns "Preset 50
    // (100)". Blocks after the first find no smaller distance but still do the comparing.
    std::string s = "set midi_value to 64\n"
                    "set percent to midi_value / 127 * 100\n"
                    "set presets to {0, 25, 50, 75, 100}\n"
                    "set best to 0\n"
                    "set bestDistance to 1000\n";
    for (int i = 0; i < 4; ++i) {
        s += "repeat with i from 1 to 5\n"
             "    set p to item i of presets\n"
             "    set d to p - percent\n"
             "    if d < 0 then set d to -d\n"
             "    if d < bestDistance then\n"
             "        set bestDistance to d\n"
             "        set best to p\n"
             "    end if\n"
             "end repeat\n"
             "set label to \"Preset \" & best\n";
    }
    return s + "set total to 0\n"
               "set total to total + best\n"
               "set total to total * 2\n"
               "set label to label & \" (\" & total & \")\"\n"
               "return label\n";
}

std::string load_average()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// For an even count it takes the upper of the two middle values: element 100 of 200.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const std::string bin = own_folder();
    // mkdtemp writes the real name over the X's, so this has to be a writable array, not a pointer
    // to a literal.
    char folder[] = "/tmp/bench_osa_XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string source = std::string(folder) + "/bare.c";
    const std::string bare = std::string(folder) + "/bare";
    // The temporary stream closes at the end of this statement, so the source is fully written
    // before cc reads it.
    std::ofstream(source) << "#include <stdio.h>\nint main(void) { puts(\"1\"); return 0; }\n";
    const std::string compile = "cc -O2 -o " + bare + " " + source;
    if (std::system(compile.c_str()) != 0) {
        std::fprintf(stderr, "cannot compile the bare program with cc\n");
        return 1;
    }
    const std::string script = fifty_line_script();
    const std::string snippet = "tell application \"System Events\" to key code 124 using {control down}";
    // Must stay in step with names below, which is read by the same index. The bare program has to
    // be first, since element 0 is the base of the ratios.
    const std::vector<std::vector<std::string>> commands = {
        {bare},
        {bin + "/osascript", "-e", "return 1"},
        {bin + "/osascript", "-e", script},
        {bin + "/osacompile", "-o", "/dev/null", "-e", snippet},
        {bin + "/osacompile", "-o", "/dev/null", "-e", script},
    };
    const char *names[] = {"bare C program printing one line", "osascript -e 'return 1'",
                           "osascript -e <50-line script>", "osacompile -o /dev/null -e <guidance snippet>",
                           "osacompile -o /dev/null -e <50-line script>"};
    const std::string load_before = load_average();
    std::vector<std::vector<double>> wall(commands.size());
    std::vector<std::vector<double>> cpu(commands.size());
    for (int i = 0; i < runs; ++i) {
        // Each round runs each command once, so a change in machine load during the benchmark
        // touches them all alike.
        for (std::size_t c = 0; c < commands.size(); ++c) {
            const Sample s = time_run(commands[c]);
            if (s.wall_us < 0) {
                std::fprintf(stderr, "%s failed to run\n", names[c]);
                return 1;
            }
            wall[c].push_back(s.wall_us);
            cpu[c].push_back(s.cpu_us);
        }
    }
    // rmdir removes only an empty folder, so both files go first.
    std::remove(source.c_str());
    std::remove(bare.c_str());
    rmdir(folder);
    const double wall_base = median(wall[0]);
    const double cpu_base = median(cpu[0]);
    std::printf("%d runs each, interleaved; medians; load average %s before, %s after\n", runs,
                load_before.c_str(), load_average().c_str());
    std::printf("%-46s %8s %7s %8s %7s\n", "program", "wall ms", "x bare", "cpu ms", "x bare");
    for (std::size_t c = 0; c < commands.size(); ++c) {
        const double w = median(wall[c]);
        const double u = median(cpu[c]);
        // Times are kept in microseconds and printed in milliseconds: 2,400 us against a base of
        // 800 us shows as 2.40 and 3.00. The CPU base can be 0 when the accounting is too coarse
        // for so short a program; the ratio is then printed as 0.
        std::printf("%-46s %8.2f %7.2f %8.2f %7.2f\n", names[c], w / 1000.0, w / wall_base, u / 1000.0,
                    cpu_base > 0 ? u / cpu_base : 0.0);
    }
    return 0;
}
