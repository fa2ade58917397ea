/*
 * Builds the main window: a sidebar that switches between the mapping list and the live log,
 * beside a header with the MIDI state and a banner for the profile. Requests to add, edit, test,
 * lock or delete a mapping leave as signals. render_mappings also compiles a trigger table and
 * name lookups, which the log uses to name the mappings an event matches. MIDI events and script
 * failures wait in pending_log_ until a timer turns them into rows in one batch. Closing the
 * window only hides it, and the queue goes on filling meanwhile.
 */
#include "ui/main_window.h"

#include "ui/card_list_keys.h"
#include "ui/contrast.h"
#include "ui/mapping_card.h"
#include "ui/mapping_description.h"
#include "ui/mapping_filter.h"
#include "ui/mapping_list_builder.h"
#include "ui/midi_led.h"
#include "ui/last_run.h"
#include "ui/monitor_event_card.h"
#include "ui/profile_banner.h"
#include "ui/script_failure_card.h"
#include "ui/theme.h"
#include "ui/themed_style.h"
#include "ui/typography.h"
#include "utils/midi_message.h"

#include <QAction>
#include <QCloseEvent>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QSvgWidget>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// These must equal the words passed to update_midi_status. A status that matches none of them is
// judged by the number of devices instead.
const QString STATUS_FAILED = QStringLiteral("failed");
const QString STATUS_RETRYING = QStringLiteral("retrying");
const QString STATUS_GONE = QStringLiteral("gone");

const QString TITLE_STYLE = font_size(TypeSize::Title) + QStringLiteral(" font-weight: bold;");

// The system service that MIDI depends on, as the user knows it on this platform.
#ifdef Q_OS_MACOS
const QString MIDI_SERVICE = QStringLiteral("CoreMIDI");
#else
const QString MIDI_SERVICE = QStringLiteral("The MIDI service (ALSA sequencer or JACK)");
#endif

// A coloured text on the window's background, darkened or lightened until it reads well.
QString readable_text(const QString &colour)
{
    return readable_on(colour, active_theme.CLR_BG);
}

// Buttons whose caption must never be clipped, whatever font the desktop draws with.
void set_width_at_least(QPushButton *button, int width)
{
    // Polishing applies the style sheet first, so the size hint counts the styled font and
    // padding. A width of 130 with a hint of 142 gives 142; with a hint of 96 it stays 130.
    button->ensurePolished();
    button->setFixedWidth(std::max(width, button->sizeHint().width()));
}

QPushButton *sidebar_button(const QString &text, bool active, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("SidebarButton"));
    // A dynamic property that style sheet rules can select on. switch_tab changes it later and has
    // to polish the button again.
    button->setProperty("active", active);
    return button;
}

QListWidget *card_list(int spacing, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setSpacing(spacing);
    // The rows hold tall cards; scrolling by item would jump a whole card at a time.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    return list;
}

} // namespace

// The order of building matters. The banner is made before the mappings view, whose empty hint
// asks it about load errors, and the shortcuts come last because they use add_btn and filter_input
// from that view.
MainWindow::MainWindow()
{
    setWindowTitle(QStringLiteral("Korvane"));
    setMinimumWidth(800);
    // Never larger than the screen it opens on, whatever the scale.
    QSize size(1000, 700);
    if (const QScreen *shown_on = screen())
        size = size.boundedTo(shown_on->availableGeometry().size() - QSize(16, 48));
    // A free area of 800 by 600 bounds the size to 784 by 552, and the minimum width then lifts it
    // to 800 by 552. The height is not raised again.
    resize(size.expandedTo(QSize(800, 0)));

    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_build_sidebar());

    auto *content = new QWidget(central);
    auto *content_layout = new QVBoxLayout(content);
    content_layout->setContentsMargins(0, 0, 0, 0);
    content_layout->setSpacing(0);
    content_layout->addWidget(_build_header());
    profile_banner = new ProfileBanner(content);
    connect(profile_banner, &ProfileBanner::state_changed, this, &MainWindow::_explain_empty_list);
    content_layout->addWidget(profile_banner);
    stack = new QStackedWidget(content);
    // The order of these two calls fixes the indices switch_tab works with: 0 for the mappings, 1
    // for the monitor.
    stack->addWidget(_build_mappings_view());
    stack->addWidget(_build_monitor_view());
    content_layout->addWidget(stack);
    layout->addWidget(content);

    setCentralWidget(central);
    _add_shortcuts();
}

