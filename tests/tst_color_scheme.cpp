/*
 * Checks how the application picks its light or dark look from a desktop portal, and how it
 * follows later changes. A fake portal in its own process serves a private D-Bus session bus, and
 * each test scripts its answers before building a ColorSchemeWatcher against it. The first test
 * carries a change signal through handle_theme_change into real windows, while the others look at
 * the watcher alone. Bus, portal, palette, stylesheet and active_theme are shared by all tests, so
 * cleanup puts them back after each one. Qt Test runs the slots in the order they are declared,
 * which the first test relies on.
 */
#include "app/appearance.h"
#include "app/color_scheme_watcher.h"
#include "support/fake_portal_process.h"
#include "support/private_session_bus.h"
#include "support/service_check.h"
#include "ui/contrast.h"
#include "ui/editor_dialog.h"
#include "ui/main_window.h"
#include "ui/styles.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QLabel>
#include <QPalette>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// An upper limit, not a delay: the waits that use it end as soon as their condition holds.
constexpr int SIGNAL_WAIT_MS = 10000;
// Long enough for a portal on a loaded machine; the constructor returns as soon as it answers.
constexpr int PATIENT_WAIT_MS = 5000;
const QString APPEARANCE = QStringLiteral("org.freedesktop.appearance");
const QString COLOR_SCHEME = QStringLiteral("color-scheme");

// Sets just the Window colour, which is enough to steer the watcher's fallback when the portal
// states no preference.
QPalette palette_with_window(const QColor &window)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    return palette;
}

