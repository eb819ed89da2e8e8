// Reading and writing the fields of the current record, and calculated fields.
#include "table.h"

namespace db {

// Sources are tried in order: the row calcValueForRow() is working on, then the calculated values,
// then the edit buffer, then the current row. With no current row the result is an invalid
// QVariant.
QVariant Table::canonicalValue(int fieldIndex) const {
    awaitRow(current_);
    const int stored = storedIndex_[fieldIndex];
    // While calcValueForRow() runs, the handler's reads must come from its row, not from the
    // current record. calcTarget_ is set together with calcRow_, so it needs no check here.
    if (calcRow_)
        return stored >= 0 ? record::decode(calcRow_->data(), stored, storedTypes_[stored])
                           : (*calcTarget_)[fieldIndex];
    if (stored < 0) {
        const auto& buffer = calcTarget_ ? *calcTarget_ : calcBuffer_;
        // calcBuffer_ is empty until computeCalcFields() first sizes it.
        return size_t(fieldIndex) < buffer.size() ? buffer[fieldIndex] : QVariant();
    }
    if (isEditing())
        return editBuffer_[fieldIndex];
    if (const Row* row = currentRow())
        return record::decode(row->data(), stored, storedTypes_[stored]);
    return {};
}

// Null in every state but Browse, even during an edit, so callers test isEditing() first.
const Row* Table::currentRow() const {
    awaitRow(current_);
    if (state_ != TableState::Browse || current_ < 0 || current_ >= int(view_.size()))
        return nullptr;
    return view_[current_];
}

void Table::setCanonicalValue(int fieldIndex, const QVariant& canonical) {
    Field& field = *fields_[fieldIndex];
    if (field.isCalculated()) {
        if (!calcTarget_)
            throw EngineError(ErrorKind::FieldNotWritable,
                              {.table = tableName_, .field = field.fieldName()});
        (*calcTarget_)[fieldIndex] = canonical;
        // Returning here leaves modified_ and touched_ alone: calculating a field does not turn
        // the record into one that needs posting.
        return;
    }
    // A handler may not set stored fields. That also stops it from re-entering itself through
    // computeCalcFields() below.
    if (calcTarget_)
        throw EngineError(ErrorKind::FieldNotWritable,
                          {.table = tableName_, .field = field.fieldName()});
    if (!isEditing())
        throw EngineError(ErrorKind::NotEditing, {.table = tableName_});
    // A width counts characters: a letter outside the basic plane (an emoji) is one.
    if (field.dataType() == FieldType::String && field.size() > 0 &&
        canonical.toString().toUcs4().size() > field.size())
        throw EngineError(ErrorKind::TextTooLong, {.table = tableName_,
                                                   .field = field.fieldName(),
                                                   .value = canonical.toString(),
                                                   .limit = QString::number(field.size())});
    editBuffer_[fieldIndex] = canonical;
    // Marks the field for writeChangedFields() to write, and keeps loadUntouchedFields() from
    // overwriting it when the row is read again.
    touched_[fieldIndex] = true;
    modified_ = true;
    // Calculated before the notification, so listeners already read values that match the new one.
    computeCalcFields();
    notifyRecordChanged(&field);
}

void Table::computeCalcFields() {
    if (calcBuffer_.size() != fields_.size())
        calcBuffer_.assign(fields_.size(), QVariant());
    if (!onCalcFields_ || storedFields_.size() == fields_.size())
        return;
    // Cleared first, so a field the handler skips does not keep the previous record's value.
    std::fill(calcBuffer_.begin(), calcBuffer_.end(), QVariant());
    if (!isEditing() && !currentRow())
        return;
    calcTarget_ = &calcBuffer_;
    try {
        onCalcFields_(*this);
    } catch (const EngineError&) {
        // A row whose values cannot be calculated with (an unreadable stored value)
        // shows its calculated fields as not valid; it never stops the table.
        markCalculationFailed(calcBuffer_);
    } catch (...) {
        // Left set, calcTarget_ would make later writes to stored fields fail.
        calcTarget_ = nullptr;
        throw;
    }
    calcTarget_ = nullptr;
}

void Table::markCalculationFailed(std::vector<QVariant>& values) const {
    for (size_t f = 0; f < fields_.size(); ++f)
        if (storedIndex_[f] < 0)
            values[f] = QVariant::fromValue(UnreadableValue{});
}

// Runs the whole handler into a local vector, so calcBuffer_ and the current record stay as they
// are. Unlike computeCalcFields(), it lets no exception from the handler through: anything but an
// EngineError yields an invalid value.
QVariant Table::calcValueForRow(const Row& row, int fieldIndex) const {
    if (!onCalcFields_)
        return {};
    std::vector<QVariant> values(fields_.size());
    calcTarget_ = &values;
    calcRow_ = &row;
    try {
        onCalcFields_(const_cast<Table&>(*this));
    } catch (const EngineError&) {
        markCalculationFailed(values);
    } catch (...) {
        values[fieldIndex] = QVariant();
    }
    calcTarget_ = nullptr;
    calcRow_ = nullptr;
    return values[fieldIndex];
}

} // namespace db
