#include "utils/applescript.h"

#include "platform/in_process_syntax_check.h"
#include "platform/script_tools_path.h"
#include "utils/child_process.h"
#include "utils/console.h"
#include "utils/script_budget.h"
#include "utils/syntax_check_cache.h"
#include "utils/warm_runner.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

struct ToolPaths {
    QString osascript;
    QString osacompile;
    // Only the program's own osascript has a warm runner beside it.
    bool warm = true;
    // The platform's own osacompile, whose check can be made in this process.
    bool own_compiler = true;
};

// Never destroyed: detached script threads may still read them while the program exits.
std::mutex &paths_mutex()
{
    static auto *mutex = new std::mutex;
    return *mutex;
}

ToolPaths &tool_paths()
{
    static auto *paths = new ToolPaths{default_script_tool_path(QStringLiteral("osascript")),
                                       default_script_tool_path(QStringLiteral("osacompile")), true, true};
    return *paths;
}

// Never destroyed, like everything detached script threads use. None where the
// platform has no warm runner.
WarmRunner *warm_runner()
{
    static WarmRunner *runner = [] {
        const QString path = warm_runner_path();
        return path.isEmpty() ? nullptr : new WarmRunner(path);
    }();
    return runner;
}


ScriptBudget &budget()
{
    static auto *one = new ScriptBudget(MAX_RUNS_PER_MAPPING, MAX_RUNS_IN_FLIGHT);
    return *one;
}

SyntaxCheckCache &syntax_cache()
{
    static auto *cache = new SyntaxCheckCache;
    return *cache;
}

// The in-process check stands in for the platform's own osacompile only: a compiler set by
// hand (a test's fake) is always started as a process.
InProcessSyntaxCheck in_process_check()
{
    std::lock_guard<std::mutex> guard(paths_mutex());
    return tool_paths().own_compiler ? in_process_syntax_check() : nullptr;
}

std::atomic<long long> run_limit_ms{10000};
std::atomic<long long> check_limit_ms{8000};

// The first count characters, never cutting a surrogate pair in two.
QString first_characters(const QString &text, int count)
{
    qsizetype units = 0;
    for (int n = 0; n < count && units < text.size(); ++n) {
        const bool pair = text.at(units).isHighSurrogate() && units + 1 < text.size()
            && text.at(units + 1).isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return text.left(units);
}

QString decoded(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).trimmed();
}

// A command line cannot carry a NUL: the script would silently end there.
std::optional<QString> nul_error(const QString &script)
{
    const qsizetype at = script.indexOf(QChar(0));
    if (at < 0)
        return std::nullopt;
    return QStringLiteral("%1:%2: syntax error: A null character (U+0000) can’t go here. (-2741)").arg(at).arg(at + 1);
}

// The warm runner when the program's own osascript is the tool; none otherwise.
WarmRunner *usable_warm_runner()
{
    std::lock_guard<std::mutex> guard(paths_mutex());
    return tool_paths().warm ? warm_runner() : nullptr;
}

QStringList tool_arguments(const QString &script)
{
    return {QStringLiteral("-e"), script};
}

std::chrono::milliseconds run_limit()
{
    return std::chrono::milliseconds(run_limit_ms.load());
}

// Runs the script with the tool, finishing a start the warm runner was already given.
ChildRun run_script_tool(const QString &script, const std::optional<WarmRunner::Request> &sent = std::nullopt)
{
    if (WarmRunner *runner = usable_warm_runner()) {
        std::optional<ChildRun> run = sent ? runner->finish(*sent, run_limit()) : runner->run(tool_arguments(script), run_limit());
        if (run)
            return *run;
    }
    return run_child_process(osascript_path(), tool_arguments(script), run_limit());
}

QString final_script(const QString &script_string, std::optional<int> midi_value)
{
    return midi_value ? QStringLiteral("set midi_value to %1\n").arg(*midi_value) + script_string : script_string;
}

ScriptResult script_result(const ChildRun &run)
{
    switch (run.outcome) {
    case ChildRun::Outcome::TimedOut:
        print_line(QStringLiteral("[AppleScript] FAILED: Script timed out (10s limit)"));
        return {false, QStringLiteral("Error: Script timed out (10s limit)")};
    case ChildRun::Outcome::Failed:
        print_line(QStringLiteral("[AppleScript] FAILED: %1").arg(run.error));
        return {false, QStringLiteral("Error: %1").arg(run.error)};
    case ChildRun::Outcome::Exited:
        break;
    }
    if (run.exit_status == 0)
        return {true, decoded(run.standard_output)};
    const QString error = decoded(run.standard_error);
    print_line(QStringLiteral("[AppleScript] FAILED (rc=%1): %2").arg(run.exit_status).arg(error));
    return {false, error};
}

ScriptResult run_final_script(const QString &script, const std::optional<WarmRunner::Request> &sent = std::nullopt)
{
    if (const std::optional<QString> error = nul_error(script)) {
        print_line(QStringLiteral("[AppleScript] FAILED: %1").arg(*error));
        return {false, *error};
    }
    return script_result(run_script_tool(script, sent));
}

} // namespace

QString osascript_path()
{
    std::lock_guard<std::mutex> guard(paths_mutex());
    return tool_paths().osascript;
}

QString osacompile_path()
{
    std::lock_guard<std::mutex> guard(paths_mutex());
    return tool_paths().osacompile;
}

