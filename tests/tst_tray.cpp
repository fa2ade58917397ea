/*
 * Checks that a tray menu mirrors the latest device report, that its entries reach the controller,
 * and that its icon can be read on light and dark panels. Apart from the last test, each one
 * builds a helper on a counting fake controller, calls `setup_tray`, feeds it reports or triggers
 * entries, and then reads back the menu, icon or counters. The last test runs a real controller
 * over a fake MIDI system, so port changes must travel through the engine to the menu while the
 * event loop runs. Expected menus are compared as lists of text.
 */
#include "app/app_controller.h"
#include "app/native_tray_helper.h"
#include "app/tray_icon_images.h"
#include "app/quit_target.h"
#include "engine/midi_engine.h"
#include "support/fake_midi_system.h"
#include "support/fake_script_tools.h"
#include "support/test_controller.h"
#include "support/test_support.h"
#include "ui/contrast.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Counts what the menu asks for instead of doing it. Tests declare it before the helper, which
// holds a pointer to it, so that it is destroyed after the helper.
class FakeController : public QObject, public QuitTarget {
public:
    QObject *quit_context() override { return this; }
    bool has_open_editors() const override { return false; }
    bool main_window_hidden_or_minimised() const override { return true; }
    void request_quit() override { ++quit_requests; }
    void quit_now() override {}
    void restore_window() override { ++restores; }

    int quit_requests = 0;
    int restores = 0;
};

// The menu as text, separators as "-".
QStringList menu_texts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *item : menu->actions())
        texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return texts;
}

// The caller supplies the rows with their three-space indent. An empty list leaves the header
// directly followed by a separator, which is the menu before any report.
QStringList with_devices(const QStringList &device_entries)
{
    return QStringList{"Show Main Window", "-", "Connected Devices:"} + device_entries
        + QStringList{"-", "Quit Korvane"};
}

// The controller adds its Start at Login entry just above Quit.
QStringList controller_menu_with_devices(const QStringList &device_entries)
{
    QStringList texts = with_devices(device_entries);
    // Index size - 1 is the place of the last text, so Quit moves down by one. Without devices
    // there are five texts, and the new one goes in at index 4.
    texts.insert(texts.size() - 1, QStringLiteral("Start at Login"));
    return texts;
}

bool has_drawn_pixels(const QIcon &icon)
{
    // The loops use the image's own size, since a pixmap may differ from the size asked for. An
    // icon without a pixmap gives a 0 x 0 image and so false.
    const QImage image = icon.pixmap(QSize(NativeTrayHelper::ICON_WIDTH, NativeTrayHelper::ICON_HEIGHT))
                             .toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

const char LOGO_SVG[] = "<svg xmlns='http://www.w3.org/2000/svg' width='46' height='20'>"
                        "<rect x='2' y='2' width='42' height='16' fill='#808080'/></svg>";

}

// Lets a test column hold a list of reports. It stands at global scope because the macro
// specialises a Qt template, which cannot be done inside the unnamed namespace above.
Q_DECLARE_METATYPE(QList<QStringList>)

class TestTray : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its data slot by the `_data` suffix and runs it once per row, so
    // both names must change together.
    void device_entries_data();
    void device_entries();
    void entries_show_the_window_data();
    void entries_show_the_window();
    void quit_is_deferred();
    void quit_has_the_platform_key();
    void icon_or_title_data();
    void icon_or_title();
    void icon_reads_on_any_panel_data();
    void icon_reads_on_any_panel();
    void left_click_opens_the_menu();
    void controller_menu_follows_port_reports();
};

void TestTray::device_entries_data()
{
    QTest::addColumn<QList<QStringList>>("reports");
    QTest::addColumn<QStringList>("expected");

    // No reports at all, unlike the next row's single empty report: only the latter brings up the
    // "None" row.
    QTest::newRow("no report yet") << QList<QStringList>{} << with_devices({});
    QTest::newRow("no device") << QList<QStringList>{{}} << with_devices({"   None"});
    QTest::newRow("A and B in order") << QList<QStringList>{{"A", "B"}}
                                      << with_devices({"   A", "   B"});
    QTest::newRow("last one unplugged") << QList<QStringList>{{"A", "B"}, {}}
                                        << with_devices({"   None"});
    QTest::newRow("one of two unplugged") << QList<QStringList>{{"A", "B"}, {"B"}}
                                          << with_devices({"   B"});
    // B comes before A to show that rows keep the order of the report and are not sorted.
    QTest::newRow("plugged after none") << QList<QStringList>{{}, {"B", "A"}}
                                        << with_devices({"   B", "   A"});
    QTest::newRow("name with blanks and arrows") << QList<QStringList>{{"nanoKONTROL2 MIDI 1 → X"}}
                                                 << with_devices({"   nanoKONTROL2 MIDI 1 → X"});
}

