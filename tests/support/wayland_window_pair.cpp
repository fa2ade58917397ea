/*
 * Runs two copies of a window program and follows their focus through the words they print on
 * standard output. open() starts them in turn and waits with becomes(); the static checks drive
 * the desktop those windows are on through run_desktop_script(), so a suite calls open() before
 * them. The bounds rows and check_bounds_row() are the two halves of one data-driven test.
 */
#include "wayland_window_pair.h"

#include "desktop_script.h"

#include <QElapsedTimer>
#include <QtTest>

WaylandWindowPair::~WaylandWindowPair()
{
    for (QProcess *window : {&alpha_, &beta_}) {
        window->kill();
        window->waitForFinished(5000);
    }
}

bool WaylandWindowPair::open(const QString &program)
{
    alpha_.start(program, {QStringLiteral("alpha")});
    // Alpha must hold the focus before beta starts, or alpha's later "inactive" would not show
    // that beta took it.
    if (!becomes(alpha_, QStringLiteral("active")))
        return false;
    beta_.start(program, {QStringLiteral("beta")});
    return becomes(beta_, QStringLiteral("active")) && becomes(alpha_, QStringLiteral("inactive"));
}

bool WaylandWindowPair::becomes(QProcess &window, const QString &state)
{
    QElapsedTimer waited;
    waited.start();
    QString last;
    while (waited.elapsed() < 15000) {
        // Takes in all lines waiting before comparing: with "active" and "inactive" both buffered,
        // the window counts as inactive.
        while (window.canReadLine())
            last = QString::fromUtf8(window.readLine()).trimmed();
        if (last == state)
            return true;
        window.waitForReadyRead(100);
    }
    return false;
}

void WaylandWindowPair::add_bounds_rows()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("get");
    QTest::addColumn<QString>("expected");
    // Bounds are left, top, right, bottom, so this is a window of 400 by 300 at 100, 80.
    QTest::newRow("bounds of the application's front window")
        << "tell application \"Alpha\" to set bounds of front window to {100, 80, 500, 380}"
        << "tell application \"Alpha\" to get bounds of front window" << "100, 80, 500, 380";
    QTest::newRow("position and size of a process's window")
        << "tell application \"System Events\" to tell process \"beta\"\ntell window 1\n"
           "set position to {40, 30}\nset size to {320, 200}\nend tell\nend tell"
        << "tell application \"System Events\" to tell process \"beta\"\nset p to position of window 1\n"
           "set s to size of window 1\nend tell\nreturn p & s"
        << "40, 30, 320, 200";
}

void WaylandWindowPair::check_bounds_row()
{
    QFETCH(QString, set);
    QFETCH(QString, get);
    QFETCH(QString, expected);
    const auto [status, error] = run_desktop_script(set);
    QCOMPARE(error, QString());
    QCOMPARE(status, 0);
    QString out;
    // The comma expression runs the reading script again on each try and then yields what it
    // printed.
    QTRY_COMPARE_WITH_TIMEOUT((run_desktop_script(get, &out), out), expected, 10000);
}

void WaylandWindowPair::check_no_such_window()
{
    const auto [status, error] = run_desktop_script(
        QStringLiteral("tell application \"System Events\" to set frontmost of process \"gamma\" to true"));
    QCOMPARE(status, 1);
    QVERIFY2(error.endsWith(QString::fromUtf8(
                 "execution error: Can’t set frontmost of process \"gamma\": it has no window on this display. (-1728)\n")),
             qPrintable(error));
}

void WaylandWindowPair::check_alpha_hidden()
{
    QCOMPARE(run_desktop_script(QStringLiteral("tell application \"System Events\" to set visible of process \"alpha\" to false")),
             std::make_pair(0, QString()));
    const auto [status, error] = run_desktop_script(QStringLiteral("tell application \"Alpha\" to get bounds of window 1"));
    QCOMPARE(status, 1);
    QVERIFY2(error.contains(QStringLiteral("it has no window on this display")), qPrintable(error));
}
