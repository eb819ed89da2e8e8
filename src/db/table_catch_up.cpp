// Taking in what other programs wrote to a shared store since the table last read it.
#include "table.h"

#include <QSet>
#include <algorithm>

namespace db {

void Table::catchUp() {
    if (!isActive() || !file_ || !file_->tellsChanges() || file_->inBatch())
        return;
    awaitRows();
    Store::Changes changes = file_->readChanges(store_);
    if (changes.empty())
        return;
    // The row being edited stays as it was read: the post compares it with what is
    // stored, so a change made meanwhile is neither lost nor overwritten.
    const qint64 editing = editRow_ ? editRow_->rowid : -1;
    QSet<qint64> gone(changes.deleted.begin(), changes.deleted.end());
    std::vector<Row*> fresh;
    for (Row* row : changes.written) {
        if (row->rowid == editing)
            continue;
        gone.insert(row->rowid);
        fresh.push_back(row);
    }
    gone.remove(editing);
    const qint64 currentId =
        current_ >= 0 && current_ < int(view_.size()) ? view_[current_]->rowid : -1;
    std::erase_if(rows_, [&](const Row* r) { return gone.contains(r->rowid); });
    rows_.insert(rows_.end(), fresh.begin(), fresh.end());
    sortRows(rows_);
    attachedRowsReset();
    rebuildView();
    const auto it = std::find_if(view_.begin(), view_.end(),
                                 [&](const Row* r) { return r->rowid == currentId; });
    current_ = it != view_.end() ? int(it - view_.begin())
                                 : std::min(std::max(current_, 0), int(view_.size()) - 1);
    if (state_ == TableState::Insert)
        insertPos_ = std::min(insertPos_, int(view_.size()));
    bof_ = eof_ = view_.empty();
    computeCalcFields();
    notifyDataSetChanged();
}

} // namespace db