void MainWindow::_add_shortcuts()
{
    auto *add = new QAction(this);
    add->setShortcut(QKeySequence::New);
    connect(add, &QAction::triggered, this, &MainWindow::add_mapping_requested);
    auto *find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, &MainWindow::focus_filter);
    // An action's shortcut works only once the action belongs to a widget; adding both to the
    // window makes them work on either page.
    addActions({add, find});
    add_btn->setToolTip(QStringLiteral("New mapping (%1)").arg(add->shortcut().toString(QKeySequence::NativeText)));

    auto *clear = new QShortcut(QKeySequence(Qt::Key_Escape), filter_input);
    // Escape clears the filter only while the field itself has the focus, so it keeps its usual
    // meaning elsewhere in the window.
    clear->setContext(Qt::WidgetShortcut);
    connect(clear, &QShortcut::activated, filter_input, &QLineEdit::clear);
}

void MainWindow::focus_filter()
{
    // isHidden tells whether the field itself was hidden, as it is for short lists. isVisible
    // would also be false while the monitor page is in front, and Find would then do nothing
    // there.
    if (filter_input->isHidden())
        return;
    // The page comes first, so the field is on screen when it takes the focus.
    switch_tab(0);
    filter_input->setFocus(Qt::ShortcutFocusReason);
    filter_input->selectAll();
}

QWidget *MainWindow::_build_sidebar()
{
    sidebar = new QWidget(this);
    sidebar->setObjectName(QStringLiteral("Sidebar"));
    sidebar->setFixedWidth(200);
    auto *layout = new QVBoxLayout(sidebar);
    layout->setContentsMargins(15, 30, 15, 15);
    layout->setSpacing(10);

    auto *logo_row = new QHBoxLayout;
    logo_row->setContentsMargins(0, 0, 0, 20);
    logo_widget = new QSvgWidget(sidebar);
    logo_widget->setFixedSize(140, 98);
    logo_row->addStretch();
    logo_row->addWidget(logo_widget);
    logo_row->addStretch();
    layout->addLayout(logo_row);

    btn_mappings = sidebar_button(QStringLiteral("  Mappings"), true, sidebar);
    connect(btn_mappings, &QPushButton::clicked, this, [this] { switch_tab(0); });
    layout->addWidget(btn_mappings);

    auto *monitor_row = new QHBoxLayout;
    monitor_row->setContentsMargins(0, 0, 0, 0);
    monitor_row->setSpacing(6);
    btn_monitor = sidebar_button(QStringLiteral("  Live Monitor"), false, sidebar);
    connect(btn_monitor, &QPushButton::clicked, this, [this] { switch_tab(1); });
    // The captions start with spaces for their indent; the accessible names leave those out.
    btn_mappings->setAccessibleName(QStringLiteral("Mappings"));
    btn_monitor->setAccessibleName(QStringLiteral("Live Monitor"));
    midi_led = new MidiLed(sidebar);
    monitor_row->addWidget(btn_monitor, 1);
    monitor_row->addWidget(midi_led);
    layout->addLayout(monitor_row);

    layout->addStretch();
    return sidebar;
}

