/*
 * Gives a list of cards keyboard control by filtering the list's events. Focus and row changes
 * lead to _update_ring, which keeps the ring on at most one card, remembered in ringed_. Key
 * presses are turned into clicks on the current card's buttons, so keyboard and mouse take the
 * same path.
 */
#include "ui/card_list_keys.h"

#include "ui/mapping_card.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

CardListKeys::CardListKeys(QListWidget *list) : QObject(list), list_(list)
{
    list_->setFocusPolicy(Qt::StrongFocus);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->installEventFilter(this);
    connect(list_, &QListWidget::currentRowChanged, this, &CardListKeys::_update_ring);
}

void CardListKeys::card_built(MappingCard *card, int row)
{
    // _update_ring also checks focus, so a card built for the current row gets no ring while the
    // list is unfocused.
    if (row == list_->currentRow())
        _update_ring();
    else
        card->set_current(false);
}

MappingCard *CardListKeys::_current_card() const
{
    QListWidgetItem *item = list_->currentItem();
    // The result is null when there is no current row, or when its item has no card widget yet.
    return item ? qobject_cast<MappingCard *>(list_->itemWidget(item)) : nullptr;
}

void CardListKeys::_update_ring()
{
    // Without focus the wanted card is null, so the same steps that move the ring also remove it.
    MappingCard *card = list_->hasFocus() ? _current_card() : nullptr;
    // ringed_ is a QPointer and turns null when its card is destroyed, so a redraw leaves no
    // dangling pointer here.
    if (ringed_ && ringed_ != card)
        ringed_->set_current(false);
    ringed_ = card;
    if (card)
        card->set_current(true);
}

void CardListKeys::_choose_first_row()
{
    // A visible current row is kept; a hidden one is replaced by the first visible row. If all
    // rows are hidden, the choice stays unchanged.
    if (list_->currentRow() >= 0 && !list_->isRowHidden(list_->currentRow()))
        return;
    for (int row = 0; row < list_->count(); ++row) {
        if (!list_->isRowHidden(row)) {
            list_->setCurrentRow(row);
            return;
        }
    }
}

bool CardListKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        _choose_first_row();
        // Still needed after choosing: when the row did not change, currentRowChanged is not
        // emitted and the ring would not appear.
        _update_ring();
        break;
    case QEvent::FocusOut:
        _update_ring();
        break;
    case QEvent::KeyPress: {
        const auto *key_event = static_cast<QKeyEvent *>(event);
        // Enter on the keypad carries KeypadModifier and must pass, while combinations such as
        // Ctrl+L are left to the list.
        if (key_event->modifiers() & ~Qt::KeypadModifier)
            break;
        MappingCard *card = _current_card();
        QPushButton *button = nullptr;
        switch (key_event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            button = card ? card->edit_btn : nullptr;
            break;
        case Qt::Key_Space:
            button = card ? card->test_btn : nullptr;
            break;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            button = card ? card->delete_btn : nullptr;
            break;
        case Qt::Key_L:
            button = card ? card->lock_btn : nullptr;
            break;
        default:
            // Other keys, the arrows among them, go on to the list, which moves its current row.
            return QObject::eventFilter(watched, event);
        }
        // The click may lead to a redraw that replaces this very card; it outlives its signal.
        if (button)
            button->click();
        // The key is consumed even without a card, so the list does not act on it either.
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
