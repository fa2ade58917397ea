// Stands in for the program in tests that kill it: runs one script the way the program
// does, through the warm runner or by starting osascript itself, and waits for it.
//
//     script_host warm RUNNER SCRIPT      the runner takes the script as it starts
//     script_host spare RUNNER SCRIPT     its warmed-up spare takes it
//     script_host direct OSASCRIPT SCRIPT
#include "utils/child_process.h"
#include "utils/warm_runner.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <chrono>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: script_host warm|spare|direct TOOL SCRIPT\n");
        return 2;
    }
    const QStringList tool_arguments{QStringLiteral("-e"), arguments[3]};
    constexpr std::chrono::minutes limit{10};
    if (arguments[1] != QLatin1String("direct")) {
        static auto *runner = new WarmRunner(arguments[2]);
        if (arguments[1] == QLatin1String("spare")) {
            runner->start();
            QThread::sleep(3);
        }
        return runner->run(tool_arguments, limit) ? 0 : 1;
    }
    run_child_process(arguments[2], tool_arguments, limit);
    return 0;
}
