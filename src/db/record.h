#pragma once

#include "field_def.h"

#include <QByteArray>
#include <QVariant>

#include <vector>

namespace db {

// One stored row, kept compactly in memory: the row's id in its table file and
// the values of its stored fields packed into one block.
//
// A value is held in its canonical form: Integer as int, Float as double,
// Currency as qint64 ten-thousandths, Date as QDate, String and Memo as QString;
// an invalid QVariant is "no value". An empty text is no value.
struct Row {
    qint64 rowid = 0;
    QByteArray data;
};

namespace record {

QByteArray encode(const std::vector<FieldType>& types, const std::vector<QVariant>& values);

int fieldCount(const QByteArray& data);

// The raw bytes of one value: empty for no value, UTF-8 for texts, the binary
// number otherwise.
QByteArrayView raw(const QByteArray& data, int index);

QVariant decode(const QByteArray& data, int index, FieldType type);

std::vector<QVariant> decodeAll(const QByteArray& data, const std::vector<FieldType>& types);

// Direct typed reads for filters and sorting; each returns false for no value.
bool readInt(const QByteArray& data, int index, qint64& out, FieldType type);
bool readDouble(const QByteArray& data, int index, double& out, FieldType type);

} // namespace record
} // namespace db
