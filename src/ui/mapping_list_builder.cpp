#include "ui/mapping_list_builder.h"

#include "ui/mapping_card.h"
#include "ui/mapping_description.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>
#include <optional>

MappingListBuilder::MappingListBuilder(QListWidget *list, WireCard wire_card, QObject *parent)
    : QObject(parent), list_(list), wire_card_(std::move(wire_card))
{
    slice_timer_.setSingleShot(true);
    slice_timer_.setInterval(0);
    connect(&slice_timer_, &QTimer::timeout, this, &MappingListBuilder::_build_slice);
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this, &MappingListBuilder::_schedule);
    list_->viewport()->installEventFilter(this);
    // Every row has the same height: the view places a thousand rows without asking each.
    list_->setUniformItemSizes(true);
}

bool MappingListBuilder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        _schedule();
    return QObject::eventFilter(watched, event);
}

void MappingListBuilder::_schedule()
{
    if (!slice_timer_.isActive())
        slice_timer_.start();
}

namespace {

std::optional<bool> validity_at(const QMap<int, bool> &validity, int index)
{
    const auto found = validity.constFind(index);
    return found == validity.constEnd() ? std::nullopt : std::optional<bool>(*found);
}

} // namespace

bool MappingListBuilder::_same_row(const MappingList &mappings, const QMap<int, bool> &validity, int old_row,
                                   int new_row) const
{
    const Mapping &before = mappings_[static_cast<std::size_t>(old_row)];
    const Mapping &after = mappings[static_cast<std::size_t>(new_row)];
    return before.identity == after.identity && validity_at(validity_, old_row) == validity_at(validity, new_row)
        && before.record == after.record;
}

void MappingListBuilder::build(const MappingList &mappings, const QMap<int, bool> &validity_map)
{
    slice_timer_.stop();
    // Only the rows that changed are replaced: a save or a delete touches one row of a long
    // list, and the cards of the others stay as they are, in place and scrolled as before.
    const int old_count = list_->count() == static_cast<int>(mappings_.size()) ? list_->count() : 0;
    if (old_count == 0)
        list_->clear();
    const int new_count = static_cast<int>(mappings.size());
    int kept_front = 0;
    while (kept_front < std::min(old_count, new_count) && _same_row(mappings, validity_map, kept_front, kept_front))
        ++kept_front;
    int kept_back = 0;
    while (kept_back < std::min(old_count, new_count) - kept_front
           && _same_row(mappings, validity_map, old_count - 1 - kept_back, new_count - 1 - kept_back))
        ++kept_back;

    // The view disposes of the row widgets of removed rows by deferred deletion; a card that
    // is still sending the signal that led here postpones that itself (see MappingCard).
    const int removed = old_count - kept_front - kept_back;
    for (int n = 0; n < removed; ++n)
        delete list_->takeItem(kept_front);
    std::vector<MappingCard *> cards(cards_.begin(), cards_.begin() + kept_front);
    const int inserted = new_count - kept_front - kept_back;
    cards.resize(static_cast<std::size_t>(kept_front + inserted), nullptr);
    cards.insert(cards.end(), cards_.end() - kept_back, cards_.end());
    cards_ = std::move(cards);

    // Every row inserted into a visible list re-places the rows already in it, so the rows
    // go in together, before any card.
    list_->insertItems(kept_front, QStringList(inserted, QString()));
    mappings_ = mappings;
    QHash<std::uint64_t, LastRun> runs;
    for (const Mapping &mapping : mappings_) {
        if (const auto found = last_runs_.constFind(mapping.identity); found != last_runs_.constEnd())
            runs.insert(mapping.identity, *found);
    }
    last_runs_ = std::move(runs);
    validity_ = validity_map;
    // A kept card shows the same record, but its padlock may still show a click that the
    // record never took (no device to lock to, or the choice cancelled).
    for (int row = 0; row < new_count; ++row) {
        if (MappingCard *card = cards_[static_cast<std::size_t>(row)])
            card->show_saved_lock(record_bool(mappings_[static_cast<std::size_t>(row)].record, "device_locked", false));
    }
    // Every row reads as its mapping to a screen reader, built card or not.
    for (int row = kept_front; row < kept_front + inserted; ++row) {
        list_->item(row)->setSizeHint(QSize(0, 90));
        _name_row(row);
    }
    // Cards after the change answer for their new position.
    if (inserted != removed) {
        for (int row = kept_front + inserted; row < new_count; ++row) {
            if (MappingCard *card = cards_[static_cast<std::size_t>(row)]) {
                card->disconnect_requests();
                wire_card_(card, row);
            }
        }
    }
    first_slice_ = true;
    built_sent_ = false;
    _build_slice();
}

