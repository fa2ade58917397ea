/*
 * Drives MainWindow through its render, status and log methods and its buttons, then reads back
 * the widgets, cards and signals that result. The tests build their own windows, so they share
 * little but the application style sheet. Two kinds of work finish after the call that asked for
 * them: mapping cards are built in slices, and log rows wait for a timer. Cards taken off a list
 * are deleted later as well. The helpers below and the QTRY macros bridge those delays, so a check
 * placed without them sees the state in between.
 */
#include "ui/elided_label.h"
#include "ui/contrast.h"
#include "ui/main_window.h"
#include "ui/mapping_card.h"
#include "ui/mapping_list_builder.h"
#include "ui/midi_led.h"
#include "ui/monitor_event_card.h"
#include "ui/profile_banner.h"
#include "ui/styles.h"
#include "ui/theme.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTimer>
#include <QtTest>

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void starts_empty();
    void switch_tab_highlights_button();
    void status_rows_data();
    void status_rows();
    void status_names_the_service_data();
    void status_names_the_service();
    void retry_button_comes_and_goes();
    void retry_and_add_emit();
    void log_keeps_newest_hundred_data();
    void log_keeps_newest_hundred();
    void rows_and_light_wait_for_the_frame();
    void clear_log_then_one_event();
    void render_mappings_marks_invalid();
    void render_mappings_survives_bad_records();
    void long_list_is_built_in_slices();
    void newer_render_replaces_a_build_in_progress();
    void late_validity_reaches_built_and_unbuilt_cards();
    void rows_in_view_are_built_first();
    void redraw_replaces_only_changed_rows();
    void filter_holds_after_a_delete();
    void card_signals_carry_index_data();
    void card_signals_carry_index();
    void scroll_position_kept_on_redraw_data();
    void scroll_position_kept_on_redraw();
    void delete_confirmation_data();
    void delete_confirmation();
    void sending_card_outlives_redraw();
    void sending_card_outlives_redraw_in_nested_loop();
    void close_hides_and_show_normal_returns();
    void monitor_rows_name_the_mappings_they_ran_data();
    void monitor_rows_name_the_mappings_they_ran();
    void unreadable_profile_is_not_an_empty_list();
    void refused_padlock_shows_the_saved_state();
    void logos_load_data();
    void logos_load();
};

namespace {

// Mappings "Mapping 0" onwards; another first identity makes other mappings of the same look.
MappingList sample_mappings(int count, std::uint64_t first_identity = 1)
{
    MappingList mappings;
    for (int i = 0; i < count; ++i) {
        // The trigger wraps to stay within the MIDI notes 0 to 127: mapping 128 has trigger 0
        // again.
        Json record = {{"name", "Mapping " + std::to_string(i)}, {"type", "NOTE ON"}, {"trigger", i % 128}};
        // Identities count up from the first: five mappings from 1001 get 1001 to 1005. The redraw
        // tests rely on this, as a row with the same identity and content keeps its card and one
        // with another identity gets a new one.
        mappings.push_back({first_identity + static_cast<std::uint64_t>(i), record});
    }
    return mappings;
}

MappingCard *card_at(MainWindow &window, int row)
{
    // Null when the row has no card yet, which is normal for rows far from the view; callers wait
    // for the card or test for null.
    return qobject_cast<MappingCard *>(window.mapping_list->itemWidget(window.mapping_list->item(row)));
}

MonitorEventCard *log_card_at(MainWindow &window, int row)
{
    return qobject_cast<MonitorEventCard *>(window.log_list->itemWidget(window.log_list->item(row)));
}

// Shows the rows waiting for the next frame now, as the frame's timer would.
void show_pending_rows(MainWindow &window)
{
    // Restarts the timer only if it is running. A hidden window leaves it stopped, and starting it
    // here would build rows that the test expects to be absent.
    if (window.log_flush_timer->isActive())
        window.log_flush_timer->start(0);
    QCoreApplication::processEvents();
}

void flush_deferred_deletes()
{
    // Objects given to deleteLater can outlive processEvents, because their deletion waits for
    // control to return to the right event loop. Sending the events by hand lets a test check at
    // once that cards are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers the next message box that opens with `button`.
void answer_next_box(QMessageBox::StandardButton button)
{
    // Call this before opening the box. The box blocks its caller in an event loop of its own, and
    // this timer goes on ticking inside that loop.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, button] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // The timer is still running this very slot, so it is queued for deletion and not
            // deleted outright.
            poll->deleteLater();
            // NoButton stands for closing the box without an answer; there is no button object to
            // click for it.
            if (button == QMessageBox::NoButton)
                box->reject();
            else
                box->button(button)->click();
        }
    });
    poll->start(10);
}

} // namespace

void TestMainWindow::initTestCase()
{
    // Set on the application, so the windows created by the tests are drawn and measured in the
    // real style.
    qApp->setStyleSheet(get_global_style());
}

