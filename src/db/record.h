#pragma once

#include "field_def.h"

#include <QByteArray>
#include <QVariant>
#include <cstdint>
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

// Packs values one at a time in field order; reusable for many rows.
class Builder {
public:
    void reset(int fieldCount);
    void addNull() { offsets_.push_back(uint32_t(payload_.size())); }
    void addBytes(const char* data, qsizetype size);
    void addInt32(qint32 v);
    void addInt64(qint64 v);
    void addDouble(double v);
    void addValue(FieldType type, const QVariant& canonical);
    QByteArray finish() const;

private:
    std::vector<uint32_t> offsets_;
    QByteArray payload_;
};

QByteArray encode(const std::vector<FieldType>& types, const std::vector<QVariant>& values);

int fieldCount(const QByteArray& data);

// The raw bytes of one value: empty for no value, UTF-8 for texts, the binary
// number otherwise.
QByteArrayView raw(const QByteArray& data, int index);

QVariant decode(const QByteArray& data, int index, FieldType type);

std::vector<QVariant> decodeAll(const QByteArray& data, const std::vector<FieldType>& types);

// Direct typed reads for filters and sorting; each returns false for no value.
// readInt reads Integer, Date (the Julian day) and Currency (ten-thousandths).
bool readInt(const QByteArray& data, int index, qint64& out, FieldType type);
bool readDouble(const QByteArray& data, int index, double& out, FieldType type);

} // namespace record
} // namespace db
