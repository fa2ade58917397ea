#include "ui/mapping_list_builder.h"

#include "ui/mapping_card.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QScrollBar>

MappingListBuilder::MappingListBuilder(QListWidget *list, WireCard wire_card, QObject *parent)
    : QObject(parent), list_(list), wire_card_(std::move(wire_card))
{
    slice_timer_.setSingleShot(true);
    slice_timer_.setInterval(0);
    connect(&slice_timer_, &QTimer::timeout, this, &MappingListBuilder::_build_slice);
}

void MappingListBuilder::build(const MappingList &mappings, const QMap<int, bool> &validity_map)
{
    slice_timer_.stop();
    QScrollBar *bar = list_->verticalScrollBar();
    const int scroll_value = bar->value();

    // The view disposes of its row widgets by deferred deletion; a card that is still
    // sending the signal that led here postpones that itself (see MappingCard).
    list_->clear();

    mappings_ = mappings;
    validity_ = validity_map;
    const int count = static_cast<int>(mappings_.size());
    built_.assign(static_cast<std::size_t>(count), false);
    next_row_ = 0;
    remaining_ = count;

    // Every row inserted into a visible list re-places the rows already in it, so the rows
    // go in together, before any card.
    list_->insertItems(0, QStringList(count, QString()));
    for (int row = 0; row < count; ++row)
        list_->item(row)->setSizeHint(QSize(0, 90));

    // Laid out first, so that the scroll bar limits the value by the new list, not the old one.
    if (scroll_value > 0) {
        list_->doItemsLayout();
        bar->setValue(scroll_value);
    }
    _build_slice();
}

void MappingListBuilder::set_validity(int index, bool valid)
{
    if (index < 0 || index >= static_cast<int>(built_.size()) || validity_.value(index, true) == valid)
        return;
    validity_.insert(index, valid);
    if (built_[static_cast<std::size_t>(index)])
        _build_card(index);
}

std::vector<int> MappingListBuilder::_rows_in_view() const
{
    std::vector<int> rows;
    const QListWidgetItem *top = list_->itemAt(QPoint(1, 1));
    if (!top)
        return rows;
    const QListWidgetItem *bottom = list_->itemAt(QPoint(1, list_->viewport()->height() - 1));
    const int last = bottom ? list_->row(bottom) : list_->count() - 1;
    for (int row = list_->row(top); row <= last; ++row)
        rows.push_back(row);
    return rows;
}

void MappingListBuilder::_build_slice()
{
    const bool first = remaining_ == static_cast<int>(built_.size());
    QElapsedTimer clock;
    clock.start();
    // The rows the user looks at are never left blank for long.
    for (const int row : _rows_in_view()) {
        if (!built_[static_cast<std::size_t>(row)])
            _build_card(row);
    }
    const int count = static_cast<int>(built_.size());
    while (next_row_ < count) {
        const bool within = clock.elapsed() < budget_.count()
            || (first && count - remaining_ < FIRST_SLICE_CARDS);
        if (!within)
            break;
        if (!built_[static_cast<std::size_t>(next_row_)])
            _build_card(next_row_);
        ++next_row_;
    }
    if (remaining_ > 0)
        slice_timer_.start();
    else
        emit built();
}

void MappingListBuilder::_build_card(int row)
{
    auto *card = new MappingCard(mappings_[static_cast<std::size_t>(row)].record, validity_.value(row, true));
    wire_card_(card, row);
    if (!built_[static_cast<std::size_t>(row)]) {
        built_[static_cast<std::size_t>(row)] = true;
        --remaining_;
    }
    list_->setItemWidget(list_->item(row), card);
}