void TestMainWindow::starts_empty()
{
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Korvane"));
    // 1000 by 700, unless the screen is smaller: then as large as it allows.
    const QSize available = window.screen()->availableGeometry().size();
    // The width may exceed a narrow screen because the window has a minimum of 800: on a screen
    // 640 wide, 800 still passes.
    QVERIFY(window.height() <= available.height() && window.width() <= std::max(available.width(), 800));
    // The exact size is asked for only where 1000 by 700 has 100 pixels to spare both ways. With
    // 1024 by 768 available, just the upper limits above are checked.
    if (available.width() >= 1100 && available.height() >= 800)
        QCOMPARE(window.size(), QSize(1000, 700));
    QCOMPARE(window.minimumWidth(), 800);
    QCOMPARE(window.stack->currentIndex(), 0);
    QCOMPARE(window.btn_mappings->property("active").toBool(), true);
    QCOMPARE(window.btn_monitor->property("active").toBool(), false);
    QCOMPARE(window.status_label->text(), QStringLiteral("Initializing..."));
    QVERIFY(window.status_label->toolTip().isEmpty());
    QVERIFY(window.status_label->styleSheet().contains(active_theme.CLR_MUTED));
    QVERIFY(window.retry_btn->isHidden());
    QCOMPARE(window.mapping_list->count(), 0);
    QCOMPARE(window.log_list->count(), 0);
    QCOMPARE(window.sidebar->objectName(), QStringLiteral("Sidebar"));
    QCOMPARE(window.sidebar->width(), 200);
}

void TestMainWindow::switch_tab_highlights_button()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The accent as a fill under white text: darkened just enough to read.
    const QColor accent(fill_under_white(active_theme.CLR_ACCENT));
    // Reads one rendered pixel, 4 in from the left at half height, so the check sees what is
    // painted.
    auto fill = [](QPushButton *button) { return button->grab().toImage().pixelColor(4, button->height() / 2); };
    QCOMPARE(fill(window.btn_mappings), accent);

    window.btn_monitor->click();
    QCOMPARE(window.stack->currentIndex(), 1);
    // A style sheet rule that depends on a property takes effect only once the style is evaluated
    // again, so the painted fill is checked beside the property.
    QCOMPARE(window.btn_monitor->property("active").toBool(), true);
    QCOMPARE(window.btn_mappings->property("active").toBool(), false);
    QCOMPARE(fill(window.btn_monitor), accent);
    QVERIFY(fill(window.btn_mappings) != accent);

    window.btn_mappings->click();
    QCOMPARE(window.stack->currentIndex(), 0);
    QCOMPARE(fill(window.btn_mappings), accent);
}

void TestMainWindow::status_rows_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("retry_shown");
    const Theme &t = active_theme;
    // On Linux the service is the ALSA sequencer or a JACK server, not CoreMIDI.
#ifdef Q_OS_MACOS
    const QString service = QStringLiteral("CoreMIDI");
#else
    const QString service = QStringLiteral("The MIDI service (ALSA sequencer or JACK)");
#endif
    QTest::newRow("failed") << "failed" << QStringList() << t.CLR_DANGER << "MIDI unavailable"
                            << service + " failed to initialize. Click Retry to try again." << true;
    // A device name passed along with a failure changes neither the text nor the tip.
    QTest::newRow("failed with a name") << "failed" << QStringList{"Pad A"} << t.CLR_DANGER
                                        << "MIDI unavailable"
                                        << service + " failed to initialize. Click Retry to try again." << true;
    QTest::newRow("retrying") << "retrying" << QStringList{"Pad A"} << t.CLR_WARNING << "Retrying MIDI..."
                              << service + " is being re-initialized..." << false;
    QTest::newRow("ready, none") << "ready" << QStringList() << t.CLR_WARNING << "Searching for devices..."
                                 << "MIDI is ready. Plug in a device to get started." << false;
    QTest::newRow("ready, one") << "ready" << QStringList{"Pad A"} << t.CLR_SUCCESS << "1 device connected"
                                << "Pad A" << false;
    // The count chooses the plural and the names are joined in the order given.
    QTest::newRow("ready, two") << "ready" << QStringList{"Pad A", "Keys"} << t.CLR_SUCCESS
                                << "2 devices connected" << "Pad A, Keys" << false;
    // A status the window does not know is shown like "ready": one name gives "1 device
    // connected".
    QTest::newRow("unknown status") << "odd" << QStringList{"Pad A"} << t.CLR_SUCCESS
                                    << "1 device connected" << "Pad A" << false;
}

void TestMainWindow::status_rows()
{
    QFETCH(QString, status);
    QFETCH(QStringList, names);
    QFETCH(QString, colour);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QFETCH(bool, retry_shown);
    MainWindow window;
    window.update_midi_status(status, names);
    QCOMPARE(window.status_label->text(), text);
    QCOMPARE(window.status_label->toolTip(), tip);
    QCOMPARE(window.status_dot->text(), QStringLiteral("●"));
    // The role's hue, made readable on the header's background.
    const QString readable = readable_on(colour, active_theme.CLR_BG);
    // simplified() folds runs of white space into single spaces, so the layout of the style sheet
    // text does not matter.
    QCOMPARE(window.status_dot->styleSheet().simplified(), QStringLiteral(".QLabel { color: %1; font-size: 18px; }").arg(readable));
    QCOMPARE(window.status_label->styleSheet().simplified(), QStringLiteral(".QLabel { color: %1; font-weight: 500; }").arg(readable));
    // This window is never shown, so isVisible() would be false for any button; isHidden() tells
    // whether the button itself was hidden.
    QCOMPARE(!window.retry_btn->isHidden(), retry_shown);
}

void TestMainWindow::status_names_the_service_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::newRow("JACK gone") << "JACK" << "gone" << QStringList() << "MIDI service gone (JACK)"
                               << "JACK went away. Korvane connects again as soon as it is back.";
    // While searching, the texts are the general ones and do not name the service.
    QTest::newRow("JACK searching") << "JACK" << "ready" << QStringList() << "Searching for devices..."
                                    << "MIDI is ready. Plug in a device to get started.";
    QTest::newRow("ALSA with a device") << "ALSA sequencer" << "ready" << QStringList{"Pad A"} << "1 device connected"
                                        << "Pad A";
    QTest::newRow("JACK failed") << "JACK" << "failed" << QStringList() << "MIDI unavailable"
                                 << "JACK failed to initialize. Click Retry to try again.";
}

