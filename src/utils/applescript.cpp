#include "utils/applescript.h"

#include "platform/in_process_syntax_check.h"
#include "platform/script_tools_path.h"
#include "utils/child_process.h"
#include "utils/console.h"
#include "utils/syntax_check_cache.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

struct ToolPaths {
    QString osascript;
    QString osacompile;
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
                                       default_script_tool_path(QStringLiteral("osacompile"))};
    return *paths;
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
        tool_paths() = ToolPaths{osascript, osacompile,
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
    const QString script = midi_value
        ? QStringLiteral("set midi_value to %1\n").arg(*midi_value) + script_string
        : script_string;
    const ChildRun run = run_child_process(osascript_path(), {QStringLiteral("-e"), script},
                                           std::chrono::milliseconds(run_limit_ms.load()));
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

void run_applescript_async(const QString &script_string, std::optional<int> midi_value)
{
    print_line(QStringLiteral("[AppleScript] Async trigger: %1...").arg(first_characters(script_string, 80)));
    // The thread gets a text of its own, not one shared with the caller: Qt's reference
    // counts, released inside Qt, are invisible to ThreadSanitizer.
    QString script(script_string.constData(), script_string.size());
    try {
        std::thread([script = std::move(script), midi_value] {
            const ScriptResult result = run_applescript(script, midi_value);
            if (!result.success)
                print_line(QStringLiteral("[AppleScript] Async result: FAILED - %1").arg(result.text));
        }).detach();
    } catch (const std::system_error &error) {
        print_line(QStringLiteral("[AppleScript] FAILED: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}

std::optional<ScriptResult> known_syntax_check(const QString &script_string)
{
    if (script_string.trimmed().isEmpty())
        return ScriptResult{true, QString()};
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
