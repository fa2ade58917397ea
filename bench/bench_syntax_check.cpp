// One syntax check of a 50-line script: in-process (the parser osacompile uses) against the
// osacompile process the program started before, and against a check answered from the
// cache. Each in-process check gets a text of its own, so none is answered from the cache.
//
//     bin/bench_syntax_check [repeats]      (default 200)
#include "utils/applescript.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

QString fifty_lines(int variant)
{
    QString script;
    for (int line = 0; line < 49; ++line) {
        switch (line % 5) {
        case 0: script += QStringLiteral("set counter to %1\n").arg(line); break;
        case 1: script += QStringLiteral("if counter > 3 then set counter to counter - 1\n"); break;
        case 2: script += QStringLiteral("tell application \"System Events\" to key code 124 using {control down}\n"); break;
        case 3: script += QStringLiteral("set label to \"pad \" & counter\n"); break;
        default: script += QStringLiteral("delay 0.1\n"); break;
        }
    }
    return script + QStringLiteral("return %1").arg(variant);
}

double median_ms(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return static_cast<double>(ns[ns.size() / 2]) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 200;
    QTextStream out(stdout);

    std::vector<qint64> in_process;
    std::vector<qint64> cached;
    for (int run = 0; run < repeats; ++run) {
        const QString script = fifty_lines(run);
        QElapsedTimer clock;
        clock.start();
        const bool valid = validate_applescript(script).success;
        in_process.push_back(clock.nsecsElapsed());
        clock.restart();
        validate_applescript(script);
        cached.push_back(clock.nsecsElapsed());
        if (!valid) {
            out << "the script does not compile\n";
            return 1;
        }
    }

    // The same compiler, set by hand, is always started as a process.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("osacompile"));
    QFile::copy(osacompile_path(), copy);
    set_script_tool_paths(osascript_path(), copy);
    std::vector<qint64> process;
    for (int run = 0; run < std::min(repeats, 50); ++run) {
        const QString script = fifty_lines(run);
        QElapsedTimer clock;
        clock.start();
        validate_applescript(script);
        process.push_back(clock.nsecsElapsed());
    }

    out << "syntax check of one 50-line script | median ms\n";
    out << QString::asprintf("osacompile process (before)        | %8.3f\n", median_ms(process));
    out << QString::asprintf("in-process                         | %8.3f\n", median_ms(in_process));
    out << QString::asprintf("kept result (cache)                | %8.4f\n", median_ms(cached));
    return 0;
}
