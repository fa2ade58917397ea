/*
 * Starts wev as a child process and turns the text it prints into a list of key presses and a
 * count of keymaps. All parsing happens in read_lines(), which start(), presses() and
 * take_keymaps() call, so output that arrives between those calls waits until the next one.
 * start() has to succeed first, since the others read from the process it launched.
 */
#include "wayland_key_recorder.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr int kWaitMs = 15000;
constexpr int kQuietMs = 400;

bool is_modifier(const QString &sym)
{
    static const QRegularExpression modifier(QStringLiteral("^(Shift|Control|Alt|Meta|Super|Hyper)_[LR]$|^ISO_Level3"));
    return modifier.match(sym).hasMatch();
}

} // namespace

WaylandKeyRecorder::~WaylandKeyRecorder()
{
    if (wev_.state() != QProcess::NotRunning) {
        wev_.kill();
        wev_.waitForFinished(5000);
    }
}

bool WaylandKeyRecorder::start()
{
    const QString wev = QStandardPaths::findExecutable(QStringLiteral("wev"));
    if (wev.isEmpty())
        return false;
    // wev writes to a pipe in large blocks; stdbuf makes it give each line as it comes.
    wev_.start(QStringLiteral("stdbuf"), {QStringLiteral("-oL"), wev, QStringLiteral("-f"), QStringLiteral("wl_keyboard")});
    QElapsedTimer waited;
    waited.start();
    // Ends on focus, after 15 seconds, or as soon as wev exits, so a tool that cannot run does not
    // cost the full wait.
    while (!focused_ && waited.elapsed() < kWaitMs && wev_.state() != QProcess::NotRunning) {
        wev_.waitForReadyRead(100);
        read_lines();
    }
    return focused_;
}

void WaylandKeyRecorder::read_lines()
{
    static const QRegularExpression key(QStringLiteral("\\] key: .*state: (\\d)"));
    static const QRegularExpression sym(QStringLiteral("^\\s+sym: (\\S+)"));
    static const QRegularExpression depressed(QStringLiteral("^\\s+depressed: [0-9A-Fa-f]+:?(.*)$"));
    pending_ += wev_.readAllStandardOutput();
    int end = 0;
    // Only whole lines are parsed; a line cut off by the read stays in pending_ until its end
    // arrives.
    while ((end = pending_.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(pending_.left(end));
        pending_.remove(0, end + 1);
        if (line.contains(QLatin1String("] enter:")))
            focused_ = true;
        if (line.contains(QLatin1String("] keymap:")))
            ++keymaps_;
        if (const auto match = key.match(line); match.hasMatch()) {
            in_press_ = match.captured(1) == QLatin1String("1");
            continue;
        }
        // "depressed: 00000005: Shift Control" becomes "Shift+Control"; the value stays until the
        // next such line replaces it.
        if (const auto match = depressed.match(line); match.hasMatch())
            modifiers_ = match.captured(1).simplified().replace(QLatin1Char(' '), QLatin1Char('+'));
        if (const auto match = sym.match(line); match.hasMatch() && in_press_) {
            // One press gives at most one symbol: the flag is spent here, and a release line
            // (state 0) clears it too.
            in_press_ = false;
            if (!is_modifier(match.captured(1)))
                presses_ << (modifiers_.isEmpty() ? QString() : modifiers_ + QLatin1Char('+')) + match.captured(1);
        }
    }
}

int WaylandKeyRecorder::take_keymaps()
{
    read_lines();
    const int seen = keymaps_;
    keymaps_ = 0;
    return seen;
}

QStringList WaylandKeyRecorder::presses(int at_least)
{
    QElapsedTimer waited;
    waited.start();
    while (presses_.size() < at_least && waited.elapsed() < kWaitMs) {
        wev_.waitForReadyRead(100);
        read_lines();
    }
    QElapsedTimer quiet;
    quiet.start();
    // Any output, releases included, restarts the 400 ms.
    while (quiet.elapsed() < kQuietMs) {
        if (wev_.waitForReadyRead(50))
            quiet.restart();
        read_lines();
    }
    QStringList got;
    got.swap(presses_);
    return got;
}
