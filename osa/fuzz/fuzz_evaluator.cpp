#include "dry_run_actions.h"
#include "evaluator.h"
#include "parser.h"
#include "script_error.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <new>
#include <sstream>
#include <string>

// Runs any text that parses, in the dry run: desktop commands only print themselves, so nothing
// reaches the shell or the desktop. A run ends at a step and time bound, so a loop cannot hang.
namespace {

constexpr long kMaxSteps = 20000;
constexpr auto kMaxTime = std::chrono::milliseconds(500);

// Not an ActionError: a script's `try` must not be able to catch the bound and run on.
struct RunawayScript {};

class BoundedDryRun : public DryRunActions {
public:
    explicit BoundedDryRun(std::ostream &out)
        : DryRunActions(out), start_(std::chrono::steady_clock::now()) {}

    void step() override
    {
        if (++steps_ > kMaxSteps || std::chrono::steady_clock::now() - start_ > kMaxTime)
            throw RunawayScript{};
    }

    long steps() const { return steps_; }

private:
    std::chrono::steady_clock::time_point start_;
    long steps_ = 0;
};

long run(const std::string &text)
{
    std::ostringstream out;
    std::ostringstream log;
    BoundedDryRun actions(out);
    try {
        const Node script = Parser::parse(text);
        Evaluator evaluator(actions, log);
        evaluator.run(script);
    } catch (const ScriptError &) {
    } catch (const RunawayScript &) {
    } catch (const std::bad_alloc &) {
    }
    return actions.steps();
}

// Until the evaluator reports its steps, loops are the one way a run could hang: leave them out.
bool evaluator_reports_steps = false;

bool has_loop(const std::string &text)
{
    std::string lower;
    for (char c : text)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower.find("repeat") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    evaluator_reports_steps = run("set n to 0\nrepeat 3 times\nset n to n + 1\nend repeat") > 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    if (!evaluator_reports_steps && has_loop(text))
        return 0;
    run(text);
    return 0;
}