// The status names the service in use, and a service that went away is no search for devices.
void TestMainWindow::status_names_the_service()
{
    QFETCH(QString, service);
    QFETCH(QString, status);
    QFETCH(QStringList, names);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    MainWindow window;
    // Set before the status, so that the texts made by update_midi_status can name the service.
    window.set_midi_service(service);
    window.update_midi_status(status, names);
    QCOMPARE(window.status_label->text(), text);
    QCOMPARE(window.status_label->toolTip(), tip);
    // The tip is also given to screen readers, which may not offer tool tips.
    QCOMPARE(window.status_label->accessibleDescription(), tip);
    QCOMPARE(window.status_dot->toolTip(), QStringLiteral("MIDI service: ") + service);
    if (status == QStringLiteral("gone")) {
        QVERIFY(window.status_label->styleSheet().contains(readable_on(active_theme.CLR_DANGER, active_theme.CLR_BG)));
        // The engine takes the service back by itself.
        QVERIFY(window.retry_btn->isHidden());
    }
}

void TestMainWindow::retry_button_comes_and_goes()
{
    MainWindow window;
    window.update_midi_status("failed", {"Pad A"});
    QVERIFY(!window.retry_btn->isHidden());
    // The next status must take back both things the failure left: the button and the text.
    window.update_midi_status("ready", {"Pad A"});
    QVERIFY(window.retry_btn->isHidden());
    QCOMPARE(window.status_label->text(), QStringLiteral("1 device connected"));
}

void TestMainWindow::retry_and_add_emit()
{
    MainWindow window;
    QSignalSpy retry(&window, &MainWindow::retry_midi_requested);
    QSignalSpy add(&window, &MainWindow::add_mapping_requested);
    // Brings the window into the state in which Retry is offered.
    window.update_midi_status("failed", {});
    window.retry_btn->click();
    window.add_btn->click();
    QCOMPARE(retry.count(), 1);
    QCOMPARE(add.count(), 1);
}

void TestMainWindow::log_keeps_newest_hundred_data()
{
    QTest::addColumn<int>("events");
    QTest::addColumn<bool>("one_per_turn");
    QTest::addColumn<bool>("hidden");
    // 101 is the smallest count that pushes a row out. The rows below send the events as one
    // batch, stay under the limit, or fill the log while the window is hidden.
    QTest::newRow("101, one per event-loop turn") << 101 << true << false;
    QTest::newRow("101 in one turn") << 101 << false << false;
    QTest::newRow("250 in one turn") << 250 << false << false;
    QTest::newRow("3 in one turn") << 3 << false << false;
    QTest::newRow("250 while hidden, built when shown") << 250 << true << true;
}

void TestMainWindow::log_keeps_newest_hundred()
{
    QFETCH(int, events);
    QFETCH(bool, one_per_turn);
    QFETCH(bool, hidden);
    MainWindow window;
    if (!hidden)
        window.show();
    window.switch_tab(1);
    // A QPointer becomes null when its object is destroyed, so it can follow the oldest card until
    // the 101st event drops it.
    QPointer<MonitorEventCard> first;
    for (int i = 0; i < events; ++i) {
        // 176 is Control Change on channel 1. The loop counter is sent as the controller number,
        // so each row can be told from its label.
        window.add_log_entry(176, i, 64, "12:00:00", "Pad A");
        // A hidden window builds nothing; a shown one waits for the frame.
        QCOMPARE(window.log_flush_timer->isActive(), !hidden);
        if (one_per_turn) {
            show_pending_rows(window);
            // The count grows with the events and then stands still: for i = 100 it is min(101,
            // 100) = 100.
            QCOMPARE(window.log_list->count(), hidden ? 0 : std::min(i + 1, 100));
            QCOMPARE(window.midi_led->is_lit(), !hidden);
            if (i == 0 && !hidden)
                first = log_card_at(window, 0);
        }
    }
    if (hidden)
        window.show();
    show_pending_rows(window);
    QVERIFY(window.midi_led->is_lit());
    const int kept = std::min(events, 100);
    QCOMPARE(window.log_list->count(), kept);
    for (int row = 0; row < kept; ++row) {
        // The newest event is on top: after 250 events, row 0 shows CC#249 and row 99 shows
        // CC#150.
        QCOMPARE(log_card_at(window, row)->info_label->text(), QStringLiteral("CC#%1").arg(events - 1 - row));
        QCOMPARE(window.log_list->item(row)->sizeHint(), QSize(0, 44));
    }
    // Cards of dropped rows wait for their deletion, so it is carried out before the survivors are
    // counted.
    flush_deferred_deletes();
    if (one_per_turn)
        QVERIFY(first.isNull());
    // Counts the cards alive under the list, not its rows: a dropped card left behind would make
    // this larger than kept.
    QCOMPARE(window.log_list->viewport()->findChildren<MonitorEventCard *>().size(), kept);
}

