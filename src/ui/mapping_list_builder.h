#pragma once

#include "utils/config.h"

#include <QMap>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <vector>

class MappingCard;
class QListWidget;

// Fills the mapping list without holding the window still: every row goes in at once, so
// the list has its final length and order, and the cards follow a slice at a time, those
// in view first. A new build replaces one still in progress.
class MappingListBuilder : public QObject {
    Q_OBJECT

public:
    using WireCard = std::function<void(MappingCard *card, int index)>;

    MappingListBuilder(QListWidget *list, WireCard wire_card, QObject *parent = nullptr);

    // A missing position in `validity_map` draws its card without the warning.
    void build(const MappingList &mappings, const QMap<int, bool> &validity_map);
    // A check that ended after the build began: the card shows its result once it is built.
    void set_validity(int index, bool valid);
    bool finished() const { return remaining_ == 0; }
    // How long one slice may take before the event loop gets its turn.
    void set_slice_budget(std::chrono::milliseconds budget) { budget_ = budget; }

    // The cards built in the first, synchronous slice even when the budget is spent.
    static constexpr int FIRST_SLICE_CARDS = 8;

signals:
    void built();

private:
    void _build_slice();
    void _build_card(int row);
    std::vector<int> _rows_in_view() const;

    QListWidget *list_;
    WireCard wire_card_;
    MappingList mappings_;
    QMap<int, bool> validity_;
    std::vector<bool> built_;
    int next_row_ = 0;
    int remaining_ = 0;
    QTimer slice_timer_;
    std::chrono::milliseconds budget_{20};
};
