#pragma once

#include "ui/last_run.h"
#include "utils/config.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

class MappingCard;
class QListWidget;

// Fills the mapping list without holding the window still, however long the list. Every row
// goes in at once, so the list has its final length, order and scroll range; cards are built
// only for the rows in view and a few beyond, a slice at a time, and follow the scrolling.
// Cards far out of view are let go, so that a long list never has more than a screenful or
// two of them alive to be restyled or deleted. A new build replaces one still in progress.
class MappingListBuilder : public QObject {
    Q_OBJECT

public:
    using WireCard = std::function<void(MappingCard *card, int index)>;

    MappingListBuilder(QListWidget *list, WireCard wire_card, QObject *parent = nullptr);

    // A missing position in `validity_map` draws its card without the warning.
    void build(const MappingList &mappings, const QMap<int, bool> &validity_map);
    // A check that ended after the build began; an unbuilt card shows it once built.
    void set_validity(int index, bool valid);
    // How the mapping with this identity last ran; kept for the cards built later.
    void set_last_run(std::uint64_t identity, const LastRun &run);
    // Every row near the view has its card.
    bool finished() const { return !slice_timer_.isActive(); }
    // Deletes the cards now, ahead of a restyling of the whole program that would otherwise
    // restyle each of them just before they are built again.
    void release_cards();
    // Builds the cards of rows that came into view without a scroll, as when a filter hides rows.
    void follow_view() { _schedule(); }
    // How long one slice may take before the event loop gets its turn.
    void set_slice_budget(std::chrono::milliseconds budget) { budget_ = budget; }

    // A list not on screen has no view yet: it gets a screenful of cards at once, whatever
    // the budget, so that whoever drew it finds them.
    static constexpr int FIRST_SLICE_CARDS = 8;
    // Rows beyond the view on either side built ahead of scrolling, and kept once built.
    static constexpr int AHEAD_ROWS = 4;
    static constexpr int KEPT_ROWS = 12;

signals:
    // The rows near the view of the newest build have their cards.
    void built();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _schedule();
    // The old row shows what the new row would: the same mapping, record and check result.
    bool _same_row(const MappingList &mappings, const QMap<int, bool> &validity, int old_row, int new_row) const;
    void _build_slice();
    void _build_card(int row);
    void _release_card(int row);
    void _name_row(int row);
    // The first and last row in view; the top rows while the list has no view yet.
    std::pair<int, int> _rows_in_view() const;

    QListWidget *list_;
    WireCard wire_card_;
    MappingList mappings_;
    QMap<int, bool> validity_;
    QHash<std::uint64_t, LastRun> last_runs_;
    std::vector<MappingCard *> cards_;
    bool first_slice_ = false;
    bool built_sent_ = false;
    QTimer slice_timer_;
    std::chrono::milliseconds budget_{20};
};