void TestMainWindow::rows_and_light_wait_for_the_frame()
{
    MainWindow window;
    window.show();
    window.switch_tab(1);
    // 144 is Note On on channel 1, here with note 60 and velocity 100.
    window.add_log_entry(144, 60, 100, "12:00:00", "Pad A");
    // Nothing is drawn in the turn the message arrives in: its scripts start first.
    QCOMPARE(window.log_list->count(), 0);
    QVERIFY(!window.midi_led->is_lit());
    QCOMPARE(window.log_flush_timer->interval(), MainWindow::LOG_FLUSH_MS);
    // A steady stream does not push the frame back.
    const int left = window.log_flush_timer->remainingTime();
    window.add_log_entry(144, 61, 100, "12:00:00", "Pad A");
    // A restarted timer would be back near its full interval; one that was left alone can only
    // have less time to go.
    QVERIFY(window.log_flush_timer->remainingTime() <= left);
    QTRY_COMPARE_WITH_TIMEOUT(window.log_list->count(), 2, 5000);
    // The space after the number ends it, so the check matches note 61 itself, and the later event
    // is the upper row.
    QVERIFY(log_card_at(window, 0)->info_label->text().startsWith("61 "));
    QVERIFY(log_card_at(window, 1)->info_label->text().startsWith("60 "));
}

void TestMainWindow::clear_log_then_one_event()
{
    MainWindow window;
    window.show();
    for (int i = 0; i < 5; ++i)
        window.add_log_entry(144, 60, 100, "12:00:00", "Pad A");
    show_pending_rows(window);
    // Five equal events stay five rows; repeats are not merged.
    QCOMPARE(window.log_list->count(), 5);
    // Events not yet shown when the log is cleared belong to the cleared past too.
    window.add_log_entry(144, 61, 100, "12:00:00", "Pad A");
    window.clear_log_btn->click();
    QCOMPARE(window.log_list->count(), 0);
    window.add_log_entry(128, 60, 0, "12:00:01", "Pad A");
    show_pending_rows(window);
    // One row shows two things: the waiting event for note 61 went with the clear, and the log
    // still takes new events afterwards.
    QCOMPARE(window.log_list->count(), 1);
    QCOMPARE(log_card_at(window, 0)->badge_label->text(), QStringLiteral("NOTE OFF"));
}

void TestMainWindow::render_mappings_marks_invalid()
{
    MainWindow window;
    window.render_mappings({});
    QCOMPARE(window.mapping_list->count(), 0);

    // Only row 2 gets a warning: a result of true adds none, and the results for rows 9 and -1 lie
    // outside the four rows and are passed over.
    window.render_mappings(sample_mappings(4), {{2, false}, {1, true}, {9, false}, {-1, false}});
    QCOMPARE(window.mapping_list->count(), 4);
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(card_at(window, row)->warning_label != nullptr, row == 2);
        QCOMPARE(card_at(window, row)->name_label->text(), QStringLiteral("Mapping %1").arg(row));
        QCOMPARE(window.mapping_list->item(row)->sizeHint(), QSize(0, 90));
    }

    // A render without results must not keep the warnings of the one before, and the list shrinks
    // to the new length.
    window.render_mappings(sample_mappings(2));
    QCOMPARE(window.mapping_list->count(), 2);
    QVERIFY(card_at(window, 0)->warning_label == nullptr);
}

int built_cards(MainWindow &window)
{
    int built = 0;
    // Adds up the rows that have a card, which can be far fewer than the rows in the list.
    for (int row = 0; row < window.mapping_list->count(); ++row)
        built += card_at(window, row) ? 1 : 0;
    return built;
}

// The whole list is there at once; the cards come for the rows near the view, over later
// turns of the event loop when the budget is spent, each wired to its own position.
void TestMainWindow::long_list_is_built_in_slices()
{
    MainWindow window;
    // With no time to spend, building stops after the least a slice may do, so the counts below do
    // not depend on the speed of the machine.
    window.mapping_builder->set_slice_budget(std::chrono::milliseconds(0));
    QSignalSpy built(window.mapping_builder, &MappingListBuilder::built);
    QSignalSpy edits(&window, &MainWindow::edit_mapping_requested);
    window.render_mappings(sample_mappings(300), {{299, false}, {3, false}});
    QCOMPARE(window.mapping_list->count(), 300);
    // The window is not shown, so the first slice makes its fixed number of cards within the call,
    // even with a budget of zero.
    QCOMPARE(built_cards(window), MappingListBuilder::FIRST_SLICE_CARDS);
    QVERIFY(!window.mapping_builder->finished());
    QVERIFY(built.isEmpty());

    QTRY_VERIFY(window.mapping_builder->finished());
    // The signal comes once, at the end of the whole build, not once per slice.
    QCOMPARE(built.size(), 1);
    // The build ends with the first slice plus the rows kept ready ahead of the view; the rest of
    // the 300 rows have no card.
    const int near = MappingListBuilder::FIRST_SLICE_CARDS + MappingListBuilder::AHEAD_ROWS;
    QCOMPARE(built_cards(window), near);
    for (int row = 0; row < near; ++row) {
        QCOMPARE(card_at(window, row)->name_label->text(), QStringLiteral("Mapping %1").arg(row));
        QCOMPARE(card_at(window, row)->warning_label != nullptr, row == 3);
    }
    // Rows without a card have their height too, so the scroll range is right from the start.
    for (int row = 0; row < 300; ++row)
        QCOMPARE(window.mapping_list->item(row)->sizeHint(), QSize(0, 90));
    // The last card built comes from a later slice, so its signal shows that those cards are given
    // the right row as well.
    card_at(window, near - 1)->edit_btn->click();
    QCOMPARE(edits.size(), 1);
    QCOMPARE(edits.first().first().toInt(), near - 1);
}