void TestTray::device_entries()
{
    QFETCH(QList<QStringList>, reports);
    QFETCH(QStringList, expected);

    FakeController ctrl;
    NativeTrayHelper helper(&ctrl);
    helper.setup_tray(QString());
    // All reports go to the same helper, so a row left over from an earlier report would show up
    // in the comparison.
    for (const QStringList &devices : reports)
        helper.rebuild_device_items(devices);

    QCOMPARE(menu_texts(helper.menu), expected);
    // Compares the actions themselves, not their texts: `device_items` must be the run right after
    // the header. With A and B the header is at index 2, so the slice is the two actions from
    // index 3.
    const int first = helper.menu->actions().indexOf(helper.devices_header) + 1;
    QCOMPARE(helper.menu->actions().mid(first, helper.device_items.size()), helper.device_items);
}

void TestTray::entries_show_the_window_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("shows");
    QTest::newRow("show") << "Show Main Window" << true;
    // The header and the device rows are labels: shown greyed, they do nothing.
    QTest::newRow("header") << "Connected Devices:" << false;
    QTest::newRow("device") << "   A" << false;
}

void TestTray::entries_show_the_window()
{
    QFETCH(QString, entry);
    QFETCH(bool, shows);
    FakeController ctrl;
    NativeTrayHelper helper(&ctrl);
    helper.setup_tray(QString());
    helper.rebuild_device_items({"A"});

    const QList<QAction *> items = helper.menu->actions();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](QAction *item) { return item->text() == entry; });
    QVERIFY(found != items.end());
    // Greyed entries are triggered below as well, so the counters check that they have no effect
    // besides looking disabled.
    QCOMPARE((*found)->isEnabled(), shows);
    (*found)->trigger();
    QCOMPARE(ctrl.restores, shows ? 1 : 0);
    QCOMPARE(ctrl.quit_requests, 0);

    // An empty report must still create one row, the "None" label, or `first()` would have nothing
    // to return. That row has to be as inert as a device row.
    FakeController none_ctrl;
    NativeTrayHelper empty(&none_ctrl);
    empty.setup_tray(QString());
    empty.rebuild_device_items({});
    QVERIFY(!empty.device_items.first()->isEnabled());
    empty.device_items.first()->trigger();
    QCOMPARE(none_ctrl.restores, 0);
}

void TestTray::quit_is_deferred()
{
    FakeController ctrl;
    NativeTrayHelper helper(&ctrl);
    helper.setup_tray(QString());
    helper.quit_item->trigger();
    // No events have been processed since the trigger, so a count of 0 shows that the request was
    // not made inside it. The next line runs the event loop until it arrives; processing events
    // any earlier would spoil this check.
    QCOMPARE(ctrl.quit_requests, 0);
    QTRY_COMPARE(ctrl.quit_requests, 1);
    QCOMPARE(ctrl.restores, 0);
}

void TestTray::quit_has_the_platform_key()
{
    FakeController ctrl;
    NativeTrayHelper helper(&ctrl);
    helper.setup_tray(QString());
    const QList<QKeySequence> quit_keys = QKeySequence::keyBindings(QKeySequence::Quit);
    // A platform may have no standard quit key. `value(0)` then gives an empty sequence, where
    // indexing an empty list would be invalid.
    QCOMPARE(helper.quit_item->shortcut(), quit_keys.value(0));
    for (QAction *item : helper.menu->actions())
        if (item != helper.quit_item)
            QVERIFY(item->shortcut().isEmpty());
}

void TestTray::icon_or_title_data()
{
    QTest::addColumn<QByteArray>("file_content");
    QTest::addColumn<bool>("write_file");
    QTest::addColumn<QString>("title");

    // A logo that loads leaves the title empty. The other two rows separate a missing file from
    // one that exists but is no image; both must fall back to the title.
    QTest::newRow("logo file") << QByteArray(LOGO_SVG) << true << QString();
    QTest::newRow("no file") << QByteArray() << false << QStringLiteral("K→V");
    QTest::newRow("unreadable file") << QByteArray("not an image") << true << QStringLiteral("K→V");
}

void TestTray::icon_or_title()
{
    QFETCH(QByteArray, file_content);
    QFETCH(bool, write_file);
    QFETCH(QString, title);

    QTemporaryDir dir;
    const QString path = dir.filePath("Tray_Logo_Grey.svg");
    if (write_file) {
        // The inner scope closes the file, and so flushes it, before `setup_tray` reads the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(file_content);
    }

    FakeController ctrl;
    NativeTrayHelper helper(&ctrl);
    helper.setup_tray(path);
    QCOMPARE(helper.title, title);
    const QIcon icon = helper.status_item->icon();
    QVERIFY(icon.isMask());
    // Square sizes a tray host draws as they are, never squeezing a wide picture.
    for (int size : TRAY_ICON_SIZES)
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    for (const QSize &size : icon.availableSizes())
        QCOMPARE(size.width(), size.height());
    // Holds for the title rows too: the fallback must be drawn into the icon, not leave it blank.
    QVERIFY(has_drawn_pixels(icon));
}

