/*
 * Runs helper programs for desktop actions and turns every outcome but success into an
 * ActionError. Both public entry points share one loop and differ in a single flag: whether a
 * program that ran and failed ends the search or hands over to the next candidate. Candidates that
 * are not installed or do not start are passed over silently.
 */
#include "desktop_command.h"

#include "action_error.h"
#include "child_process.h"
#include "desktop_tools.h"

namespace {

std::string first_line(const std::string &text)
{
    std::string line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

std::string attempt(const std::vector<std::vector<std::string>> &choices, const std::string &construct,
                    const std::string &package, int timeout_ms, bool keep_trying)
{
    std::string failure;
    for (const auto &argv : choices) {
        if (!DesktopTools::installed(argv.front()))
            continue;
        const ChildProcess::Result r = ChildProcess::run(argv, timeout_ms);
        if (!r.started)
            continue;
        // The timeout is tested before the status, so a program that ran out of time is reported
        // as such whatever status it carries.
        if (r.timed_out)
            failure = construct + ": " + argv.front() + " did not finish in time.";
        else if (r.status != 0)
            failure = construct + ": " + (first_line(r.err).empty() ? argv.front() + " exited with status "
                                                                           + std::to_string(r.status)
                                                                     : first_line(r.err));
        else
            return r.out;
        if (!keep_trying)
            break;
    }
    // Each failure overwrites the one before, so after several failures the error names the last
    // program that ran. The text is empty only when none of them started.
    if (!failure.empty())
        throw ActionError(failure, DesktopTools::kServiceError);
    std::vector<std::string> programs;
    for (const auto &argv : choices)
        programs.push_back(argv.front());
    // missing throws, so control does not run off the end without a return value.
    DesktopTools::missing(construct, programs, package);
}

} // namespace

std::string DesktopCommand::run(const std::vector<std::vector<std::string>> &choices, const std::string &construct,
                                const std::string &package, int timeout_ms)
{
    return attempt(choices, construct, package, timeout_ms, false);
}

std::string DesktopCommand::run_any(const std::vector<std::vector<std::string>> &choices,
                                    const std::string &construct, const std::string &package, int timeout_ms)
{
    return attempt(choices, construct, package, timeout_ms, true);
}