void TestMainWindow::newer_render_replaces_a_build_in_progress()
{
    MainWindow window;
    window.mapping_builder->set_slice_budget(std::chrono::milliseconds(0));
    QSignalSpy built(window.mapping_builder, &MappingListBuilder::built);
    window.render_mappings(sample_mappings(200));
    QVERIFY(!window.mapping_builder->finished());

    // Twelve rows with another last name, so a card left from the first list would stand out.
    MappingList newer = sample_mappings(12);
    newer[11].record["name"] = "Newest";
    window.render_mappings(newer, {{11, false}});
    QTRY_VERIFY(window.mapping_builder->finished());
    // Leaves time for a forgotten slice of the first build to run; it would show up as a second
    // signal or as extra cards.
    QTest::qWait(50);
    // The replaced build never reports its end; only the newer one does.
    QCOMPARE(built.size(), 1);
    QCOMPARE(window.mapping_list->count(), 12);
    QCOMPARE(built_cards(window), 12);
    QCOMPARE(card_at(window, 11)->name_label->text(), QStringLiteral("Newest"));
    QVERIFY(card_at(window, 11)->warning_label);
    QVERIFY(!card_at(window, 10)->warning_label);
}

// Scrolling builds the rows that come into view and lets go of those far behind, so a long
// list keeps few cards alive; a check that ended meanwhile shows on a card built later.
void TestMainWindow::late_validity_reaches_built_and_unbuilt_cards()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.render_mappings(sample_mappings(400));
    QTRY_VERIFY(window.mapping_builder->finished());
    QVERIFY(card_at(window, 0));
    QVERIFY(!card_at(window, 399));
    // Row 0 has a card and must change at once, while row 399 has none and its result must be
    // kept. Rows 400 and -1 are outside the list of 400 and are ignored.
    window.set_mapping_validity(0, false);
    window.set_mapping_validity(399, false);
    window.set_mapping_validity(398, true);
    window.set_mapping_validity(400, false);
    window.set_mapping_validity(-1, false);
    QVERIFY(card_at(window, 0)->warning_label);
    // The card still shows its own name after the warning was added.
    QCOMPARE(card_at(window, 0)->name_label->text(), QStringLiteral("Mapping 0"));

    QScrollBar *bar = window.mapping_list->verticalScrollBar();
    // Going straight to the end brings rows into view that have no card yet, row 399 among them.
    bar->setValue(bar->maximum());
    QTRY_VERIFY(card_at(window, 399));
    QTRY_VERIFY(window.mapping_builder->finished());
    QVERIFY(card_at(window, 399)->warning_label);
    QVERIFY(!card_at(window, 398)->warning_label);
    QCOMPARE(card_at(window, 399)->name_label->text(), QStringLiteral("Mapping 399"));
    QTRY_VERIFY(!card_at(window, 0));
    // Forty is a loose upper limit against 400 rows: it fails if scrolling only adds cards and
    // never lets any go.
    QVERIFY(built_cards(window) < 40);
}

// Redrawn while scrolled far down: what the user looks at is built in the first slice.
void TestMainWindow::rows_in_view_are_built_first()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.render_mappings(sample_mappings(400));
    QTRY_VERIFY(window.mapping_builder->finished());
    QScrollBar *bar = window.mapping_list->verticalScrollBar();
    bar->setValue(bar->maximum());
    QTRY_VERIFY(window.mapping_builder->finished());

    QSignalSpy edits(&window, &MainWindow::edit_mapping_requested);
    // Set after the first build is done, so that the limit slows down just the redraw under test.
    window.mapping_builder->set_slice_budget(std::chrono::milliseconds(0));
    // Identities from 1001 make these other mappings, so no card can be kept and the redraw has to
    // build from nothing.
    window.render_mappings(sample_mappings(400, 1001));
    // Read right after the call: the position must hold already while most cards are missing, or
    // the wrong rows would count as in view.
    QCOMPARE(bar->value(), bar->maximum());
    // On screen the budget holds from the first slice: one card, the top row in view.
    QCOMPARE(built_cards(window), 1);
    QVERIFY(!card_at(window, 0));
    QTRY_VERIFY(window.mapping_builder->finished());
    card_at(window, 399)->edit_btn->click();
    QCOMPARE(edits.size(), 1);
    QCOMPARE(edits.first().first().toInt(), 399);
}

void TestMainWindow::render_mappings_survives_bad_records()
{
    MainWindow window;
    MappingList mappings = sample_mappings(1);
    // Wrong types in known fields: a text as trigger and as lower limit, a number as name.
    mappings.push_back({100, Json::parse(R"({"trigger": "sixty", "cc_min": "x", "name": 3})")});
    mappings.push_back({101, Json::parse(R"({"type": "NOTE OFF", "trigger": 300})")});
    mappings.push_back({102, Json::parse(R"({"type": 7, "trigger": -5, "device": false})")});
    // An array and a null are no records at all, yet they take up a row each, so row numbers still
    // match positions in the list.
    mappings.push_back({103, Json::array()});
    mappings.push_back({104, Json()});
    mappings.push_back({105, Json::parse(R"({"type": "CC", "trigger": 1e12, "cc_max": 3.5})")});
    window.render_mappings(mappings);
    QCOMPARE(window.mapping_list->count(), 7);
    // The text "sixty" is no number, so the trigger falls back to 0, and the missing type to Note
    // On.
    QCOMPARE(card_at(window, 1)->chip_label->text(), QStringLiteral("Note On 0 (C-1)"));
    // A trigger above 127 is shown as it stands and not clamped: 300 / 12 = 25 with no remainder,
    // less 1 gives C24, by the same count that makes note 0 C-1.
    QCOMPARE(card_at(window, 2)->chip_label->text(), QStringLiteral("Note Off 300 (C24)"));
    QCOMPARE(card_at(window, 6)->name_label->text(), QStringLiteral("Untitled"));
}

