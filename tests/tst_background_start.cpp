// The real program on a private X display with a real tray host (trayer): started with
// --background it maps no window of its own, only its icon in the tray; started plainly
// it maps its main window too, which shows the check can see a window at all.
#include "support/jack_server.h"
#include "support/test_support.h"
#include "support/service_check.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace {

constexpr int GENEROUS_MS = 30000;

// One line of `xwininfo -tree`: the window id, name and class as printed.
struct XWindow {
    QString id;
    QString text;
};

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(GENEROUS_MS))
        return {};
    return process.readAllStandardOutput();
}

// Every window below `parent` (the root when empty) at any depth, or its children only.
QList<XWindow> windows_below(const QString &parent, bool whole_tree)
{
    QStringList arguments{whole_tree ? QStringLiteral("-tree") : QStringLiteral("-children")};
    arguments += parent.isEmpty() ? QStringList{QStringLiteral("-root")} : QStringList{QStringLiteral("-id"), parent};
    static const QRegularExpression line(QStringLiteral("^\\s+(0x[0-9a-f]+) (.*)$"));
    QList<XWindow> found;
    const QStringList lines = QString::fromUtf8(run(QStringLiteral("xwininfo"), arguments)).split(u'\n');
    for (const QString &text : lines) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            found.append({match.captured(1), match.captured(2)});
    }
    return found;
}

bool viewable(const QString &id)
{
    return run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).contains("Map State: IsViewable");
}

QString tray_panel()
{
    for (const XWindow &window : windows_below({}, false)) {
        if (window.text.contains(QStringLiteral("(\"panel\" \"trayer\")")))
            return window.id;
    }
    return {};
}

bool korvane_icon_in_tray()
{
    const QString panel = tray_panel();
    if (panel.isEmpty())
        return false;
    for (const XWindow &window : windows_below(panel, true)) {
        if (window.text.contains(QStringLiteral("\"Korvane\"")) && viewable(window.id))
            return true;
    }
    return false;
}

int korvane_windows_shown()
{
    int shown = 0;
    for (const XWindow &window : windows_below({}, false)) {
        if (window.text.startsWith(QStringLiteral("\"Korvane\"")) && viewable(window.id))
            ++shown;
    }
    return shown;
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(GENEROUS_MS)) {
        process.kill();
        process.waitForFinished(GENEROUS_MS);
    }
}

} // namespace

class TestBackgroundStart : public QObject {
    Q_OBJECT

    QProcess xvfb_;
    QProcess tray_;
    JackServer jack_;
    QByteArray display_;

private slots:
    void initTestCase()
    {
        for (const char *tool : {"Xvfb", "trayer", "xwininfo"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 is needed (scripts/install-deps.sh installs it)").arg(tool)));
        }
        // A MIDI system that answers at once, so the tray icon comes without the probes' waits.
        if (jack_.start() != JackServer::Started)
            SERVICE_UNAVAILABLE(jack_.error());
        xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                             QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                             QStringLiteral("800x600x24")});
        QVERIFY(xvfb_.waitForStarted(GENEROUS_MS));
        while (!xvfb_.canReadLine() && xvfb_.waitForReadyRead(GENEROUS_MS)) {
        }
        const QByteArray number = xvfb_.readLine().trimmed();
        QVERIFY2(!number.isEmpty(), "Xvfb gave no display number");
        display_ = ":" + number;
        qputenv("DISPLAY", display_);

        tray_.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                               QStringLiteral("right"), QStringLiteral("--widthtype"),
                                               QStringLiteral("request"), QStringLiteral("--height"), QStringLiteral("24")});
        QVERIFY(tray_.waitForStarted(GENEROUS_MS));
        QTRY_VERIFY_WITH_TIMEOUT(!tray_panel().isEmpty(), GENEROUS_MS);
    }

    void cleanupTestCase()
    {
        stop(tray_);
        stop(xvfb_);
        jack_.stop();
    }

    void window_shows_unless_in_background_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("windows");
        QTest::newRow("--background") << QStringList{QStringLiteral("--background")} << 0;
        QTest::newRow("plain start") << QStringList{} << 1;
    }

    void window_shows_unless_in_background()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, windows);
        const TempHome home;
        QProcess korvane;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // No session bus: no other copy to meet and no StatusNotifier host, so Qt uses the
        // X tray protocol that trayer serves.
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        korvane.setProcessEnvironment(environment);
        korvane.setProcessChannelMode(QProcess::MergedChannels);
        korvane.start(QStringLiteral(KORVANE_BIN_DIR "/korvane"), arguments);
        QVERIFY(korvane.waitForStarted(GENEROUS_MS));

        QTRY_VERIFY_WITH_TIMEOUT(korvane_icon_in_tray(), GENEROUS_MS);
        if (windows > 0)
            QTRY_COMPARE_WITH_TIMEOUT(korvane_windows_shown(), windows, GENEROUS_MS);
        // Give a late window every chance to appear before counting none.
        QTest::qWait(1000);
        QCOMPARE(korvane_windows_shown(), windows);

        stop(korvane);
        QVERIFY2(korvane.exitStatus() == QProcess::NormalExit, korvane.readAll().constData());
    }
};

QTEST_GUILESS_MAIN(TestBackgroundStart)
#include "tst_background_start.moc"
