/*
 * Runs the osacompile and osascript command lines, printing to streams the caller supplies. Both
 * start with read_invocation, which turns the arguments into script text, settings and script
 * arguments, and go on only if its ok flag holds. osacompile_main checks the syntax and then
 * writes the source text itself as its output. osascript_main takes or makes the actions, finds or
 * parses the script, evaluates it and prints the result; a ScriptError becomes a printed report
 * and status 1.
 */
#include "osa_commands.h"

#include "desktop_actions.h"
#include "dry_run_actions.h"
#include "evaluator.h"
#include "parsed_scripts.h"
#include "parser.h"
#include "script_error.h"
#include "syntax_check.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <new>

namespace {

const char *const kOsascriptUsage = "usage: osascript [-l language] [-e script] [-i] [-s {ehso}] [programfile] [argument ...]";
const char *const kOsacompileUsage =
    "usage: osacompile [-l language] [-e script] [-o output_file] [-xsu] [-a arch] [-r type:id] [-t type] [-c creator] [file ...]";

// What one command line asked for. The other fields count only while ok is true; when it is false,
// the message has already been printed.
struct Invocation {
    std::string source;
    std::string output = "a.scpt";
    std::vector<std::string> arguments;  // what `on run argv` receives
    bool source_form = false;            // -s s
    bool errors_to_stdout = false;       // -s o
    bool ok = true;
};

bool read_file(const std::string &path, std::string &text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Options as getopt reads them: flags may be grouped (-ss, -sh), a value may follow or be glued on.
Invocation read_invocation(const char *tool, const std::vector<std::string> &args, std::ostream &err)
{
    const bool compile = std::strcmp(tool, "osacompile") == 0;
    const std::string with_value = compile ? "elorctsa" : "els";
    const std::string flags = compile ? "xud" : "i";
    Invocation inv;
    std::vector<std::string> lines;
    std::size_t i = 0;
    const auto fail = [&](const std::string &message) {
        err << tool << ": " << message << '\n' << (compile ? kOsacompileUsage : kOsascriptUsage) << '\n';
        inv.ok = false;
    };
    for (; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "--") {
            ++i;
            break;
        }
        // A lone - is not an option: it ends them and, as the file name, means standard input.
        if (arg.size() < 2 || arg[0] != '-')
            break;
        // A flag moves on to the next letter of the same word, while an option with a value takes
        // all that is left of the word. So -ie takes its script from the next argument, and -ss
        // reads as -s with the value s.
        for (std::size_t k = 1; k < arg.size(); ++k) {
            const char option = arg[k];
            if (flags.find(option) != std::string::npos)
                continue;
            if (with_value.find(option) == std::string::npos) {
                fail(std::string("illegal option -- ") + option);
                return inv;
            }
            std::string value;
            if (k + 1 < arg.size()) {
                value = arg.substr(k + 1);
            } else if (i + 1 < args.size()) {
                // arg still refers to the option's own word after this step, so the letter loop is
                // ended by the right length below.
                value = args[++i];
            } else {
                fail(std::string("option requires an argument -- ") + option);
                return inv;
            }
            k = arg.size();
            if (option == 'e') {
                lines.push_back(value);
            } else if (option == 'o') {
                inv.output = value;
            } else if (option == 's' && !compile) {
                // Letters apply from left to right and later ones win: -s sh ends in display form.
                for (char c : value) {
                    if (c == 's')
                        inv.source_form = true;
                    else if (c == 'h')
                        inv.source_form = false;
                    else if (c == 'o')
                        inv.errors_to_stdout = true;
                    else if (c == 'e')
                        inv.errors_to_stdout = false;
                    else {
                        fail(std::string("unknown output flag -- ") + c);
                        return inv;
                    }
                }
            } else if (option == 'l' && value != "AppleScript") {
                err << tool << ": " << value << ": no such component.\n";
                inv.ok = false;
                return inv;
            }
        }
    }
    std::string file;
    // With -e there is no program file: in osascript -e S a b the script gets a and b, while in
    // osascript f a b the file is f and the script gets the same two.
    if (lines.empty() && i < args.size())
        file = args[i++];
    inv.arguments.assign(args.begin() + static_cast<std::ptrdiff_t>(std::min(i, args.size())), args.end());
    if (!lines.empty()) {
        for (std::size_t n = 0; n < lines.size(); ++n)
            inv.source += (n ? "\n" : "") + lines[n];
    } else if (!file.empty() && file != "-") {
        if (!read_file(file, inv.source)) {
            err << tool << ": " << file << ": " << std::strerror(errno) << '\n';
            inv.ok = false;
        }
    } else {
        inv.source.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }
    return inv;
}

} // namespace

int osacompile_main(const std::vector<std::string> &args, std::ostream &err)
{
    try {
        const Invocation inv = read_invocation("osacompile", args, err);
        if (!inv.ok)
            return 1;
        const std::string error = osa_syntax_error(inv.source);
        if (!error.empty()) {
            err << error << '\n';
            return 1;
        }
        // Opening empties an existing file, so it comes after the syntax check: a script that
        // fails there leaves the old output as it was.
        std::ofstream out(inv.output, std::ios::binary | std::ios::trunc);
        // Flushing here brings a failed write to light before the status is given.
        if (!out || !out.write(inv.source.data(), static_cast<std::streamsize>(inv.source.size())).flush()) {
            err << "osacompile: can’t write " << inv.output << ": " << std::strerror(errno) << '\n';
            return 1;
        }
    } catch (const std::bad_alloc &) {
        err << "osacompile: out of memory\n";
        return 1;
    }
    return 0;
}

int osascript_main(const std::vector<std::string> &args, std::ostream &out, std::ostream &err, Actions *actions,
                   const ParsedScripts *ahead)
{
    const Invocation inv = read_invocation("osascript", args, err);
    if (!inv.ok)
        return 1;
    std::ostream &errors = inv.errors_to_stdout ? out : err;
    try {
        // Owns the actions made here until the evaluation is over; a caller's own actions are only
        // borrowed.
        std::unique_ptr<Actions> own;
        if (!actions) {
            const char *dry = std::getenv("KORVANE_OSA_DRY_RUN");
            if (dry && std::strcmp(dry, "1") == 0)
                own = std::make_unique<DryRunActions>(out);
            else
                own = std::make_unique<DesktopActions>();
            actions = own.get();
        }
        const Node *parsed = ahead ? ahead->find(inv.source) : nullptr;
        // Declared outside the branch because script refers to it for the rest of the block when
        // ahead has no match.
        Node parsed_now;
        if (!parsed) {
            parsed_now = Parser::parse(inv.source);
            parsed = &parsed_now;
        }
        const Node &script = *parsed;
        Evaluator evaluator(*actions, err);
        const Value result = evaluator.run(script, inv.arguments);
        if (!result.is_nothing())
            out << (inv.source_form ? result.source() : result.display()) << '\n';
    } catch (const ScriptError &e) {
        // Pushes out what was printed before the error, so the two keep their order when both
        // streams end in one place.
        out.flush();
        errors << e.report() << '\n';
        return 1;
    } catch (const std::bad_alloc &) {
        out.flush();
        errors << "0:0: execution error: Out of memory. (-108)\n";
        return 1;
    }
    return 0;
}