void TestMainWindow::card_signals_carry_index_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("test") << 0;
    QTest::newRow("edit") << 1;
}

void TestMainWindow::card_signals_carry_index()
{
    QFETCH(int, button);
    MainWindow window;
    window.render_mappings(sample_mappings(3));
    QSignalSpy test_spy(&window, &MainWindow::test_mapping_requested);
    QSignalSpy edit_spy(&window, &MainWindow::edit_mapping_requested);
    QSignalSpy lock_spy(&window, &MainWindow::toggle_device_lock_requested);
    MappingCard *card = card_at(window, 2);
    (button == 0 ? card->test_btn : card->edit_btn)->click();
    QSignalSpy &spy = button == 0 ? test_spy : edit_spy;
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    // The sum covers both signals, so a click that sent the other one as well would fail here.
    QCOMPARE(test_spy.count() + edit_spy.count(), 1);

    card_at(window, 1)->lock_btn->click();
    // Unlike test and edit, the lock signal is waited for, since it may come after the click has
    // returned.
    QTRY_COMPARE_WITH_TIMEOUT(lock_spy.count(), 1, 5000);
    QCOMPARE(lock_spy.at(0).at(0).toInt(), 1);
}

// A save or a delete replaces the cards of the rows that changed; the others stay, and a card
// that moved answers for its new row.
void TestMainWindow::redraw_replaces_only_changed_rows()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MappingList mappings = sample_mappings(5);
    window.render_mappings(mappings, {{3, false}});
    QTRY_VERIFY(window.mapping_builder->finished());
    // Keeps the card pointers: an equal pointer later means that the card was left alone and not
    // rebuilt with the same look.
    QList<MappingCard *> before;
    for (int row = 0; row < 5; ++row)
        before.append(card_at(window, row));

    mappings[1].record["name"] = "Renamed";
    window.render_mappings(mappings, {{3, false}});
    QTRY_VERIFY(window.mapping_builder->finished());
    QCOMPARE(card_at(window, 0), before[0]);
    QVERIFY(card_at(window, 1) != before[1]);
    QCOMPARE(card_at(window, 1)->name_label->text(), QStringLiteral("Renamed"));
    QCOMPARE(card_at(window, 2), before[2]);
    QVERIFY(card_at(window, 3)->warning_label != nullptr);

    // The check result of a row is part of what it shows.
    window.render_mappings(mappings, {});
    QTRY_VERIFY(window.mapping_builder->finished());
    // The record of row 3 is unchanged; the missing check result alone is enough to renew what it
    // shows.
    QVERIFY(card_at(window, 3)->warning_label == nullptr);
    QCOMPARE(card_at(window, 4), before[4]);

    QSignalSpy edits(&window, &MainWindow::edit_mapping_requested);
    // Removes "Mapping 2", so the two mappings after it move up by one row.
    mappings.erase(mappings.begin() + 2);
    window.render_mappings(mappings, {});
    QTRY_VERIFY(window.mapping_builder->finished());
    QCOMPARE(window.mapping_list->count(), 4);
    // The card that stood in row 4 is the same object in row 3, and the click below must send 3,
    // not its old row.
    QCOMPARE(card_at(window, 3), before[4]);
    card_at(window, 3)->edit_btn->click();
    QCOMPARE(edits.size(), 1);
    QCOMPARE(edits.at(0).at(0).toInt(), 3);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(card_at(window, row)->name_label->text(), QString::fromStdString(mappings[row].record["name"]));
}

// With a query typed, a delete leaves the filter judging every row by its new mapping.
void TestMainWindow::filter_holds_after_a_delete()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // With twelve mappings the query fits "Mapping 1", "Mapping 10" and "Mapping 11", so matches
    // stand near both ends of the list.
    MappingList mappings = sample_mappings(12);
    window.render_mappings(mappings);
    window.filter_input->setText(QStringLiteral("Mapping 1"));
    mappings.erase(mappings.begin());
    window.render_mappings(mappings);
    for (int row = 0; row < 11; ++row) {
        const QString name = QString::fromStdString(mappings[row].record["name"]);
        // Each row moved up by one, so the visible rows are now 0, 9 and 10, where they were 1, 10
        // and 11. Visibility left on the old row numbers would fail here.
        QCOMPARE(window.mapping_list->isRowHidden(row), !name.startsWith(QStringLiteral("Mapping 1")));
    }
}

void TestMainWindow::scroll_position_kept_on_redraw_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("scrolled");
    // Forty rows of 90 pixels are 3600 high, enough to scroll to 1000. Twelve rows are 1080, so
    // less the height of the view the end comes before 1000.
    QTest::newRow("scrolled down, same list") << 40 << 40 << 1000;
    QTest::newRow("scrolled down, shorter list") << 40 << 12 << 1000;
    QTest::newRow("at the top") << 40 << 40 << 0;
}

void TestMainWindow::scroll_position_kept_on_redraw()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, scrolled);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.render_mappings(sample_mappings(before));
    QScrollBar *bar = window.mapping_list->verticalScrollBar();
    // A scroll bar cuts values down to its maximum, so the range must have grown before the
    // position is set.
    QTRY_VERIFY(bar->maximum() > 1000);
    bar->setValue(scrolled);

    window.render_mappings(sample_mappings(after));
    if (after == before) {
        QTRY_COMPARE(bar->value(), scrolled);
        // The position may be restored in a later turn; the wait shows that nothing moves it again
        // after it first looked right.
        QTest::qWait(50);
        QCOMPARE(bar->value(), scrolled);
    } else {
        QTRY_VERIFY(bar->value() > 0);
        QTest::qWait(50);
        // The old position no longer exists in the shorter list, so the bar must rest at the new
        // end and not jump to the top.
        QVERIFY(bar->maximum() < scrolled);
        QCOMPARE(bar->value(), bar->maximum());
    }
}