QWidget *MainWindow::_build_header()
{
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("Header"));
    header->setFixedHeight(70);
    auto *layout = new QHBoxLayout(header);
    layout->setContentsMargins(25, 0, 25, 0);

    status_dot = new QLabel(QStringLiteral("●"), header);
    status_dot->setFixedWidth(18);
    status_dot->setAccessibleName(QStringLiteral("MIDI status"));

    status_label = new QLabel(QStringLiteral("Initializing..."), header);
    // The text can include the name given to set_midi_service, which is shown literally and never
    // read as markup.
    status_label->setTextFormat(Qt::PlainText);
    status_label->setFixedWidth(350);
    // Styles both the dot and the label, so it has to come after both exist.
    _apply_status_colour();

    retry_btn = new QPushButton(QStringLiteral("↻ Retry MIDI"), header);
    retry_btn->setObjectName(QStringLiteral("PrimaryButton"));
    set_width_at_least(retry_btn, 130);
    retry_btn->hide();
    connect(retry_btn, &QPushButton::clicked, this, &MainWindow::retry_midi_requested);

    layout->addWidget(status_dot);
    layout->addWidget(status_label);
    layout->addStretch();
    layout->addWidget(retry_btn);
    return header;
}

QWidget *MainWindow::_build_mappings_view()
{
    auto *view = new QWidget(this);
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(30, 30, 30, 30);

    auto *title_row = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("MIDI Mappings"), view);
    title->setStyleSheet(scoped_style(title, TITLE_STYLE));
    add_btn = new QPushButton(QStringLiteral("+ New Mapping"), view);
    add_btn->setObjectName(QStringLiteral("PrimaryButton"));
    connect(add_btn, &QPushButton::clicked, this, &MainWindow::add_mapping_requested);
    unsaved_label = new QLabel(QStringLiteral("● Not saved"), view);
    unsaved_label->setToolTip(QStringLiteral("The profile file does not hold the latest changes."));
    unsaved_label->hide();
    title_row->addWidget(title);
    title_row->addWidget(unsaved_label);
    title_row->addStretch();
    title_row->addWidget(add_btn);
    layout->addLayout(title_row);

    filter_input = new QLineEdit(view);
    filter_input->setPlaceholderText(QStringLiteral("Filter by name, trigger or script"));
    filter_input->setClearButtonEnabled(true);
    filter_input->setAccessibleName(QStringLiteral("Filter mappings"));
    filter_input->setAccessibleDescription(QStringLiteral("Escape clears the filter"));
    filter_input->hide();
    layout->addWidget(filter_input);

    mapping_list = card_list(6, view);
    mapping_list->setAccessibleName(QStringLiteral("Mappings"));
    // Made before the builder, because _wire_card, which the builder calls back for its cards,
    // passes each card on to it.
    card_keys_ = new CardListKeys(mapping_list);
    mapping_builder = new MappingListBuilder(
        mapping_list, [this](MappingCard *card, int i) { _wire_card(card, i); }, this);
    layout->addWidget(mapping_list);
    mapping_filter = new MappingFilter(mapping_list);
    // Slots run in the order they were connected: the filter first decides which rows show, then
    // the builder follows the view that results. Swapped, the builder would look at the rows of
    // the previous query.
    connect(filter_input, &QLineEdit::textChanged, mapping_filter, &MappingFilter::set_query);
    connect(filter_input, &QLineEdit::textChanged, mapping_builder, &MappingListBuilder::follow_view);

    empty_hint = _build_empty_hint(view);
    layout->addWidget(empty_hint, 1);
    return view;
}

QWidget *MainWindow::_build_empty_hint(QWidget *parent)
{
    auto *hint = new QWidget(parent);
    auto *layout = new QVBoxLayout(hint);
    layout->setSpacing(10);
    layout->addStretch();
    empty_title_ = new QLabel(hint);
    empty_title_->setAlignment(Qt::AlignCenter);
    empty_title_->setStyleSheet(scoped_style(empty_title_, font_size(TypeSize::Heading) + QStringLiteral(" font-weight: bold;")));
    empty_text_ = new QLabel(hint);
    empty_text_->setAlignment(Qt::AlignCenter);
    empty_text_->setWordWrap(true);
    // A function rather than a finished string, so the colour is read from active_theme each time
    // the style is worked out.
    set_themed_style(empty_text_, [text = empty_text_] {
        return scoped_style(text, QStringLiteral("color: %1;").arg(readable_text(active_theme.CLR_MUTED)));
    });
    empty_add_ = new QPushButton(QStringLiteral("+ New Mapping"), hint);
    connect(empty_add_, &QPushButton::clicked, this, &MainWindow::add_mapping_requested);
    layout->addWidget(empty_title_);
    layout->addWidget(empty_text_);
    layout->addWidget(empty_add_, 0, Qt::AlignCenter);
    layout->addStretch();
    hint->hide();
    // Fills in the texts at once, so the hint is complete even if the banner never reports a
    // change of state. It needs the title, text and button made above.
    _explain_empty_list();
    return hint;
}

