// Editing: inserting, editing, posting, cancelling and deleting rows, and many new rows in a batch.
#include "field.h"
#include "sqlite/table_file.h"
#include "table.h"

#include <algorithm>

namespace db {

// An edit in progress is settled by checkBrowseMode before beginInsert overwrites editBuffer_ and
// touched_. When that pending row cannot be posted, the exception leaves from here and no new row
// is begun.
void Table::insert() {
    awaitRows();
    requireActive("insert a row");
    requireWritable();
    checkBrowseMode();
    beginInsert(false);
}

void Table::append() {
    awaitRows();
    requireActive("append a row");
    requireWritable();
    checkBrowseMode();
    beginInsert(true);
}

// The place of the new row is kept in insertPos_, while current_ stays as it was. With five rows
// and current_ at 2, insert gives 2 and append gives 5; cancel and doPost use it to choose the row
// shown afterwards.
void Table::beginInsert(bool atEnd) {
    editBuffer_.assign(fields_.size(), QVariant());
    touched_.assign(fields_.size(), false);
    editRow_ = nullptr;
    insertPos_ = (atEnd || current_ < 0) ? int(view_.size()) : current_;
    if (!atEnd && view_.empty())
        insertPos_ = 0;
    fillFromMaster();
    // Cleared after fillFromMaster, so whatever that sets does not count as a change:
    // checkBrowseMode cancels a new row that nothing else has modified instead of posting it.
    modified_ = false;
    // The state must change before the calculated fields are computed, since canonicalValue reads
    // editBuffer_ only while editing.
    state_ = TableState::Insert;
    computeCalcFields();
    notifyStateChanged();
    notifyDataSetChanged();
    if (afterInsert_)
        afterInsert_(*this);
}

void Table::edit() {
    awaitRows();
    requireActive("edit");
    // A second call keeps the buffer and the values already typed into it.
    if (isEditing())
        return;
    requireWritable();
    if (view_.empty()) {
        insert();
        return;
    }
    if (current_ < 0)
        current_ = 0;
    // Keeps the row as it was read; the file later compares the stored row with it to notice a
    // change made meanwhile.
    editRow_ = view_[current_];
    editBuffer_.assign(fields_.size(), QVariant());
    // With every flag false, the load below fills all stored fields.
    touched_.assign(fields_.size(), false);
    loadUntouchedFields(*editRow_);
    modified_ = false;
    setState(TableState::Edit);
}

// editBuffer_ and touched_ are indexed by field, while the row's data and storedTypes_ are indexed
// by stored position. With storedFields_ {0, 2}, position 1 fills editBuffer_[2].
void Table::loadUntouchedFields(const Row& row) {
    for (size_t s = 0; s < storedFields_.size(); ++s)
        if (!touched_[storedFields_[s]])
            editBuffer_[storedFields_[s]] = record::decode(row.data(), int(s), storedTypes_[s]);
}

void Table::checkBrowseMode() {
    if (!isEditing())
        return;
    // Comes before the test of modified_, so that a value set during this notification is posted
    // and not cancelled.
    notifyUpdateData();
    if (modified_)
        postWritten();
    else
        cancel();
}

void Table::updateRecord() {
    if (isEditing())
        notifyUpdateData();
}

// Unlike checkBrowseMode, this writes the row even when modified_ is false.
void Table::post() {
    requireActive("post");
    if (!isEditing())
        throw EngineError(ErrorKind::NotEditing, {.table = tableName_});
    notifyUpdateData();
    postWritten();
}

// Each Retry runs doPost again from the start, with the buffer as the handler left it. Without a
// handler the action stays Fail and the original error goes on to the caller. Errors other than
// EngineError bypass the handler.
void Table::postWritten() {
    for (;;) {
        try {
            doPost();
            return;
        } catch (const EngineError& error) {
            PostErrorAction action = PostErrorAction::Fail;
            if (onPostError_)
                onPostError_(*this, error, action);
            if (action == PostErrorAction::Retry)
                continue;
            if (action == PostErrorAction::Abort)
                throw Abort();
            throw;
        }
    }
}

std::vector<QVariant> Table::storedValuesOfBuffer() const {
    std::vector<QVariant> values(storedFields_.size());
    for (size_t s = 0; s < storedFields_.size(); ++s)
        values[s] = editBuffer_[storedFields_[s]];
    return values;
}

// Gives the name and value of each key field with text in quotes, such as "Id 7, Name 'Ann'".
QString Table::keyText(const Row& row) const {
    QStringList parts;
    for (const OrderField& k : key_) {
        const QVariant v = record::decode(row.data(), k.stored, k.type);
        const QString text = convert::editText(k.type, v);
        parts << fields_[k.field]->fieldName() + QLatin1Char(' ') +
                     (isTextType(k.type) ? QLatin1Char('\'') + text + QLatin1Char('\'') : text);
    }
    return parts.join(QStringLiteral(", "));
}

EngineError Table::rowError(ErrorKind kind, const Row& row) const {
    return EngineError(kind, {.table = tableName_, .key = keyText(row)});
}

void Table::doPost() {
    const std::vector<QVariant> values = storedValuesOfBuffer();
    const OwnedRow candidate(editRow_ ? editRow_->rowid : -1, record::encode(storedTypes_, values));
    if (keyMayCollide() && keyTwin(candidate.row()))
        throw rowError(ErrorKind::KeyViolation, candidate.row());
    if (state_ == TableState::Edit && !editRow_)
        throw rowError(ErrorKind::RowDeleted, candidate.row());

    Row* posted = nullptr;
    try {
        posted = state_ == TableState::Insert ? file_->insert(values, store_)
                                              : writeChangedFields(values, candidate.row());
    } catch (const EngineError& error) {
        if (error.kind() != ErrorKind::KeyViolation)
            throw;
        // The file holds the key although these rows do not: another program added it.
        // Read the rows again, so the next attempt starts from what is stored.
        rereadAllRows();
        throw rowError(ErrorKind::KeyViolation, candidate.row());
    }
    const Row* replaced = editRow_;
    const int fallback = state_ == TableState::Insert ? insertPos_ : current_;
    editBuffer_.clear();
    touched_.clear();
    editRow_ = nullptr;
    modified_ = false;
    state_ = TableState::Browse;
    replaceRow(replaced, posted);
    const int index = viewIndexOf(posted);
    current_ = index >= 0 ? index : std::min(fallback, int(view_.size()) - 1);
    bof_ = eof_ = view_.empty();
    computeCalcFields();
    notifyStateChanged();
    notifyDataSetChanged();
}

bool Table::keyMayCollide() const {
    // An edit that keeps the key names the row it was read as, whatever other row holds
    // the same key: rows another tool stored with no key or twice with one.
    if (state_ != TableState::Edit)
        return true;
    return std::any_of(key_.begin(), key_.end(),
                       [this](const OrderField& k) { return touched_[k.field]; });
}

Row* Table::writeChangedFields(const std::vector<QVariant>& values, const Row& candidate) {
    // Only the fields the user changed are written, and only while the stored row
    // still holds what was read; otherwise the row is read again and the user's
    // values stay in the buffer.
    // A field given a value is written even when the value is the one read: the
    // write then still fails where the disk refuses it, and tells when the stored
    // row was changed meanwhile.
    std::vector<int> changed;
    for (size_t s = 0; s < storedFields_.size(); ++s)
        if (touched_[storedFields_[s]])
            changed.push_back(int(s));
    const Store::Update result = file_->update(*editRow_, changed, values, store_);
    if (result.outcome == Store::Outcome::Written)
        return result.current;

    const Row* old = editRow_;
    editRow_ = result.current;
    replaceRow(old, result.current);
    if (result.current) {
        loadUntouchedFields(*result.current);
        if (const int index = viewIndexOf(result.current); index >= 0)
            current_ = index;
    }
    current_ = std::min(current_, int(view_.size()) - 1);
    computeCalcFields();
    notifyDataSetChanged();
    throw rowError(result.current ? ErrorKind::RowChanged : ErrorKind::RowDeleted, candidate);
}

void Table::replaceRow(const Row* old, Row* fresh) {
    if (old) {
        const auto it = std::lower_bound(
            rows_.begin(), rows_.end(), old,
            [this](const Row* r, const Row* probe) { return compareRows(*r, *probe) < 0; });
        if (it != rows_.end() && *it == old)
            rows_.erase(it);
    }
    if (fresh)
        rows_.insert(rowPosition(*fresh), fresh);
    if (!old && fresh)
        addToView(fresh); // the other rows keep their places: no need to filter them again
    else
        rebuildView();
    attachedRowReplaced(old, fresh);
}

void Table::cancel() {
    if (!isEditing())
        return;
    // Remembered now because state_ is reset before the position and the notifications are chosen.
    const bool wasInsert = state_ == TableState::Insert;
    editBuffer_.clear();
    touched_.clear();
    editRow_ = nullptr;
    modified_ = false;
    state_ = TableState::Browse;
    // After an append to five rows insertPos_ is 5, so the last row, 4, becomes current.
    if (wasInsert)
        current_ = view_.empty() ? -1 : std::min(insertPos_, int(view_.size()) - 1);
    computeCalcFields();
    notifyStateChanged();
    if (wasInsert)
        notifyDataSetChanged();
    else
        notifyRecordChanged(nullptr);
}

void Table::remove() {
    awaitRows();
    requireActive("delete a row");
    // A new row is not in the file yet, so deleting it only discards the buffer.
    if (state_ == TableState::Insert) {
        cancel();
        return;
    }
    requireWritable();
    // May post a pending edit, which can move the row; the row to delete is therefore looked up
    // afterwards.
    checkBrowseMode();
    if (view_.empty() || current_ < 0)
        throw EngineError(ErrorKind::NoRows, {.table = tableName_});
    // A row another program deleted already is gone either way.
    const Row* row = view_[current_];
    // The file comes first: if it throws, the rows in memory stay as they were.
    file_->remove(*row);
    replaceRow(row, nullptr);
    // The following row moves into the freed place; after the last row is deleted the one before
    // it becomes current, or -1 when none is left.
    current_ = std::min(current_, int(view_.size()) - 1);
    bof_ = eof_ = view_.empty();
    computeCalcFields();
    notifyDataSetChanged();
}

// ---------------------------------------------------------------- many rows in a batch

void Table::appendInBatch(const std::vector<QVariant>& values) {
    // beginBatch() found the table writable.
    awaitRows();
    requireActive("append rows");
    if (isEditing())
        throw EngineError(
            InvalidOperation,
            QStringLiteral("Rows are appended to %1 only while browsing.").arg(tableName_));
    std::vector<QVariant> onlyStored;
    if (storedFields_.size() != fields_.size()) {
        onlyStored.resize(storedFields_.size());
        for (size_t s = 0; s < storedFields_.size(); ++s)
            onlyStored[s] = values[storedFields_[s]];
    }
    const std::vector<QVariant>& stored = onlyStored.empty() ? values : onlyStored;
    // A file that refuses duplicate keys itself refuses the twins we would find: its
    // keys compare as ours do.
    if (!key_.empty() && !file_->refusesDuplicateKeys()) {
        // A probe holding the key alone finds a twin as well as the whole row would.
        std::vector<QVariant> key(stored.size());
        for (const OrderField& k : key_)
            key[std::size_t(k.stored)] = stored[std::size_t(k.stored)];
        const OwnedRow candidate(-1, record::encode(storedTypes_, key));
        if (keyTwin(candidate.row()))
            throw rowError(ErrorKind::KeyViolation, candidate.row());
    }
    appended_.push_back(file_->appendInBatch(stored, store_));
}

void Table::takeInAppended() {
    if (appended_.empty())
        return;
    const Row* last = appended_.back();
    std::vector<Row*> fresh = std::move(appended_);
    appended_.clear();
    sortRows(fresh);
    const auto less = [this](const Row* a, const Row* b) { return compareRows(*a, *b) < 0; };
    const auto middle = rows_.insert(rows_.end(), fresh.begin(), fresh.end());
    std::inplace_merge(rows_.begin(), middle, rows_.end(), less);
    // What is kept beside the rows (the search's names) learns of each new row.
    for (const Row* row : fresh)
        attachedRowReplaced(nullptr, row);
    rebuildView();
    const int index = viewIndexOf(last);
    current_ = index >= 0 ? index : std::min(std::max(current_, 0), int(view_.size()) - 1);
    bof_ = eof_ = view_.empty();
    computeCalcFields();
    notifyDataSetChanged();
}

} // namespace db
