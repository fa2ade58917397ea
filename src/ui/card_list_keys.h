#pragma once

#include <QObject>
#include <QPointer>

class MappingCard;
class QListWidget;

// Makes a list of mapping cards a single Tab stop. The arrow keys choose a card (the list's
// current row), which then shows a focus ring; Return edits it, Space runs it, Delete deletes
// it and L locks or unlocks it, each through the card's own button.
class CardListKeys : public QObject {
    Q_OBJECT

public:
    explicit CardListKeys(QListWidget *list);

    // A card built for a row after the list chose it must show the ring too.
    void card_built(MappingCard *card, int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MappingCard *_current_card() const;
    void _update_ring();
    void _choose_first_row();

    QListWidget *list_;
    QPointer<MappingCard> ringed_;
};