// Runs once while the hint is built and again whenever the banner's state changes. It only sets
// the wording and the add button; whether the hint shows at all is decided in _show_list_extras.
void MainWindow::_explain_empty_list()
{
    // An unreadable profile is not an empty one: its mappings are still in the file.
    const bool unreadable = profile_banner && profile_banner->shows_load_error();
    empty_title_->setText(unreadable ? QStringLiteral("The profile could not be read")
                                     : QStringLiteral("No mappings yet"));
    empty_text_->setText(unreadable
                             ? QStringLiteral("Its mappings are not shown. Reload reads the file again; "
                                              "Start New Profile moves it aside and starts an empty one.")
                             : QStringLiteral("Add one, then press a pad, key or knob to choose what starts its script."));
    empty_add_->setVisible(!unreadable);
}

QWidget *MainWindow::_build_monitor_view()
{
    auto *view = new QWidget(this);
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(30, 30, 30, 30);

    auto *title_row = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("Live Monitor"), view);
    title->setStyleSheet(scoped_style(title, TITLE_STYLE));
    auto *subtitle = new QLabel(QStringLiteral("Incoming MIDI events"), view);
    set_themed_style(subtitle, [subtitle] {
        return scoped_style(subtitle, QStringLiteral("color: %1; %2").arg(readable_text(active_theme.CLR_MUTED), font_size(TypeSize::Body)));
    });
    title_row->addWidget(title);
    title_row->addStretch();
    title_row->addWidget(subtitle);
    layout->addLayout(title_row);

    log_list = card_list(4, view);
    log_list->setAccessibleName(QStringLiteral("Incoming MIDI events"));
    log_list->setObjectName(QStringLiteral("MonitorList"));
    layout->addWidget(log_list);
    log_flush_timer = new QTimer(log_list);
    // Runs once per batch: _schedule_log_flush starts it when events are waiting, so an idle log
    // causes no ticks.
    log_flush_timer->setSingleShot(true);
    log_flush_timer->setInterval(LOG_FLUSH_MS);
    connect(log_flush_timer, &QTimer::timeout, this, &MainWindow::_flush_log_entries);

    clear_log_btn = new QPushButton(QStringLiteral("Clear Log"), view);
    // A minimum, not a fixed size: the button grows if its styled caption needs more than 100.
    set_width_at_least(clear_log_btn, 100);
    connect(clear_log_btn, &QPushButton::clicked, this, &MainWindow::_clear_log);
    layout->addWidget(clear_log_btn, 0, Qt::AlignRight);
    return view;
}

