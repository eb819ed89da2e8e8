#pragma once

#include "field_def.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaType>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

namespace db {

// A stored value its field cannot read: text in a number field, a date in another
// form, a number beyond the field's range. It is kept as the text the file holds,
// shown as that text and never written back unless the user changes the field.
struct UnreadableValue {
    QString text;
    bool operator==(const UnreadableValue&) const = default;
};

bool isUnreadable(const QVariant& canonical);
QString unreadableText(const QVariant& canonical);

// One stored row, kept compactly in memory: the row's id in its table file and
// the values of its stored fields packed into one record right behind it.
//
// A value is held in its canonical form: Integer as int, Float as double,
// Currency as qint64 ten-thousandths, Date as QDate, String and Memo as QString,
// an UnreadableValue for a stored value the field cannot read; an invalid QVariant
// is "no value". An empty text is no value; the record still tells it from a NULL
// (see record::storedForm), so the row is named by what the file holds.
// Twelve bytes on four-byte boundaries: a table holds a million of them.
struct __attribute__((packed, aligned(4))) Row {
    qint64 rowid = 0;
    uint32_t size = 0; // bytes of the record

    QByteArrayView data() const { return {reinterpret_cast<const char*>(this + 1), size}; }
};

// The rows of one table: records packed into large blocks instead of one
// allocation per row. A row stays where it is until the store is cleared; a row
// replaced by an edit keeps its place until then.
//
// While a table is read, a text that many rows hold (a family, a soil, a dealer) is
// kept once and the rows refer to it.
class RowStore {
public:
    RowStore();
    ~RowStore();
    RowStore(RowStore&&) noexcept;
    RowStore& operator=(RowStore&&) noexcept;

    Row* add(qint64 rowid, QByteArrayView record);
    void clear();

    // The store's one copy of `text` (its length, then its bytes), or nullptr when
    // the text is not worth sharing. Shares only between beginSharing and endSharing.
    const char* shared(QByteArrayView text);
    void beginSharing();
    void endSharing();

private:
    char* allocate(size_t bytes, size_t align);

    std::vector<std::unique_ptr<char[]>> blocks_;
    size_t blockSize_ = 0; // the size of the next ordinary block
    size_t capacity_ = 0;  // of the current block
    size_t used_ = 0;
    struct Texts;
    std::unique_ptr<Texts> texts_;
};

// A single row with its own memory, for probes and candidates.
class OwnedRow {
public:
    OwnedRow(qint64 rowid, QByteArrayView record);
    const Row& row() const { return *reinterpret_cast<const Row*>(memory_.get()); }

private:
    std::unique_ptr<char[]> memory_;
};

namespace record {

// The storage class a value has in the file.
enum class StoredClass : uint8_t {
    Own, // the field's own form: the value as decode gives it
    Null,
    Integer,
    Real,
    Text,
    Blob
};

struct StoredForm {
    StoredClass kind = StoredClass::Own;
    qint64 integer = 0;
    double real = 0;
    QByteArrayView bytes; // a text's or blob's bytes
};

// Packs values one at a time in field order; reusable for many rows.
class Builder {
public:
    void reset(int fieldCount);
    void addNull() { offsets_.push_back(uint32_t(payload_.size())); }
    void addBytes(const char* data, size_t size);
    void addInt32(qint32 v) { addBytes(reinterpret_cast<const char*>(&v), sizeof v); }
    void addInt64(qint64 v) { addBytes(reinterpret_cast<const char*>(&v), sizeof v); }
    void addDouble(double v) { addBytes(reinterpret_cast<const char*>(&v), sizeof v); }
    // A value the field cannot read, as the text the file holds.
    void addUnreadable(const char* text, size_t size);
    // A text kept once in a row store (see RowStore::shared).
    void addShared(const char* entry);
    // A value whose form in the file its field's own form does not tell: an empty text,
    // a number or bytes in a text field, a number or bytes its field cannot read
    // (`unreadable`). `text` is what the field shows; `number` the stored int64 or double.
    void addStored(StoredClass kind, const char* text, size_t size, const char* number,
                   bool unreadable);
    void addValue(FieldType type, const QVariant& canonical);

    // The packed record, valid until the builder changes.
    QByteArrayView finish();

private:
    std::vector<uint32_t> offsets_;
    std::vector<uint8_t> unreadable_; // one bit per value
    std::vector<uint8_t> shared_;     // one bit per value
    std::vector<uint8_t> stored_;     // one bit per value
    std::vector<char> payload_;
    std::vector<char> record_;
};

QByteArray encode(const std::vector<FieldType>& types, const std::vector<QVariant>& values);

int fieldCount(QByteArrayView data);

// The raw bytes of one value: empty for no value and for an unreadable value,
// UTF-8 for texts, the binary number otherwise.
QByteArrayView raw(QByteArrayView data, int index);

bool isUnreadable(QByteArrayView data, int index);

// Whether the value at `index` is a text kept once in its row store (RowStore::shared):
// its raw bytes then lie at the same place for every row that holds it.
bool isShared(QByteArrayView data, int index);

// The value at `index` exactly as the file holds it, to name the row by or to tell
// whether the file still holds what was read: Own for a value in its field's own form
// (decode gives it), Text for a value its field cannot read held as a text.
StoredForm storedForm(QByteArrayView data, int index);

// Whether two records hold the same value at `index` as stored (an unreadable one
// included; an empty text and no value differ).
bool sameValue(QByteArrayView a, QByteArrayView b, int index);

QVariant decode(QByteArrayView data, int index, FieldType type);

// Direct typed reads for filters and sorting; each returns false for no value.
// readInt reads Integer, Date (the Julian day) and Currency (ten-thousandths).
bool readInt(QByteArrayView data, int index, qint64& out, FieldType type);
bool readDouble(QByteArrayView data, int index, double& out, FieldType type);

} // namespace record
} // namespace db

Q_DECLARE_METATYPE(db::UnreadableValue)
