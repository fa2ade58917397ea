#include "app/color_scheme_watcher.h"
#include "support/fake_portal.h"
#include "support/private_session_bus.h"

#include <QApplication>
#include <QDBusConnection>
#include <QPalette>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr int SIGNAL_WAIT_MS = 10000;
const QString APPEARANCE = QStringLiteral("org.freedesktop.appearance");
const QString COLOR_SCHEME = QStringLiteral("color-scheme");

QPalette palette_with_window(const QColor &window)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    return palette;
}

} // namespace

Q_DECLARE_METATYPE(ColorScheme)

class TestColorScheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        bus_ = std::make_unique<PrivateSessionBus>();
        if (bus_->address().isEmpty())
            QSKIP("dbus-daemon could not be started");
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus_->address().toUtf8());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        portal_ = std::make_unique<FakePortal>(bus_->address());
        original_palette_ = QApplication::palette();
    }

    void cleanupTestCase()
    {
        portal_.reset();
        bus_.reset();
    }

    void cleanup()
    {
        if (portal_)
            portal_->stop();
        QApplication::setPalette(original_palette_);
    }

    void start_scheme_data()
    {
        QTest::addColumn<bool>("portal_running");
        QTest::addColumn<unsigned int>("portal_value");
        QTest::addColumn<bool>("nested");
        QTest::addColumn<bool>("dark_palette");
        QTest::addColumn<ColorScheme>("expected");

        QTest::newRow("portal prefers dark over a light palette") << true << 1u << true << false << ColorScheme::Dark;
        QTest::newRow("portal prefers light over a dark palette") << true << 2u << true << true << ColorScheme::Light;
        QTest::newRow("portal answer without the extra variant") << true << 1u << false << false << ColorScheme::Dark;
        QTest::newRow("no preference follows a dark palette") << true << 0u << true << true << ColorScheme::Dark;
        QTest::newRow("no preference follows a light palette") << true << 0u << true << false << ColorScheme::Light;
        QTest::newRow("unknown portal value follows the palette") << true << 7u << true << true << ColorScheme::Dark;
        QTest::newRow("no portal, dark palette") << false << 0u << true << true << ColorScheme::Dark;
        QTest::newRow("no portal, light palette") << false << 0u << true << false << ColorScheme::Light;
    }

    void start_scheme()
    {
        QFETCH(bool, portal_running);
        QFETCH(unsigned int, portal_value);
        QFETCH(bool, nested);
        QFETCH(bool, dark_palette);
        QFETCH(ColorScheme, expected);

        QApplication::setPalette(palette_with_window(dark_palette ? QColor(30, 30, 30) : QColor(240, 240, 240)));
        portal_->set_color_scheme(portal_value, nested);
        if (portal_running)
            QVERIFY(portal_->start());

        const ColorSchemeWatcher watcher;
        QCOMPARE(watcher.current(), expected);
    }

    void follows_live_changes()
    {
        portal_->set_color_scheme(2);
        QVERIFY(portal_->start());
        ColorSchemeWatcher watcher;
        QCOMPARE(watcher.current(), ColorScheme::Light);
        QSignalSpy spy(&watcher, &ColorSchemeWatcher::color_scheme_changed);

        portal_->emit_setting_changed(APPEARANCE, COLOR_SCHEME, 1);
        QVERIFY(spy.wait(SIGNAL_WAIT_MS));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<ColorScheme>(), ColorScheme::Dark);
        QCOMPARE(watcher.current(), ColorScheme::Dark);

        // Neither another setting, another namespace nor a repeat of the same value is a
        // change; the light switch sent after them proves they were delivered first.
        portal_->emit_setting_changed(APPEARANCE, QStringLiteral("accent-color"), 2);
        portal_->emit_setting_changed(QStringLiteral("org.gnome.desktop.interface"), COLOR_SCHEME, 2);
        portal_->emit_setting_changed(APPEARANCE, COLOR_SCHEME, 1);
        portal_->emit_setting_changed(APPEARANCE, COLOR_SCHEME, 2);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, SIGNAL_WAIT_MS);
        QCOMPARE(spy.at(1).at(0).value<ColorScheme>(), ColorScheme::Light);
    }

    void follows_a_portal_that_starts_later()
    {
        QApplication::setPalette(palette_with_window(QColor(240, 240, 240)));
        ColorSchemeWatcher watcher;
        QCOMPARE(watcher.current(), ColorScheme::Light);
        QSignalSpy spy(&watcher, &ColorSchemeWatcher::color_scheme_changed);

        QVERIFY(portal_->start());
        portal_->emit_setting_changed(APPEARANCE, COLOR_SCHEME, 1);
        QVERIFY(spy.wait(SIGNAL_WAIT_MS));
        QCOMPARE(watcher.current(), ColorScheme::Dark);
    }

private:
    std::unique_ptr<PrivateSessionBus> bus_;
    std::unique_ptr<FakePortal> portal_;
    QPalette original_palette_;
};

QTEST_MAIN(TestColorScheme)
#include "tst_color_scheme.moc"
