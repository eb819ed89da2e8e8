// Reading and writing the fields of the current record, and calculated fields.
#include "table.h"

namespace db {

QVariant Table::canonicalValue(int fieldIndex) const {
    const int stored = storedIndex_[fieldIndex];
    if (calcRow_)
        return stored >= 0 ? record::decode(calcRow_->data, stored, storedTypes_[stored])
                           : (*calcTarget_)[fieldIndex];
    if (stored < 0) {
        const auto& buffer = calcTarget_ ? *calcTarget_ : calcBuffer_;
        return size_t(fieldIndex) < buffer.size() ? buffer[fieldIndex] : QVariant();
    }
    if (isEditing())
        return editBuffer_[fieldIndex];
    if (const QByteArray* data = currentRowData())
        return record::decode(*data, stored, storedTypes_[stored]);
    return {};
}

const QByteArray* Table::currentRowData() const {
    if (state_ != TableState::Browse || current_ < 0 || current_ >= int(view_.size()))
        return nullptr;
    return &view_[current_]->data;
}

void Table::setCanonicalValue(int fieldIndex, const QVariant& canonical) {
    Field& field = *fields_[fieldIndex];
    if (field.isCalculated()) {
        if (!calcTarget_)
            throw EngineError(ErrorKind::FieldNotWritable,
                              {.table = tableName_, .field = field.fieldName()});
        (*calcTarget_)[fieldIndex] = canonical;
        return;
    }
    if (calcTarget_)
        throw EngineError(ErrorKind::FieldNotWritable,
                          {.table = tableName_, .field = field.fieldName()});
    if (!isEditing())
        throw EngineError(ErrorKind::NotEditing, {.table = tableName_});
    if (field.dataType() == FieldType::String && field.size() > 0 &&
        canonical.toString().size() > field.size())
        throw EngineError(ErrorKind::TextTooLong, {.table = tableName_,
                                                   .field = field.fieldName(),
                                                   .value = canonical.toString(),
                                                   .limit = QString::number(field.size())});
    editBuffer_[fieldIndex] = canonical;
    modified_ = true;
    computeCalcFields();
    notifyRecordChanged(&field);
}

void Table::computeCalcFields() {
    if (calcBuffer_.size() != fields_.size())
        calcBuffer_.assign(fields_.size(), QVariant());
    if (!onCalcFields_ || storedFields_.size() == fields_.size())
        return;
    std::fill(calcBuffer_.begin(), calcBuffer_.end(), QVariant());
    if (!isEditing() && !currentRowData())
        return;
    calcTarget_ = &calcBuffer_;
    try {
        onCalcFields_(*this);
    } catch (...) {
        calcTarget_ = nullptr;
        throw;
    }
    calcTarget_ = nullptr;
}

QVariant Table::calcValueForRow(const Row& row, int fieldIndex) const {
    if (!onCalcFields_)
        return {};
    std::vector<QVariant> values(fields_.size());
    calcTarget_ = &values;
    calcRow_ = &row;
    try {
        onCalcFields_(const_cast<Table&>(*this));
    } catch (...) {
        values[fieldIndex] = QVariant();
    }
    calcTarget_ = nullptr;
    calcRow_ = nullptr;
    return values[fieldIndex];
}

} // namespace db
