// Row order, the rows in view (filter and master link) and display rows for grids.
#include "collation.h"
#include "data_source.h"
#include "filter.h"
#include "master_link.h"
#include "table.h"

#include <algorithm>
#include <optional>

namespace db {

namespace {

// Orders two values of one field: no value first.
int compareValue(QByteArrayView a, QByteArrayView b, int stored, FieldType type) {
    const QByteArrayView ra = record::raw(a, stored);
    const QByteArrayView rb = record::raw(b, stored);
    if (ra.isEmpty() || rb.isEmpty())
        return ra.isEmpty() == rb.isEmpty() ? 0 : (ra.isEmpty() ? -1 : 1);
    if (isTextType(type))
        return compareUtf8(ra, rb);
    // Float is compared as double and the other types left here as 64-bit integers. Both use < and
    // not a subtraction, whose result could overflow or be cut off when turned into an int.
    if (type == FieldType::Float) {
        double x = 0, y = 0;
        record::readDouble(a, stored, x, type);
        record::readDouble(b, stored, y, type);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    qint64 x = 0, y = 0;
    record::readInt(a, stored, x, type);
    record::readInt(b, stored, y, type);
    return x < y ? -1 : (y < x ? 1 : 0);
}

} // namespace

// The first field that differs decides: (2, 5) against (2, 7) ties on the first and gives -1 on
// the second. An empty field list makes all rows equal.
int Table::compareStored(const Row& a, const Row& b, const std::vector<OrderField>& by) const {
    for (const OrderField& o : by)
        if (const int c = compareValue(a.data(), b.data(), o.stored, o.type))
            return c;
    return 0;
}

// The rowid breaks ties, so two different rows never compare equal. The binary searches over rows_
// and view_ need this to land on one exact place among rows with the same sort values.
int Table::compareRows(const Row& a, const Row& b) const {
    if (const int c = compareStored(a, b, order_))
        return c;
    return a.rowid < b.rowid ? -1 : (b.rowid < a.rowid ? 1 : 0);
}

// Gives the place of the row itself when it is in rows_, otherwise the place to insert it. This
// holds only while rows_ is sorted by compareRows().
std::vector<Row*>::iterator Table::rowPosition(const Row& row) {
    return std::lower_bound(
        rows_.begin(), rows_.end(), row,
        [this](const Row* r, const Row& probe) { return compareRows(*r, probe) < 0; });
}

// Looks for a different row with the same key values. Leaving out the candidate's own rowid lets a
// changed row be checked against the list that still holds it.
const Row* Table::keyTwin(const Row& candidate) const {
    if (key_.empty())
        return nullptr;
    const auto sameKey = [&](const Row* r) {
        return r->rowid != candidate.rowid && compareStored(*r, candidate, key_) == 0;
    };
    // Without the key at the front of the sort order, rows with equal keys can lie anywhere, so
    // each one is looked at.
    if (!keyIsOrderPrefix_) {
        const auto it = std::find_if(rows_.begin(), rows_.end(), sameKey);
        return it == rows_.end() ? nullptr : *it;
    }
    // Here equal keys lie side by side. With keys 1, 3, 5 and a candidate that is the row with key
    // 3, the search stops at that row, skips it as its own, meets 5 and returns nullptr.
    auto it = std::lower_bound(
        rows_.begin(), rows_.end(), candidate,
        [this](const Row* r, const Row& probe) { return compareStored(*r, probe, key_) < 0; });
    for (; it != rows_.end() && compareStored(**it, candidate, key_) == 0; ++it)
        if ((*it)->rowid != candidate.rowid)
            return *it;
    return nullptr;
}

// ---------------------------------------------------------------- view

bool Table::passes(const Row& row) const {
    return !filtered_ || !filter_ || filter_->matches(row.data());
}

// Makes a row in which only the link fields are filled, to be compared over detailFields_ alone.
// Needs masterHasRow_, because masterValues_ is empty without it and is indexed here for each link
// field.
OwnedRow Table::masterProbe() const {
    std::vector<QVariant> probeValues(storedFields_.size());
    for (size_t i = 0; i < detailFields_.size(); ++i)
        probeValues[detailFields_[i].stored] = masterValues_[i];
    return OwnedRow(-1, record::encode(storedTypes_, probeValues));
}

void Table::rebuildView() {
    viewChanged();
    view_.clear();
    if (master_ && !masterHasRow_)
        return;
    auto begin = rows_.begin(), end = rows_.end();
    // When the link fields lead the sort order, the rows of one master are a single run in rows_
    // and can be found by binary search; otherwise each row is compared in the loop below.
    const bool rangeIsOrdered =
        std::equal(detailFields_.begin(), detailFields_.end(), order_.begin(),
                   [](const OrderField& a, const OrderField& b) { return a.field == b.field; });
    std::optional<OwnedRow> probe;
    if (master_) {
        probe.emplace(masterProbe());
        if (rangeIsOrdered) {
            const auto less = [this](const Row* r, const Row& p) {
                return compareStored(*r, p, detailFields_) < 0;
            };
            // upper_bound passes the probe first and the row second, the reverse of lower_bound,
            // hence a second comparison.
            const auto greater = [this](const Row& p, const Row* r) {
                return compareStored(p, *r, detailFields_) < 0;
            };
            // For master value 7 and rows with 3, 7, 7, 9, begin lands on index 1 and end on index
            // 3, leaving the two rows with 7.
            begin = std::lower_bound(rows_.begin(), rows_.end(), probe->row(), less);
            end = std::upper_bound(begin, rows_.end(), probe->row(), greater);
        }
    }
    view_.reserve(end - begin);
    // Rows are taken over in the order of rows_, which keeps view_ sorted as addToView() and
    // viewIndexOf() need it.
    for (auto it = begin; it != end; ++it)
        if (passes(**it) &&
            (!probe || rangeIsOrdered || compareStored(**it, probe->row(), detailFields_) == 0))
            view_.push_back(*it);
}

void Table::addToView(Row* row) {
    if (!passes(*row))
        return;
    viewChanged();
    // masterHasRow_ is tested first so that masterProbe() is not called without master values.
    if (master_ && (!masterHasRow_ || compareStored(*row, masterProbe().row(), detailFields_) != 0))
        return;
    const auto at =
        std::lower_bound(view_.begin(), view_.end(), row, [this](const Row* r, const Row* probe) {
            return compareRows(*r, *probe) < 0;
        });
    view_.insert(at, row);
}

// Searches by sort order and then compares the pointer, so the row must still have the sort values
// under which it was placed. A row outside the view gives -1.
int Table::viewIndexOf(const Row* row) const {
    const auto it =
        std::lower_bound(view_.begin(), view_.end(), row, [this](const Row* r, const Row* probe) {
            return compareRows(*r, *probe) < 0;
        });
    return (it != view_.end() && *it == row) ? int(it - view_.begin()) : -1;
}

// ---------------------------------------------------------------- master link

void Table::setMasterSource(DataSource* master, const QString& masterFields) {
    if (isActive())
        throw EngineError(InvalidOperation,
                          QStringLiteral("Cannot link the open table %1.").arg(tableName_));
    masterLink_.reset();
    master_ = master;
    masterFieldNames_ = masterFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& name : masterFieldNames_)
        name = name.trimmed();
    detailFields_.clear();
    // The detail side of the link is this table's index fields, in order.
    const QStringList detailNames = indexFieldNames_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (master_ && detailNames.size() < masterFieldNames_.size())
        throw EngineError(InvalidOperation,
                          QStringLiteral("The table %1 needs index fields for each master field.")
                              .arg(tableName_));
    if (!master_)
        return;
    // The fields are paired by position: master fields A;B with index fields X;Y;Z link A to X and
    // B to Y, and Z only sorts.
    for (int i = 0; i < masterFieldNames_.size(); ++i) {
        const Field& f = fieldByName(detailNames[i].trimmed());
        detailFields_.push_back({f.index(), storedIndex_[f.index()], f.dataType()});
    }
    masterLink_ = std::make_unique<MasterLink>(*this);
    masterLink_->setDataSource(master_);
}

void Table::refreshMasterValues() {
    masterValues_.clear();
    masterHasRow_ = false;
    if (!master_)
        return;
    const Table* m = master_->dataSet();
    // A master being edited counts as having a row even when it has no current one.
    if (!m || !m->isActive() || (!m->isEditing() && !m->currentRow()))
        return;
    for (const QString& name : masterFieldNames_) {
        const Field* f = m->findField(name);
        // An unknown field name adds an empty value and is not skipped, so that masterValues_
        // stays in step with detailFields_.
        masterValues_.push_back(f ? m->canonicalValue(f->index()) : QVariant());
    }
    masterHasRow_ = true;
}

void Table::masterChanged() {
    awaitRows();
    if (!isActive())
        return;
    // refreshMasterValues() overwrites the members, so the old state is kept for the comparison
    // and for putting back. When the link values turn out the same, the method returns and the
    // detail rows stay where they are.
    const std::vector<QVariant> oldValues = masterValues_;
    const bool oldHasRow = masterHasRow_;
    refreshMasterValues();
    if (oldHasRow == masterHasRow_ && oldValues == masterValues_)
        return;
    // Settle a pending change of the old range first; restore the old range when that fails.
    const std::vector<QVariant> newValues = masterValues_;
    const bool newHasRow = masterHasRow_;
    masterValues_ = oldValues;
    masterHasRow_ = oldHasRow;
    checkBrowseMode();
    masterValues_ = newValues;
    masterHasRow_ = newHasRow;
    restartAtFirst();
}

void Table::fillFromMaster() {
    if (!master_ || !masterHasRow_)
        return;
    // The edit buffer is indexed by field number, unlike the probe row in masterProbe(), which
    // goes by stored position.
    for (size_t i = 0; i < detailFields_.size(); ++i)
        editBuffer_[detailFields_[i].field] = masterValues_[i];
}

// ---------------------------------------------------------------- display rows

int Table::rowCount() const {
    awaitRow(-1);
    return viewSize() + (state_ == TableState::Insert ? 1 : 0);
}

bool Table::isPendingRow(int row) const {
    awaitRow(-1);
    return state_ == TableState::Insert && row == insertPos_;
}

QVariant Table::rowCanonical(int row, int fieldIndex) const {
    if (row < 0 || row >= rowCount())
        return {};
    // The row being inserted takes up a display row but has no entry in view_. With insertPos_ 2,
    // display rows 0 and 1 are view rows 0 and 1, row 2 is the new one, and row 3 is view row 2.
    const int viewIndex = (state_ == TableState::Insert && row > insertPos_) ? row - 1 : row;
    awaitRow(viewIndex);
    // Rows read on may have shown that the file held fewer than it counted.
    if (!isPendingRow(row) && viewIndex >= int(view_.size()))
        return {};
    // During an insert only the pending row counts as current; current_ is not consulted then.
    const bool isCurrent =
        isPendingRow(row) || (state_ != TableState::Insert && viewIndex == current_);
    if (isCurrent)
        return canonicalValue(fieldIndex);
    const Row& r = *view_[viewIndex];
    // A negative stored position marks a field without a place in the record, whose value is
    // calculated for the row.
    const int stored = storedIndex_[fieldIndex];
    return stored >= 0 ? record::decode(r.data(), stored, storedTypes_[stored])
                       : calcValueForRow(r, fieldIndex);
}

QVariant Table::rowValue(int row, int fieldIndex) const {
    return convert::toApi(fields_[fieldIndex]->dataType(), rowCanonical(row, fieldIndex));
}

QString Table::rowDisplayText(int row, int fieldIndex) const {
    return convert::displayText(fields_[fieldIndex]->dataType(), rowCanonical(row, fieldIndex));
}

bool Table::rowValueUnreadable(int row, int fieldIndex) const {
    return isUnreadable(rowCanonical(row, fieldIndex));
}

bool Table::rowValueDoesNotFit(int row, int fieldIndex) const {
    const QVariant canonical = rowCanonical(row, fieldIndex);
    return isUnreadable(canonical) ||
           convert::hasExcessDecimals(fields_[fieldIndex]->dataType(), canonical);
}

QString Table::rowEditText(int row, int fieldIndex) const {
    return convert::editText(fields_[fieldIndex]->dataType(), rowCanonical(row, fieldIndex));
}

} // namespace db
