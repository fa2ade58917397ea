#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

struct ScriptResult {
    bool success = false;
    QString text;
};

// Scripts in flight at once: for one mapping, and in all.
inline constexpr int MAX_RUNS_PER_MAPPING = 16;
inline constexpr int MAX_RUNS_IN_FLIGHT = 64;

ScriptResult run_applescript(const QString &script_string, std::optional<int> midi_value = std::nullopt);
// Called on the script's thread with the result of a run that ended, successful or not.
using ScriptResultHandler = std::function<void(const ScriptResult &result)>;

// `mapping` is the identity of the record whose script this is (0: none); a trigger
// beyond the bounds above is skipped with a printed line, and `on_result` is not called.
void run_applescript_async(const QString &script_string, std::optional<int> midi_value = std::nullopt,
                           std::uint64_t mapping = 0, ScriptResultHandler on_result = {});
// A run that waits for a place among the scripts in flight rather than being skipped:
// the value workers, which run one script at a time each.
ScriptResult run_applescript_in_turn(const QString &script_string, int midi_value);
// Scripts started by run_applescript_async or run_applescript_in_turn not yet ended.
int scripts_in_flight();
// Starts the warm script runner where the platform has one, so that the first trigger
// does not wait for it to start.
void start_script_runner();
// Checks syntax: in this process where the platform's own osacompile allows it, otherwise by
// starting the compiler (which may block for the check's time limit). Results are kept by
// script text for the life of the program.
ScriptResult validate_applescript(const QString &script_string);
// The check's result when it is known without starting a process: blank text, a result
// already kept, or the in-process check. None when only the compiler's process can tell.
std::optional<ScriptResult> known_syntax_check(const QString &script_string);

// The two tools come from one place: the system paths on macOS, the folder of the
// running program elsewhere. Tests point them at fakes.
QString osascript_path();
QString osacompile_path();
void set_script_tool_paths(const QString &osascript, const QString &osacompile);

// How long a run (10 s) and a syntax check (8 s) may take; tests shorten them.
void set_script_time_limits(std::chrono::milliseconds run_limit, std::chrono::milliseconds check_limit);