// Searches children at any depth for an exact text match. The label stays owned by its parent, and
// the result is null when nothing matches, so callers must check it.
QLabel *label_with_text(QWidget &parent, const QString &text)
{
    for (QLabel *label : parent.findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

} // namespace

// Lets a QVariant carry ColorScheme, as the test data column and the recorded signal arguments
// require.
Q_DECLARE_METATYPE(ColorScheme)

class TestColorScheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The relay of the portal's change signal needs the D-Bus variant type registered
        // by name; anything in this process registering it early would hide its absence.
        QVERIFY(!QMetaType::fromName("QDBusVariant").isValid());
        bus_ = std::make_unique<PrivateSessionBus>();
        if (bus_->address().isEmpty())
            SERVICE_UNAVAILABLE(QStringLiteral("dbus-daemon could not be started"));
        // Qt opens the session bus on the first sessionBus() call and keeps that connection, so
        // the address must be in the environment before then.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus_->address().toUtf8());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        portal_ = std::make_unique<FakePortalProcess>(bus_->address());
        QVERIFY(portal_->running());
        original_palette_ = QApplication::palette();
    }

    void cleanupTestCase()
    {
        // The portal is a client of the bus, so it goes before the bus does.
        portal_.reset();
        bus_.reset();
    }

    // Without this a portal still serving would answer the "no portal" rows, and the 3000 ms read
    // delay of the slow portal test would carry over into later ones.
    void cleanup()
    {
        if (portal_) {
            QVERIFY(portal_->leave());
            QVERIFY(portal_->set_read_delay(0));
        }
        QApplication::setPalette(original_palette_);
        qApp->setStyleSheet(QString());
        active_theme.reinit(true);
    }

    // First, while nothing in this process has met the D-Bus variant type yet.
    void a_signal_on_the_bus_switches_the_whole_look()
    {
        QVERIFY(portal_->set_color_scheme(2));
        QVERIFY(portal_->serve());
        ColorSchemeWatcher watcher(nullptr, PATIENT_WAIT_MS);
        QCOMPARE(watcher.current(), ColorScheme::Light);
        connect(&watcher, &ColorSchemeWatcher::color_scheme_changed, qApp, handle_theme_change);
        // The connection only carries later changes, so the starting scheme is applied by hand. It
        // also makes active_theme light, so the wait for is_dark below cannot pass before the
        // signal has arrived.
        handle_theme_change(watcher.current());

        MainWindow window;
        window.update_midi_status(QStringLiteral("ready"), {});
        MappingEditorDialog editor(nullptr, std::nullopt);
        // Puts the editor's label into its warning colour, which differs between the two themes
        // and so reveals a label that was not recoloured.
        editor._apply_validation_result(QStringLiteral("beep"), true, QString());
        QLabel *subtitle = label_with_text(window, QStringLiteral("Incoming MIDI events"));
        QVERIFY(subtitle);
        const Theme light(false);
        QVERIFY(window.status_label->styleSheet().contains(readable_on(light.CLR_WARNING, light.CLR_BG)));

        QVERIFY(portal_->emit_setting_changed(APPEARANCE, COLOR_SCHEME, 1));
        // The wait runs the event loop, which delivers the signal. The checks after it do not wait
        // again, so everything must be restyled in the same handling that sets is_dark.
        QTRY_VERIFY_WITH_TIMEOUT(active_theme.is_dark, SIGNAL_WAIT_MS);

        const Theme dark(true);
        QCOMPARE(qApp->styleSheet(), get_global_style(dark));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(dark.CLR_BG));
        // What the window and the editor coloured for themselves follows at once, too.
        const QString warning = readable_on(dark.CLR_WARNING, dark.CLR_BG);
        QVERIFY(window.status_label->styleSheet().contains(warning));
        QVERIFY(window.status_dot->styleSheet().contains(warning));
        QVERIFY(subtitle->styleSheet().contains(dark.CLR_MUTED));
        QVERIFY(editor.status_label->styleSheet().contains(warning));
        QVERIFY(!editor.status_label->styleSheet().contains(readable_on(light.CLR_WARNING, light.CLR_BG)));
    }

    // Portal value 1 means dark and 2 means light; 0, 7 or no portal leave the choice to the
    // palette. Rows where the portal decides use the opposite palette, so value 1 over a light
    // palette can give Dark only through the portal's answer.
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

        // Set before the watcher is built, because its scheme is checked straight after
        // construction. Window grey 30 must count as dark and 240 as light.
        QApplication::setPalette(palette_with_window(dark_palette ? QColor(30, 30, 30) : QColor(240, 240, 240)));
        QVERIFY(portal_->set_color_scheme(portal_value, nested));
        if (portal_running)
            QVERIFY(portal_->serve());

        // The long wait lets the portal's answer arrive inside the constructor; no event loop runs
        // between here and the check.
        const ColorSchemeWatcher watcher(nullptr, PATIENT_WAIT_MS);
        QCOMPARE(watcher.current(), expected);
    }

    // The portal says dark but answers after 3000 ms, while the palette is light. The watcher must
    // start as Light within a second, then signal Dark once the late answer comes in.
    void a_slow_portal_does_not_hold_up_the_start()
    {
        QApplication::setPalette(palette_with_window(QColor(240, 240, 240)));
        QVERIFY(portal_->set_color_scheme(1));
        QVERIFY(portal_->set_read_delay(3000));
        QVERIFY(portal_->serve());

        QElapsedTimer clock;
        clock.start();
        ColorSchemeWatcher watcher;
        // The default wait is a few milliseconds; a whole second leaves room for a loaded machine.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(watcher.current(), ColorScheme::Light);

        QSignalSpy spy(&watcher, &ColorSchemeWatcher::color_scheme_changed);
        QVERIFY(spy.wait(SIGNAL_WAIT_MS));
        QCOMPARE(spy.at(0).at(0).value<ColorScheme>(), ColorScheme::Dark);
        QCOMPARE(watcher.current(), ColorScheme::Dark);
    }

    void follows_live_changes()
    {
        QVERIFY(portal_->set_color_scheme(2));
        QVERIFY(portal_->serve());
        ColorSchemeWatcher watcher(nullptr, PATIENT_WAIT_MS);
        QCOMPARE(watcher.current(), ColorScheme::Light);
        // Attached after construction, so the count covers changes only and not the starting
        // scheme.
        QSignalSpy spy(&watcher, &ColorSchemeWatcher::color_scheme_changed);

        QVERIFY(portal_->emit_setting_changed(APPEARANCE, COLOR_SCHEME, 1));
        QVERIFY(spy.wait(SIGNAL_WAIT_MS));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<ColorScheme>(), ColorScheme::Dark);
        QCOMPARE(watcher.current(), ColorScheme::Dark);

        // Neither another setting, another namespace nor a repeat of the same value is a
        // change; the light switch sent after them proves they were delivered first.
        QVERIFY(portal_->emit_setting_changed(APPEARANCE, QStringLiteral("accent-color"), 2));
        // The current scheme is Dark, so a 2 accepted under the wrong key or namespace would show
        // up as an extra switch to Light.
        QVERIFY(portal_->emit_setting_changed(QStringLiteral("org.gnome.desktop.interface"), COLOR_SCHEME, 2));
        QVERIFY(portal_->emit_setting_changed(APPEARANCE, COLOR_SCHEME, 1));
        QVERIFY(portal_->emit_setting_changed(APPEARANCE, COLOR_SCHEME, 2));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, SIGNAL_WAIT_MS);
        QCOMPARE(spy.at(1).at(0).value<ColorScheme>(), ColorScheme::Light);
    }

    void follows_a_portal_that_starts_later()
    {
        // Fixes the start at Light while no portal is serving, so the later Dark has to come from
        // the portal's signal.
        QApplication::setPalette(palette_with_window(QColor(240, 240, 240)));
        ColorSchemeWatcher watcher;
        QCOMPARE(watcher.current(), ColorScheme::Light);
        QSignalSpy spy(&watcher, &ColorSchemeWatcher::color_scheme_changed);

        QVERIFY(portal_->serve());
        QVERIFY(portal_->emit_setting_changed(APPEARANCE, COLOR_SCHEME, 1));
        QVERIFY(spy.wait(SIGNAL_WAIT_MS));
        QCOMPARE(watcher.current(), ColorScheme::Dark);
    }

private:
    // Declared before portal_, so that even without cleanupTestCase the portal is destroyed first.
    std::unique_ptr<PrivateSessionBus> bus_;
    std::unique_ptr<FakePortalProcess> portal_;
    QPalette original_palette_;
};

// Creates the QApplication that the widgets, palette and stylesheet need.
QTEST_MAIN(TestColorScheme)
#include "tst_color_scheme.moc"