void TestMainWindow::delete_confirmation_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("emitted");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    // Closing the box counts as a no.
    QTest::newRow("closed") << int(QMessageBox::NoButton) << false;
}

void TestMainWindow::delete_confirmation()
{
    QFETCH(int, answer);
    QFETCH(bool, emitted);
    MainWindow window;
    window.show();
    window.render_mappings(sample_mappings(3));
    QSignalSpy spy(&window, &MainWindow::delete_mapping_requested);
    QString title;
    QString text;
    // Reads the texts every 5 ms while the box is open; the timer that answers ticks every 10 ms,
    // so they are read before the box goes.
    auto *peek = new QTimer(&window);
    connect(peek, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
        }
    });
    peek->start(5);
    // A loaded machine may build the second card in a later slice.
    QTRY_VERIFY(card_at(window, 1));
    // Armed before the click, because the click does not return until the box is answered. That is
    // also why title, text and signal count can be compared directly after it.
    answer_next_box(static_cast<QMessageBox::StandardButton>(answer));
    card_at(window, 1)->delete_btn->click();
    QCOMPARE(title, QStringLiteral("Delete Mapping"));
    QCOMPARE(text, QStringLiteral("Are you sure you want to delete this mapping?"));
    QCOMPARE(spy.count(), emitted ? 1 : 0);
    if (emitted)
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
}

void TestMainWindow::sending_card_outlives_redraw()
{
    MainWindow window;
    window.render_mappings(sample_mappings(3));
    // These pointers watch the cards without owning them: one for the card that sends, one for a
    // card that has no part in the click.
    QPointer<MappingCard> sender = card_at(window, 0);
    QPointer<MappingCard> other = card_at(window, 1);
    bool alive_in_handler = false;
    connect(&window, &MainWindow::edit_mapping_requested, this, [&] {
        // Runs while the sender's button is still inside its click. The new identities replace the
        // cards, so the sender leaves the list in the middle of its own signal.
        window.render_mappings(sample_mappings(2, 1001));
        // Gives a deletion that comes too early the chance to happen here, where the flag below
        // would catch it.
        QCoreApplication::processEvents();
        alive_in_handler = !sender.isNull();
    });
    sender->edit_btn->click();
    QVERIFY(alive_in_handler);
    // The card is still there after the click has returned; it goes with the deferred deletes sent
    // below, as does the other card.
    QVERIFY(!sender.isNull());
    QCOMPARE(window.mapping_list->count(), 2);
    flush_deferred_deletes();
    QVERIFY(sender.isNull());
    QVERIFY(other.isNull());
}

void TestMainWindow::sending_card_outlives_redraw_in_nested_loop()
{
    // A redraw that happens while a question box spins its own event loop must not destroy
    // the card whose click opened the box.
    MainWindow window;
    window.render_mappings(sample_mappings(3));
    QPointer<MappingCard> sender = card_at(window, 2);
    QPointer<MappingCard> other = card_at(window, 0);
    bool alive_after_nested = false;
    bool other_gone_in_nested = false;
    connect(&window, &MainWindow::test_mapping_requested, this, [&] {
        QEventLoop nested;
        // Queued now and run inside nested.exec(), so the redraw happens while the click is still
        // waiting for its handler.
        QTimer::singleShot(0, &window, [&] {
            window.render_mappings(sample_mappings(1, 1001));
            // Twenty milliseconds in the nested loop let pending deletions run. The other card
            // must be gone by then, which shows that deletions do take place there and that the
            // sender was really at risk.
            QTimer::singleShot(20, &nested, [&] {
                other_gone_in_nested = other.isNull();
                nested.quit();
            });
        });
        nested.exec();
        // Reads a member as well, as code that goes on after the question box would.
        alive_after_nested = !sender.isNull() && sender->test_btn != nullptr;
    });
    sender->test_btn->click();
    QVERIFY(other_gone_in_nested);
    QVERIFY(alive_after_nested);
    QVERIFY(!sender.isNull());
    // The sender is only put off, not kept: it goes once its click is over and the event loop runs
    // again.
    QTRY_VERIFY(sender.isNull());
    QCOMPARE(window.mapping_list->count(), 1);
}

void TestMainWindow::close_hides_and_show_normal_returns()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // close() returns false because the window refuses the close event and hides in its place.
    QVERIFY(!window.close());
    QVERIFY(window.isHidden());

    window.show_normal();
    QVERIFY(window.isVisible());

    window.showMinimized();
    // The window system may apply the minimized state later, so it is waited for, both here and on
    // the way back.
    QTRY_VERIFY(window.isMinimized());
    window.show_normal();
    QTRY_VERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
}