void set_script_tool_paths(const QString &osascript, const QString &osacompile)
{
    {
        std::lock_guard<std::mutex> guard(paths_mutex());
        tool_paths() = ToolPaths{osascript, osacompile, osascript == default_script_tool_path(QStringLiteral("osascript")),
                                 osacompile == default_script_tool_path(QStringLiteral("osacompile"))};
    }
    syntax_cache().clear();
}

void set_script_time_limits(std::chrono::milliseconds run_limit, std::chrono::milliseconds check_limit)
{
    run_limit_ms = run_limit.count();
    check_limit_ms = check_limit.count();
}

ScriptResult run_applescript(const QString &script_string, std::optional<int> midi_value)
{
    return run_final_script(final_script(script_string, midi_value));
}

void run_applescript_async(const QString &script_string, std::optional<int> midi_value, std::uint64_t mapping,
                           ScriptResultHandler on_result)
{
    switch (budget().try_take(mapping)) {
    case ScriptBudget::Refusal::MappingFull:
        print_line(QStringLiteral("[AppleScript] Trigger skipped: %1 runs of this mapping are still going: %2...")
                       .arg(MAX_RUNS_PER_MAPPING)
                       .arg(first_characters(script_string, 80)));
        return;
    case ScriptBudget::Refusal::TotalFull:
        print_line(QStringLiteral("[AppleScript] Trigger skipped: %1 scripts are still running: %2...")
                       .arg(MAX_RUNS_IN_FLIGHT)
                       .arg(first_characters(script_string, 80)));
        return;
    case ScriptBudget::Refusal::None:
        break;
    }
    // The thread gets a text of its own, not one shared with the caller: Qt's reference
    // counts, released inside Qt, are invisible to ThreadSanitizer.
    QString script = final_script(QString(script_string.constData(), script_string.size()), midi_value);
    // The warm runner starts making the script's child now; the thread only waits for it.
    // The line is printed after: waking the output's thread first would delay the script.
    // The spare that takes the request was woken on this processor: it goes first, rather than
    // wait for the line and the thread.
    std::optional<WarmRunner::Request> sent;
    if (WarmRunner *runner = usable_warm_runner(); runner && !nul_error(script))
        sent = runner->send(tool_arguments(script));
    if (sent)
        std::this_thread::yield();
    print_line(QStringLiteral("[AppleScript] Async trigger: %1...").arg(first_characters(script_string, 80)));
    try {
        std::thread([script = std::move(script), sent, mapping, on_result = std::move(on_result)] {
            const ScriptResult result = run_final_script(script, sent);
            budget().give_back(mapping);
            if (!result.success)
                print_line(QStringLiteral("[AppleScript] Async result: FAILED - %1").arg(result.text));
            if (on_result) {
                try {
                    on_result(result);
                } catch (const std::exception &error) {
                    print_line(QStringLiteral("[AppleScript] FAILED: %1").arg(QString::fromLocal8Bit(error.what())));
                }
            }
        }).detach();
    } catch (const std::system_error &error) {
        print_line(QStringLiteral("[AppleScript] FAILED: %1").arg(QString::fromLocal8Bit(error.what())));
        // A child already on its way is followed here rather than left without its limit.
        if (sent)
            script_result(run_script_tool(QString(), sent));
        budget().give_back(mapping);
    }
}

ScriptResult run_applescript_in_turn(const QString &script_string, int midi_value)
{
    budget().take_waiting(0);
    const ScriptResult result = run_applescript(script_string, midi_value);
    budget().give_back(0);
    return result;
}

void start_script_runner()
{
    if (WarmRunner *runner = usable_warm_runner())
        runner->start();
}

int scripts_in_flight()
{
    return budget().in_flight();
}

std::optional<ScriptResult> known_syntax_check(const QString &script_string)
{
    if (script_string.trimmed().isEmpty())
        return ScriptResult{true, QString()};
    if (const std::optional<QString> error = nul_error(script_string))
        return ScriptResult{false, *error};
    if (std::optional<ScriptResult> cached = syntax_cache().find(script_string))
        return cached;
    const InProcessSyntaxCheck check = in_process_check();
    if (!check)
        return std::nullopt;
    ScriptResult result;
    try {
        const QString error = check(script_string);
        result = {error.isEmpty(), error};
    } catch (const std::exception &e) {
        return ScriptResult{false, QString::fromLocal8Bit(e.what())};
    }
    syntax_cache().store(script_string, result);
    return result;
}

ScriptResult validate_applescript(const QString &script_string)
{
    if (std::optional<ScriptResult> known = known_syntax_check(script_string))
        return *known;
    const ChildRun run = run_child_process(
        osacompile_path(),
        {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"), script_string},
        std::chrono::milliseconds(check_limit_ms.load()));
    switch (run.outcome) {
    case ChildRun::Outcome::TimedOut:
        return {false, QStringLiteral("Error: Syntax check timed out")};
    case ChildRun::Outcome::Failed:
        return {false, run.error};
    case ChildRun::Outcome::Exited:
        break;
    }
    // Only the compiler's own verdict is kept: a time-out or a failed start may pass.
    const ScriptResult result = run.exit_status == 0 ? ScriptResult{true, QString()}
                                                     : ScriptResult{false, decoded(run.standard_error)};
    syntax_cache().store(script_string, result);
    return result;
}
