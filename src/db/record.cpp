#include "record.h"

#include <QDate>
#include <cstdint>
#include <cstring>

namespace db::record {
namespace {

// Layout: the width of the offsets (one byte, 2 or 4), the number of values
// (two bytes), count + 1 offsets into the payload, then the payload.
// Value i spans [offset[i], offset[i+1]) of the payload; an empty span is no value.
constexpr int kHeader = 3;

template <typename T> T load(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T> void append(QByteArray& out, T v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

int widthOf(const QByteArray& data) {
    return uint8_t(data.at(0));
}

uint32_t offsetAt(const char* offsets, int width, int i) {
    const char* p = offsets + i * width;
    return width == 2 ? load<uint16_t>(p) : load<uint32_t>(p);
}

} // namespace

void Builder::reset(int fieldCount) {
    offsets_.clear();
    offsets_.reserve(fieldCount);
    payload_.resize(0); // keeps the buffer for the next row
}

void Builder::addBytes(const char* data, qsizetype size) {
    offsets_.push_back(uint32_t(payload_.size()));
    payload_.append(data, size);
}

void Builder::addInt32(qint32 v) {
    addBytes(reinterpret_cast<const char*>(&v), sizeof v);
}
void Builder::addInt64(qint64 v) {
    addBytes(reinterpret_cast<const char*>(&v), sizeof v);
}
void Builder::addDouble(double v) {
    addBytes(reinterpret_cast<const char*>(&v), sizeof v);
}

void Builder::addValue(FieldType type, const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        addNull();
        return;
    }
    switch (type) {
    case FieldType::Integer:
        addInt32(value.toInt());
        return;
    case FieldType::Float:
        addDouble(value.toDouble());
        return;
    case FieldType::Currency:
        addInt64(value.toLongLong());
        return;
    case FieldType::Date:
        addInt32(qint32(value.toDate().toJulianDay()));
        return;
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    const QByteArray utf8 = value.toString().toUtf8();
    addBytes(utf8.constData(), utf8.size());
}

QByteArray Builder::finish() const {
    const int n = int(offsets_.size());
    const qsizetype total = payload_.size();
    const int width = total <= 0xFFFF ? 2 : 4;
    QByteArray out;
    out.reserve(kHeader + (n + 1) * width + total);
    out.append(char(width));
    append<uint16_t>(out, uint16_t(n));
    for (int i = 0; i <= n; ++i) {
        const uint32_t offset = i < n ? offsets_[i] : uint32_t(total);
        if (width == 2)
            append<uint16_t>(out, uint16_t(offset));
        else
            append<uint32_t>(out, offset);
    }
    out.append(payload_);
    return out;
}

QByteArray encode(const std::vector<FieldType>& types, const std::vector<QVariant>& values) {
    Builder builder;
    builder.reset(int(types.size()));
    for (size_t i = 0; i < types.size(); ++i)
        builder.addValue(types[i], values[i]);
    return builder.finish();
}

int fieldCount(const QByteArray& data) {
    return data.size() < kHeader ? 0 : load<uint16_t>(data.constData() + 1);
}

QByteArrayView raw(const QByteArray& data, int index) {
    const int n = fieldCount(data);
    if (index < 0 || index >= n)
        return {};
    const int width = widthOf(data);
    const char* offsets = data.constData() + kHeader;
    const char* payload = offsets + (n + 1) * width;
    const uint32_t begin = offsetAt(offsets, width, index);
    const uint32_t end = offsetAt(offsets, width, index + 1);
    if (begin == end)
        return {};
    return QByteArrayView(payload + begin, end - begin);
}

QVariant decode(const QByteArray& data, int index, FieldType type) {
    const QByteArrayView bytes = raw(data, index);
    if (bytes.isEmpty())
        return {};
    switch (type) {
    case FieldType::Integer:
        return load<qint32>(bytes.data());
    case FieldType::Float:
        return load<double>(bytes.data());
    case FieldType::Currency:
        return load<qint64>(bytes.data());
    case FieldType::Date:
        return QDate::fromJulianDay(load<qint32>(bytes.data()));
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    return QString::fromUtf8(bytes);
}

std::vector<QVariant> decodeAll(const QByteArray& data, const std::vector<FieldType>& types) {
    std::vector<QVariant> values(types.size());
    for (size_t i = 0; i < types.size(); ++i)
        values[i] = decode(data, int(i), types[i]);
    return values;
}

bool readInt(const QByteArray& data, int index, qint64& out, FieldType type) {
    const QByteArrayView bytes = raw(data, index);
    if (bytes.isEmpty())
        return false;
    out = type == FieldType::Currency ? load<qint64>(bytes.data()) : load<qint32>(bytes.data());
    return true;
}

bool readDouble(const QByteArray& data, int index, double& out, FieldType type) {
    const QByteArrayView bytes = raw(data, index);
    if (bytes.isEmpty())
        return false;
    switch (type) {
    case FieldType::Float:
        out = load<double>(bytes.data());
        return true;
    case FieldType::Currency:
        out = double(load<qint64>(bytes.data())) / double(kMoneyScale);
        return true;
    case FieldType::Integer:
    case FieldType::Date:
        out = double(load<qint32>(bytes.data()));
        return true;
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    return false;
}

} // namespace db::record
