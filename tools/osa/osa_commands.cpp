#include "osa_commands.h"

#include "desktop_actions.h"
#include "dry_run_actions.h"
#include "evaluator.h"
#include "parser.h"
#include "script_error.h"
#include "syntax_check.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

namespace {

struct Invocation {
    std::string source;
    std::string output = "a.scpt";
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

// Options that take a value and do not matter here (-s flags, -l language, -d, -x, -t, -c).
bool ignored_with_value(const std::string &arg) { return arg == "-l" || arg == "-t" || arg == "-c"; }

Invocation read_invocation(const char *tool, const std::vector<std::string> &args, std::ostream &err)
{
    Invocation inv;
    std::vector<std::string> lines;
    std::string file;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if ((arg == "-e" || arg == "-o" || ignored_with_value(arg)) && i + 1 >= args.size()) {
            err << tool << ": option requires an argument -- " << arg.substr(1) << '\n';
            inv.ok = false;
            return inv;
        }
        if (arg == "-e") {
            lines.push_back(args[++i]);
        } else if (arg == "-o") {
            inv.output = args[++i];
        } else if (ignored_with_value(arg)) {
            ++i;
        } else if (arg.size() > 1 && arg[0] == '-') {
            continue;
        } else if (file.empty() && lines.empty()) {
            file = arg;
            break;
        } else {
            break;
        }
    }
    if (!lines.empty()) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            inv.source += (i ? "\n" : "") + lines[i];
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
    const Invocation inv = read_invocation("osacompile", args, err);
    if (!inv.ok)
        return 1;
    const std::string error = osa_syntax_error(inv.source);
    if (!error.empty()) {
        err << error << '\n';
        return 1;
    }
    std::ofstream out(inv.output, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(inv.source.data(), static_cast<std::streamsize>(inv.source.size())).flush()) {
        err << "osacompile: can’t write " << inv.output << ": " << std::strerror(errno) << '\n';
        return 1;
    }
    return 0;
}

int osascript_main(const std::vector<std::string> &args, std::ostream &out, std::ostream &err, Actions *actions)
{
    const Invocation inv = read_invocation("osascript", args, err);
    if (!inv.ok)
        return 1;
    std::unique_ptr<Actions> own;
    if (!actions) {
        const char *dry = std::getenv("KORVANE_OSA_DRY_RUN");
        if (dry && std::strcmp(dry, "1") == 0)
            own = std::make_unique<DryRunActions>(out);
        else
            own = std::make_unique<DesktopActions>();
        actions = own.get();
    }
    try {
        const Node script = Parser::parse(inv.source);
        Evaluator evaluator(*actions, err);
        const Value result = evaluator.run(script);
        if (!result.is_nothing())
            out << result.display() << '\n';
    } catch (const ScriptError &e) {
        out.flush();
        err << e.report() << '\n';
        return 1;
    }
    return 0;
}