void MappingListBuilder::set_validity(int index, bool valid)
{
    if (index < 0 || index >= static_cast<int>(cards_.size()) || validity_.value(index, true) == valid)
        return;
    validity_.insert(index, valid);
    _name_row(index);
    if (cards_[static_cast<std::size_t>(index)])
        _build_card(index);
}

void MappingListBuilder::set_last_run(std::uint64_t identity, const LastRun &run)
{
    for (std::size_t row = 0; row < mappings_.size(); ++row) {
        if (mappings_[row].identity != identity)
            continue;
        last_runs_.insert(identity, run);
        _name_row(static_cast<int>(row));
        if (MappingCard *card = cards_[row])
            card->set_last_run(run);
    }
}

namespace {

// The row at height y of the view, looking a little further in `direction` when y falls in
// the spacing between two rows; -1 when there is none.
int row_near(const QListWidget *list, int y, int direction)
{
    const int x = list->viewport()->width() / 2;
    for (int step = 0; step <= 2 * list->spacing() + 2; ++step) {
        if (const QListWidgetItem *item = list->itemAt(QPoint(x, y + direction * step)))
            return list->row(item);
    }
    return -1;
}

} // namespace

std::pair<int, int> MappingListBuilder::_rows_in_view() const
{
    const int count = list_->count();
    const int top = list_->isVisible() ? row_near(list_, 0, 1) : -1;
    if (top < 0)
        return {0, std::min(count, FIRST_SLICE_CARDS) - 1};
    const int bottom = row_near(list_, list_->viewport()->height() - 1, -1);
    return {top, bottom < top ? count - 1 : bottom};
}

void MappingListBuilder::_build_slice()
{
    const int count = static_cast<int>(cards_.size());
    const auto [first, last] = _rows_in_view();

    for (int row = 0; row < count; ++row) {
        if (cards_[static_cast<std::size_t>(row)] && (row < first - KEPT_ROWS || row > last + KEPT_ROWS))
            _release_card(row);
    }

    // The rows in view first, then outwards from them.
    std::vector<int> wanted;
    for (int row = std::max(first, 0); row <= last; ++row)
        wanted.push_back(row);
    for (int step = 1; step <= AHEAD_ROWS; ++step) {
        if (last + step < count)
            wanted.push_back(last + step);
        if (first - step >= 0)
            wanted.push_back(first - step);
    }

    QElapsedTimer clock;
    clock.start();
    int built_now = 0;
    bool left_over = false;
    for (const int row : wanted) {
        if (cards_[static_cast<std::size_t>(row)])
            continue;
        const bool within = built_now == 0 || clock.elapsed() < budget_.count()
            || (first_slice_ && !list_->isVisible() && built_now < FIRST_SLICE_CARDS);
        if (!within) {
            left_over = true;
            break;
        }
        _build_card(row);
        ++built_now;
    }
    first_slice_ = false;
    if (left_over) {
        slice_timer_.start();
    } else if (!built_sent_) {
        built_sent_ = true;
        emit built();
    }
}

void MappingListBuilder::_build_card(int row)
{
    auto *card = new MappingCard(mappings_[static_cast<std::size_t>(row)].record, validity_.value(row, true));
    wire_card_(card, row);
    const auto run = last_runs_.constFind(mappings_[static_cast<std::size_t>(row)].identity);
    if (run != last_runs_.constEnd())
        card->set_last_run(*run);
    cards_[static_cast<std::size_t>(row)] = card;
    list_->setItemWidget(list_->item(row), card);
}

void MappingListBuilder::_name_row(int row)
{
    const Mapping &mapping = mappings_[static_cast<std::size_t>(row)];
    QString text = mapping_spoken_text(mapping.record, validity_.value(row, true));
    const auto run = last_runs_.constFind(mapping.identity);
    if (run != last_runs_.constEnd())
        text += QStringLiteral(", ") + last_run_text(*run);
    list_->item(row)->setData(Qt::AccessibleTextRole, text);
}

void MappingListBuilder::_release_card(int row)
{
    cards_[static_cast<std::size_t>(row)] = nullptr;
    list_->removeItemWidget(list_->item(row));
}

void MappingListBuilder::release_cards()
{
    slice_timer_.stop();
    for (std::size_t row = 0; row < cards_.size(); ++row) {
        MappingCard *card = cards_[row];
        if (!card)
            continue;
        _release_card(static_cast<int>(row));
        // At once rather than later; a card still sending its own signal waits for itself.
        QCoreApplication::sendPostedEvents(card, QEvent::DeferredDelete);
    }
}