void TestTray::icon_reads_on_any_panel_data()
{
    QTest::addColumn<QByteArray>("logo");
    QTest::addColumn<QColor>("panel");
    QTest::addColumn<int>("slot");
    const QByteArray logo(LOGO_SVG);
    // `std::pair` deduces the names as pointers rather than arrays of differing length, which
    // gives all four entries the one type the list needs.
    for (const auto &[name, colour] : {std::pair{"light", QColor(0xEF, 0xF0, 0xF1)}, std::pair{"white", QColor(Qt::white)},
                                       std::pair{"dark", QColor(0x20, 0x20, 0x20)}, std::pair{"black", QColor(Qt::black)}})
        for (int slot : {22, 44}) {
            QTest::addRow("logo, %s panel, %d px", name, slot) << logo << colour << slot;
            // An empty logo means that no file gets written, so the helper has to draw its title.
            QTest::addRow("title, %s panel, %d px", name, slot) << QByteArray() << colour << slot;
        }
}

// The icon fills its slot at 1x and 2x, and its drawing (a sixteenth of the slot at least)
// stands out from the panel by 3:1, whatever the panel's colour.
void TestTray::icon_reads_on_any_panel()
{
    QFETCH(QByteArray, logo);
    QFETCH(QColor, panel);
    QFETCH(int, slot);
    QTemporaryDir dir;
    const QString path = dir.filePath("Tray_Logo_Grey.svg");
    if (!logo.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(logo);
    }
    FakeController ctrl;
    NativeTrayHelper helper(&ctrl);
    helper.setup_tray(path);
    const QImage icon = helper.status_item->icon().pixmap(QSize(slot, slot)).toImage().convertToFormat(QImage::Format_ARGB32);
    // Must come before the loops, which read pixels up to `slot` in both directions.
    QCOMPARE(icon.size(), QSize(slot, slot));

    QRect drawn;
    int standing_out = 0;
    for (int y = 0; y < slot; ++y)
        for (int x = 0; x < slot; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            drawn |= QRect(x, y, 1, 1);
            const qreal a = qAlpha(pixel) / 255.0;
            // Blends the pixel over the panel as a viewer would see it. Grey 128 at alpha 128 on
            // white gives 128 * 0.502 + 255 * 0.498, about 191.
            const QColor seen(qRound(qRed(pixel) * a + panel.red() * (1 - a)),
                              qRound(qGreen(pixel) * a + panel.green() * (1 - a)),
                              qRound(qBlue(pixel) * a + panel.blue() * (1 - a)));
            if (contrast_ratio(seen, panel) >= 3.0)
                ++standing_out;
        }
    // `drawn` bounds every pixel that is not fully transparent, faint ones included. A slot of 22
    // needs at least 20 pixels each way, and one of 44 needs 40.
    QVERIFY2(drawn.width() >= slot * 0.9 && drawn.height() >= slot * 0.9,
             qPrintable(QStringLiteral("drawn %1x%2").arg(drawn.width()).arg(drawn.height())));
    // Integer division gives 30 pixels for a slot of 22 and 121 for one of 44.
    QVERIFY2(standing_out >= slot * slot / 16, qPrintable(QStringLiteral("%1 pixels stand out").arg(standing_out)));
}

void TestTray::left_click_opens_the_menu()
{
    FakeController ctrl;
    NativeTrayHelper helper(&ctrl);
    helper.setup_tray(QString());
    // Emitting the signal directly stands in for a click, so no tray host has to deliver one.
    emit helper.status_item->activated(QSystemTrayIcon::Trigger);
    QTRY_VERIFY(helper.menu->isVisible());
    helper.menu->hide();
    QCOMPARE(ctrl.restores, 0);
}

void TestTray::controller_menu_follows_port_reports()
{
    TempHome home;
    FakeScriptTools tools;
    auto system = std::make_shared<FakeMidiSystem>();
    auto controller = make_test_controller(system);
    QMenu *menu = controller->tray_helper->menu;
    // Before the first port report there is no device row, not even "None".
    QCOMPARE(menu_texts(menu), controller_menu_with_devices({}));

    system->set_port_names({"A", "B"});
    // Waiting runs the event loop, so a report made outside this call can reach the menu; the test
    // fails if the texts still differ after ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(menu_texts(menu), controller_menu_with_devices({"   A", "   B"}), 10000);
    system->set_port_names({"B"});
    QTRY_COMPARE_WITH_TIMEOUT(menu_texts(menu), controller_menu_with_devices({"   B"}), 10000);
    system->set_port_names({});
    QTRY_COMPARE_WITH_TIMEOUT(menu_texts(menu), controller_menu_with_devices({"   None"}), 10000);

    // A port whose connection fails is online but not listed.
    system->set_unopenable({"C"});
    // C is marked unopenable before it appears, so no connection attempt can succeed first. A is
    // listed beside it to show that one failing port does not hold back the next.
    system->set_port_names({"C", "A"});
    QTRY_COMPARE_WITH_TIMEOUT(controller->midi->get_connected_devices(), QStringList{"A"}, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(menu_texts(menu), controller_menu_with_devices({"   A"}), 10000);
}

// Menus and tray icons need the application object this macro creates. The moc include after it is
// required because a `Q_OBJECT` class is defined in a source file.
QTEST_MAIN(TestTray)
#include "tst_tray.moc"