void MainWindow::switch_tab(int index)
{
    stack->setCurrentIndex(index);
    btn_mappings->setProperty("active", index == 0);
    btn_monitor->setProperty("active", index == 1);
    for (QPushButton *button : {btn_mappings, btn_monitor}) {
        // Qt evaluates style rules on a property when a widget is polished. Without this round
        // trip the buttons would keep the look of the previous tab.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

void MainWindow::set_unsaved(bool unsaved)
{
    // The colour is looked up in the theme inside the function, as for the other themed labels, so
    // it is not frozen at the first call.
    set_themed_style(unsaved_label, [label = unsaved_label] {
        return scoped_style(label, QStringLiteral("color: %1; font-weight: 500; margin-left: 12px;")
                                       .arg(readable_text(active_theme.CLR_WARNING)));
    });
    unsaved_label->setVisible(unsaved);
}

void MainWindow::set_logo(const QString &path)
{
    logo_widget->load(path);
}

// The three named states win over the device list: "failed" with two devices still reads "MIDI
// unavailable". Otherwise one or more devices count as connected, and none as searching. Each
// branch sets the colour role, text and tooltip, and only the failed state offers Retry.
void MainWindow::update_midi_status(const QString &status, const QStringList &device_names)
{
    const qsizetype count = device_names.size();
    QString text;
    QString tip;
    bool offer_retry = false;
    // Until set_midi_service has given a name, the tips use the platform's general wording.
    const QString service = midi_service_.isEmpty() ? MIDI_SERVICE : midi_service_;
    if (status == STATUS_FAILED) {
        status_role_ = &Theme::CLR_DANGER;
        text = QStringLiteral("MIDI unavailable");
        tip = QStringLiteral("%1 failed to initialize. Click Retry to try again.").arg(service);
        offer_retry = true;
    } else if (status == STATUS_RETRYING) {
        status_role_ = &Theme::CLR_WARNING;
        text = QStringLiteral("Retrying MIDI...");
        tip = QStringLiteral("%1 is being re-initialized...").arg(service);
    } else if (status == STATUS_GONE) {
        // Not "searching": no device can come until the service itself is back.
        status_role_ = &Theme::CLR_DANGER;
        text = midi_service_.isEmpty() ? QStringLiteral("MIDI service gone")
                                       : QStringLiteral("MIDI service gone (%1)").arg(midi_service_);
        tip = QStringLiteral("%1 went away. Korvane connects again as soon as it is back.").arg(service);
    } else if (count > 0) {
        status_role_ = &Theme::CLR_SUCCESS;
        // One device gives "1 device connected", three give "3 devices connected"; the names
        // themselves go in the tooltip.
        text = count == 1 ? QStringLiteral("1 device connected")
                          : QStringLiteral("%1 devices connected").arg(count);
        tip = device_names.join(QStringLiteral(", "));
    } else {
        status_role_ = &Theme::CLR_WARNING;
        text = QStringLiteral("Searching for devices...");
        tip = QStringLiteral("MIDI is ready. Plug in a device to get started.");
    }
    // Comes after the branches, since it draws with the role they have just chosen.
    _apply_status_colour();
    status_label->setText(text);
    status_label->setToolTip(tip);
    status_label->setAccessibleDescription(tip);
    // The dot shows the state by colour alone, so the status text is attached for screen readers.
    status_dot->setAccessibleDescription(text);
    // The light names the service MIDI runs on; the label's tooltips keep to the devices.
    status_dot->setToolTip(midi_service_.isEmpty() ? QString() : QStringLiteral("MIDI service: %1").arg(midi_service_));
    retry_btn->setVisible(offer_retry);
}

void MainWindow::set_midi_service(const QString &name)
{
    // Only stored: the header picks the name up at the next update_midi_status, so set it before
    // that call. An empty name brings back the general wording.
    midi_service_ = name;
}

// status_role_ points to a member of Theme, not to a colour. Both functions look it up in
// active_theme when they run, so they follow the latest role and the current theme.
void MainWindow::_apply_status_colour()
{
    set_themed_style(status_dot, [this] {
        return scoped_style(status_dot, QStringLiteral("color: %1; %2")
                                            .arg(readable_text(active_theme.*status_role_), font_size(TypeSize::Heading)));
    });
    set_themed_style(status_label, [this] {
        return scoped_style(status_label, QStringLiteral("color: %1; font-weight: 500;")
                                              .arg(readable_text(active_theme.*status_role_)));
    });
}

void MainWindow::_show_list_extras(const MappingList &mappings)
{
    const int count = static_cast<int>(mappings.size());
    // The field is about to be hidden, and a query left in it would go on hiding rows with no
    // visible way to clear it. The bounds meet exactly: at FILTER_MIN_MAPPINGS the field shows,
    // one below it is cleared and hidden.
    if (count < FILTER_MIN_MAPPINGS)
        filter_input->clear();
    filter_input->setVisible(count >= FILTER_MIN_MAPPINGS);
    mapping_list->setVisible(count > 0);
    empty_hint->setVisible(count == 0);
}

// Replaces the list and everything derived from it. The trigger table and mapping_names_ must come
// from the same list in the same order, because _fired_by uses a position in the table as an index
// into the names.
void MainWindow::render_mappings(const MappingList &mappings, const QMap<int, bool> &validity_map)
{
    _show_list_extras(mappings);
    fired_table_.compile(mappings);
    mapping_names_.clear();
    names_by_identity_.clear();
    for (const Mapping &mapping : mappings) {
        mapping_names_.append(mapping_display_name(mapping.record));
        // Keyed by identity as well, because a script's result names its mapping that way and may
        // arrive after the list has been reordered.
        names_by_identity_.insert(mapping.identity, mapping_names_.last());
    }
    mapping_builder->build(mappings, validity_map);
    // Judged once the rows are in their new places; rows the filter now shows get their cards.
    mapping_filter->set_mappings(mappings);
    mapping_builder->follow_view();
}

void MainWindow::set_mapping_validity(int index, bool valid)
{
    mapping_builder->set_validity(index, valid);
}

// Called by the builder for a card it has made. The position is captured by value, so the signals
// carry the card's place in the list it was built for and mean nothing against a differently
// ordered one.
void MainWindow::_wire_card(MappingCard *card, int i)
{
    card_keys_->card_built(card, i);
    connect(card, &MappingCard::edit_requested, this, [this, i] { emit edit_mapping_requested(i); });
    connect(card, &MappingCard::test_requested, this, [this, i] { emit test_mapping_requested(i); });
    connect(card, &MappingCard::delete_requested, this, [this, i] { _confirm_delete(i); });
    connect(card, &MappingCard::lock_toggled, this, [this, i] { emit toggle_device_lock_requested(i); });
}

void MainWindow::_confirm_delete(int index)
{
    const auto answer = QMessageBox::question(this, QStringLiteral("Delete Mapping"),
                                              QStringLiteral("Are you sure you want to delete this mapping?"),
                                              QMessageBox::Yes | QMessageBox::No);
    // Any answer other than Yes, including closing the box, leaves the mapping alone.
    if (answer == QMessageBox::Yes)
        emit delete_mapping_requested(index);
}

void MainWindow::add_log_entry(int status, int note, int velocity, const QString &timestamp,
                               const QString &device_name)
{
    // Rows are added together once a frame: inserting into a visible list re-places every
    // card already in it, which a controller sending a thousand events a second would turn
    // into a frozen window. Only the newest rows can survive, so older ones are never built.
    // A hidden or minimised window keeps the newest events and builds their rows when it is
    // seen again: a program running from the tray spends nothing on cards nobody looks at.
    pending_log_.append({status, note, velocity, timestamp, device_name});
    // Each call adds one event, so dropping one is enough to hold the queue at LOG_LIMIT. The
    // oldest goes first.
    if (pending_log_.size() > LOG_LIMIT)
        pending_log_.removeFirst();
    if (_log_seen())
        _schedule_log_flush();
}

void MainWindow::add_outgoing_entry(int status, int note, int velocity, const QString &timestamp,
                                    const QString &device_name)
{
    add_log_entry(status, note, velocity, timestamp, device_name);
    // The flag can be set afterwards because add_log_entry only queues the event and starts a
    // timer; no row is built before control returns to the event loop. Trimming takes from the
    // front, so the last entry is still this one.
    pending_log_.last().outgoing = true;
}

void MainWindow::show_script_result(quint64 mapping, bool success, const QString &text)
{
    const LastRun run = last_run_from(success, text);
    // Both outcomes reach the card, so a success replaces an earlier failure there. Only failures
    // go on to the log.
    mapping_builder->set_last_run(mapping, run);
    if (success)
        return;
    // The zeros are placeholders, not a MIDI message. The failed flag makes the flush build a
    // failure card and keeps these values away from _fired_by.
    LogEvent event{0, 0, 0, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), QString()};
    event.failed = true;
    // The mapping may have left the list while its script was running; its identity then has no
    // name, and the fallback text is used.
    event.mapping_name = names_by_identity_.value(mapping, QStringLiteral("A deleted mapping"));
    event.error_line = run.error_line;
    pending_log_.append(event);
    if (pending_log_.size() > LOG_LIMIT)
        pending_log_.removeFirst();
    if (_log_seen())
        _schedule_log_flush();
}

bool MainWindow::_log_seen() const
{
    // This asks about the window, not the monitor page: with the mappings in front, rows are still
    // built and the sidebar light still flashes.
    return isVisible() && !isMinimized();
}

void MainWindow::_schedule_log_flush()
{
    // Not restarted by later events: a steady stream must not keep its rows back.
    if (!log_flush_timer->isActive() && !pending_log_.isEmpty())
        log_flush_timer->start();
}

// Turns the whole queue into rows at the top of the list, newest first, then trims the list. The
// light flashes once per batch, however many events it holds.
void MainWindow::_flush_log_entries()
{
    const int count = static_cast<int>(pending_log_.size());
    if (count == 0)
        return;
    // A script's failure is no MIDI activity.
    const bool heard = std::any_of(pending_log_.cbegin(), pending_log_.cend(), [](const LogEvent &event) { return !event.failed; });
    if (midi_led && heard)
        midi_led->flash();

    // One insertion of blank rows makes the list shift its existing rows once rather than once per
    // event. The loop then fills the rows in.
    log_list->insertItems(0, QStringList(count, QString()));
    for (int row = 0; row < count; ++row) {
        // The queue runs from oldest to newest and the list the other way: with three events, row
        // 0 takes entry 2 and row 2 takes entry 0.
        const LogEvent &event = pending_log_.at(count - 1 - row);
        QListWidgetItem *item = log_list->item(row);
        // The item has no text, and a list does not size a row by its widget, so the height must
        // be given here.
        item->setSizeHint(QSize(0, 44));
        QFrame *row_card = nullptr;
        if (event.failed) {
            row_card = new ScriptFailureCard(event.timestamp, event.mapping_name, event.error_line);
        } else {
            auto *card = new MonitorEventCard(event.status, event.note, event.velocity, event.timestamp,
                                              event.device_name, event.outgoing);
            card->set_fired(_fired_by(event));
            row_card = card;
        }
        // The item's own text is empty, so the card's name is what a screen reader can announce
        // for the row.
        item->setData(Qt::AccessibleTextRole, row_card->accessibleName());
        // The list takes ownership of the card and deletes it along with its row.
        log_list->setItemWidget(item, row_card);
    }
    // Only after the loop, which holds references into the queue.
    pending_log_.clear();

    // The oldest rows are at the bottom, so the surplus comes off the end. If the list was full
    // and three rows came in, the last three go.
    if (log_list->count() > LOG_LIMIT)
        log_list->model()->removeRows(LOG_LIMIT, log_list->count() - LOG_LIMIT);
}

// Narrows the table by kind of trigger and note, then keeps the entries whose device, channel and
// value also match. It runs at flush time, so an event that waited in the queue is judged against
// the mappings rendered by then.
QStringList MainWindow::_fired_by(const LogEvent &event) const
{
    const TriggerKind kind = classify_kind(event.status, event.velocity);
    QStringList names;
    for (const std::uint32_t position : fired_table_.candidates(kind, event.note)) {
        const DispatchEntry &entry = fired_table_.entries()[position];
        if (entry.matches_device(event.device_name) && entry.matches_channel(message_channel(event.status))
            && entry.matches_value(kind, event.velocity))
            names.append(mapping_names_.value(static_cast<int>(position)));
    }
    return names;
}

void MainWindow::_clear_log()
{
    // The queue is emptied too, or events still waiting would reappear at the next flush. A timer
    // already running then finds nothing and returns.
    pending_log_.clear();
    log_list->clear();
}

void MainWindow::show_normal()
{
    // show() alone leaves a minimised window minimised, while showNormal() on every call would
    // shrink a maximised one.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    hide();
    // Ignoring the event cancels the close, so the window and its log live on and show_normal can
    // bring them back.
    event->ignore();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Builds the rows for events that were queued while the window was hidden.
    _schedule_log_flush();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Minimising raises the same event as restoring, so the check lets only a window that can be
    // seen start a flush.
    if (event->type() == QEvent::WindowStateChange && _log_seen())
        _schedule_log_flush();
}