void TestMainWindow::monitor_rows_name_the_mappings_they_ran_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("velocity");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("fired");
    // "Kick" is tied to no device and "Kick on pad" is locked to Pad, so a note 36 from Pad names
    // both, in list order.
    QTest::newRow("note on, two mappings") << 144 << 36 << 100 << "Pad" << "→ Kick, Kick on pad";
    // From Keys the locked mapping stays out and only the free one is named.
    QTest::newRow("other device") << 144 << 36 << 100 << "Keys" << "→ Kick";
    QTest::newRow("note nobody maps") << 144 << 37 << 100 << "Pad" << "";
    QTest::newRow("fader inside its range") << 176 << 7 << 64 << "Pad" << "→ Fader";
    // The range is 10 to 100, so 64 in the row above fits and 5 does not.
    QTest::newRow("fader outside its range") << 176 << 7 << 5 << "Pad" << "";
    // 177 is Control Change on channel 2, while the mapping asks for channel 1.
    QTest::newRow("wrong channel") << 177 << 7 << 64 << "Pad" << "";
}

void TestMainWindow::monitor_rows_name_the_mappings_they_ran()
{
    QFETCH(int, status);
    QFETCH(int, note);
    QFETCH(int, velocity);
    QFETCH(QString, device);
    QFETCH(QString, fired);

    MainWindow window;
    window.render_mappings({{1, {{"name", "Kick"}, {"type", "NOTE ON"}, {"trigger", 36}}},
                            {2, {{"name", "Kick on pad"}, {"type", "NOTE ON"}, {"trigger", 36}, {"device", "Pad"},
                                 {"device_locked", true}}},
                            {3, {{"name", "Fader"}, {"type", "CC"}, {"trigger", 7}, {"cc_min", 10}, {"cc_max", 100},
                                 {"channel", 1}}}});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.add_log_entry(status, note, velocity, QStringLiteral("12:00:00"), device);
    show_pending_rows(window);
    QTRY_COMPARE(window.log_list->count(), 1);
    auto *card = qobject_cast<MonitorEventCard *>(window.log_list->itemWidget(window.log_list->item(0)));
    QVERIFY(card);
    // A card whose event ran nothing may have no label at all; that counts as the empty text of
    // the table.
    QCOMPARE(card->fired_label ? card->fired_label->text() : QString(), fired);
    // The same information must be in the text for screen readers, which belongs to the list item
    // and not to the card.
    if (!fired.isEmpty())
        QVERIFY(window.log_list->item(0)->data(Qt::AccessibleTextRole).toString().contains(QStringLiteral(", ran ")));
}

void TestMainWindow::unreadable_profile_is_not_an_empty_list()
{
    MainWindow window;
    window.render_mappings({});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Joins the texts of the labels in the hint, so the checks do not depend on which label holds
    // the words.
    const auto texts = [&window] {
        QStringList shown;
        for (QLabel *label : window.empty_hint->findChildren<QLabel *>())
            shown << label->text();
        return shown.join(QLatin1Char(' '));
    };
    QVERIFY(texts().contains(QStringLiteral("No mappings yet")));

    // The list is empty here as well, but showing the load error must change the hint, so that a
    // failed read is not taken for a profile without mappings.
    window.profile_banner->show_load_error(QStringLiteral("bad JSON"), QString(), QStringLiteral("disk full"));
    QVERIFY(window.empty_hint->isVisible());
    QVERIFY(texts().contains(QStringLiteral("The profile could not be read")));
    QVERIFY(!texts().contains(QStringLiteral("No mappings yet")));
    // The buttons in the hint must be out of sight while the profile is unread.
    for (QPushButton *button : window.empty_hint->findChildren<QPushButton *>())
        QVERIFY(!button->isVisible());

    // Hiding the banner is enough to bring the usual hint back; no new render is needed.
    window.profile_banner->hide();
    QVERIFY(texts().contains(QStringLiteral("No mappings yet")));
}

void TestMainWindow::refused_padlock_shows_the_saved_state()
{
    MainWindow window;
    const MappingList mappings{{1, {{"name", "Pad"}, {"type", "NOTE ON"}, {"trigger", 36}}}};
    window.render_mappings(mappings);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(card_at(window, 0));
    MappingCard *card = card_at(window, 0);
    QSignalSpy toggled(&window, &MainWindow::toggle_device_lock_requested);
    card->lock_btn->click();
    QTRY_COMPARE(toggled.count(), 1);
    // The padlock closes on the click itself, before the owner has agreed.
    QCOMPARE(card->lock_btn->text(), QStringLiteral("🔒"));
    // The owner had no device to lock to and drew the unchanged list again.
    window.render_mappings(mappings);
    // Identity and record are unchanged, so the card is kept. Its padlock must be reset all the
    // same, or it would go on showing a lock that was never saved.
    QCOMPARE(card_at(window, 0), card);
    QCOMPARE(card->lock_btn->text(), QStringLiteral("🔓"));
    // The accessible name tells what a click will do, so an open padlock reads "Lock Pad".
    QCOMPARE(card->lock_btn->accessibleName(), QStringLiteral("Lock Pad"));
}

void TestMainWindow::logos_load_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("sidebar logo") << "Logo_Grey.svg" << QSize(140, 98);
    QTest::newRow("tray logo") << "Tray_Logo_Grey.svg" << QSize(46, 20);
}

void TestMainWindow::logos_load()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    MainWindow window;
    QVERIFY(!window.logo_widget->renderer()->isValid());
    // KORVANE_SOURCE_DIR is a string literal that the compiler joins with "/assets/", so the
    // pictures come from the source tree.
    window.set_logo(QStringLiteral(KORVANE_SOURCE_DIR "/assets/") + file);
    QVERIFY(window.logo_widget->renderer()->isValid());
    QCOMPARE(window.logo_widget->renderer()->defaultSize(), size);
    // The widget keeps its size whatever the picture's own size is: the tray logo is 46 by 20 and
    // is still given 140 by 98.
    QCOMPARE(window.logo_widget->size(), QSize(140, 98));
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
