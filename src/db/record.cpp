#include "record.h"

#include <QDate>
#include <atomic>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace db {

bool isUnreadable(const QVariant& canonical) {
    return canonical.userType() == qMetaTypeId<UnreadableValue>();
}

QString unreadableText(const QVariant& canonical) {
    return isUnreadable(canonical) ? canonical.value<UnreadableValue>().text : QString();
}

namespace {

constexpr size_t kAlign = alignof(Row);

size_t rowBytes(QByteArrayView record) {
    return (sizeof(Row) + size_t(record.size()) + kAlign - 1) & ~(kAlign - 1);
}

// The memory must be aligned for Row and hold the header plus the record, whose bytes follow the
// header directly. An empty view may carry a null pointer, which memcpy must not be given.
Row* placeRow(char* memory, qint64 rowid, QByteArrayView record) {
    Row* row = new (memory) Row{rowid, uint32_t(record.size())};
    if (!record.isEmpty())
        std::memcpy(memory + sizeof(Row), record.data(), size_t(record.size()));
    return row;
}

// Blocks grow with the table, so a small table keeps a small block.
constexpr size_t kFirstBlock = size_t(64) << 10;
constexpr size_t kLargestBlock = size_t(1) << 20;
// Texts shorter than this are cheaper in the row than a reference to a shared copy;
// longer ones (notes) seldom repeat.
constexpr qsizetype kShareFrom = 9;
constexpr qsizetype kShareUpTo = 64;
// Beyond this many different texts a table's texts are mostly unique: stop sharing.
constexpr size_t kMostShared = size_t(1) << 16;

// A record names a shared text by its distance from one address of the process, in
// units of the text's alignment: four bytes in place of a pointer's eight. A copy
// too far from that address for four bytes is not shared.
std::atomic<uintptr_t> sharedBase{0};
constexpr intptr_t kSharedUnit = alignof(uint32_t);

bool sharedReference(const char* entry, int32_t& reference) {
    const uintptr_t at = reinterpret_cast<uintptr_t>(entry);
    uintptr_t base = 0;
    // The first copy ever made sets the address; `base` then holds whichever won.
    if (sharedBase.compare_exchange_strong(base, at, std::memory_order_relaxed))
        base = at;
    const intptr_t distance = intptr_t(at - base) / kSharedUnit;
    if (distance < std::numeric_limits<int32_t>::min() ||
        distance > std::numeric_limits<int32_t>::max())
        return false;
    reference = int32_t(distance);
    return true;
}

const char* sharedEntry(int32_t reference) {
    return reinterpret_cast<const char*>(sharedBase.load(std::memory_order_relaxed) +
                                         uintptr_t(intptr_t(reference) * kSharedUnit));
}

} // namespace

// The texts shared so far, in an open table of their copies (at most half full):
// one probe in one array finds most of them, where a read asks for each text field
// of each row.
struct RowStore::Texts {
    struct Slot {
        size_t hash = 0;
        const char* entry = nullptr; // its length, then its bytes; null for a free slot
    };
    std::vector<Slot> places = std::vector<Slot>(1024);
    size_t count = 0;

    static std::string_view textOf(const char* entry) {
        uint32_t length = 0;
        std::memcpy(&length, entry, sizeof length);
        return {entry + sizeof length, length};
    }
    // The slot holding `text`, or the free slot where it belongs.
    Slot& find(std::string_view text, size_t hash) {
        const size_t mask = places.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = places[i];
            if (!slot.entry || (slot.hash == hash && textOf(slot.entry) == text))
                return slot;
        }
    }
    void add(Slot& free, size_t hash, const char* entry) {
        free = {hash, entry};
        if (++count * 2 <= places.size())
            return;
        std::vector<Slot> old(places.size() * 2);
        old.swap(places);
        for (const Slot& s : old)
            if (s.entry)
                find(textOf(s.entry), s.hash) = s;
    }
};

// Defined here, where Texts is complete, because a unique_ptr needs the full type to delete it.
RowStore::RowStore() = default;
RowStore::~RowStore() = default;
RowStore::RowStore(RowStore&&) noexcept = default;
RowStore& RowStore::operator=(RowStore&&) noexcept = default;

char* RowStore::allocate(size_t bytes, size_t align) {
    size_t start = (used_ + align - 1) & ~(align - 1);
    if (blocks_.empty() || start + bytes > capacity_) {
        // blockSize_ follows the growth while capacity_ is what was really allocated, so one huge
        // record does not set the size of later blocks: with blockSize_ at 64 KiB a 5 MB memo gets
        // 5 MB, and the next new block is 256 KiB. The rest of the previous block stays unused.
        blockSize_ = blockSize_ == 0 ? kFirstBlock : std::min(kLargestBlock, blockSize_ * 2);
        // A record larger than a block (a long memo) gets a block of its own. The
        // memory is not cleared: pages never written cost nothing.
        capacity_ = std::max(bytes, blockSize_);
        blocks_.push_back(std::unique_ptr<char[]>(new char[capacity_]));
        start = 0;
    }
    used_ = start + bytes;
    return blocks_.back().get() + start;
}

// Copies the record, so a view from Builder::finish can be passed. The row keeps its address until
// the store is cleared or destroyed, as blocks are not moved or resized.
Row* RowStore::add(qint64 rowid, QByteArrayView record) {
    return placeRow(allocate(sizeof(Row) + size_t(record.size()), alignof(Row)), rowid, record);
}

void RowStore::clear() {
    // Ends the life of the rows and shared texts handed out so far.
    blocks_.clear();
    blockSize_ = capacity_ = used_ = 0;
    texts_.reset();
}

void RowStore::beginSharing() {
    texts_ = std::make_unique<Texts>();
}

void RowStore::endSharing() {
    // Drops just the lookup table. The copies stay in the blocks, so records that refer to them
    // remain readable.
    texts_.reset();
}

const char* RowStore::shared(QByteArrayView text) {
    if (!texts_ || text.size() < kShareFrom || text.size() > kShareUpTo)
        return nullptr;
    const std::string_view key(text.data(), size_t(text.size()));
    const size_t hash = std::hash<std::string_view>{}(key);
    Texts::Slot& slot = texts_->find(key, hash);
    if (slot.entry)
        return slot.entry;
    if (texts_->count >= kMostShared)
        return nullptr;
    const uint32_t length = uint32_t(text.size());
    char* entry = allocate(sizeof length + length, alignof(uint32_t));
    if (int32_t reference = 0; !sharedReference(entry, reference))
        return nullptr;
    std::memcpy(entry, &length, sizeof length);
    std::memcpy(entry + sizeof length, text.data(), length);
    texts_->add(slot, hash, entry);
    return entry;
}

OwnedRow::OwnedRow(qint64 rowid, QByteArrayView record)
    : memory_(std::make_unique<char[]>(rowBytes(record))) {
    placeRow(memory_.get(), rowid, record);
}

namespace record {
namespace {

// Layout: a flags byte (the width of the offsets, 2 or 4, plus kHasUnreadable,
// kHasShared and kHasStored), the number of values (two bytes), with kHasUnreadable a
// bit map of the unreadable values, with kHasShared a bit map of the shared texts,
// with kHasStored a bit map of the values with their storage class, count + 1
// offsets into the payload (one byte each for a payload of at most 255 bytes),
// then the payload. Value i spans [offset[i],
// offset[i+1]) of the payload; an empty span is no value. A shared text's span
// holds the reference to its copy in the row store (see sharedReference): its
// length, then its bytes. A
// value with its storage class begins with the class (a byte), for Integer and Real
// the stored number (8 bytes), then its text.
constexpr int kHeader = 3;
constexpr uint8_t kHasUnreadable = 0x80;
constexpr uint8_t kHasShared = 0x40;
constexpr uint8_t kHasStored = 0x20;
constexpr uint8_t kWidthMask = 0x1f;

constexpr size_t storedPrefix(StoredClass kind) {
    return kind == StoredClass::Integer || kind == StoredClass::Real ? 1 + 8 : 1;
}

// Values lie at arbitrary offsets in a record, where reading through a cast pointer could be
// misaligned; memcpy has no such demand.
template <typename T> T load(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T> void append(std::vector<char>& out, T v) {
    const char* p = reinterpret_cast<const char*>(&v);
    out.insert(out.end(), p, p + sizeof v);
}

struct Layout {
    int count = 0;
    int width = 2;
    const uint8_t* unreadable = nullptr;
    const uint8_t* shared = nullptr;
    const uint8_t* stored = nullptr;
    const char* offsets = nullptr;
    const char* payload = nullptr;

    explicit Layout(QByteArrayView data) {
        if (data.size() < kHeader)
            return;
        const uint8_t flags = uint8_t(data[0]);
        count = load<uint16_t>(data.data() + 1);
        width = flags & kWidthMask;
        const char* p = data.data() + kHeader;
        if (flags & kHasUnreadable) {
            unreadable = reinterpret_cast<const uint8_t*>(p);
            p += (count + 7) / 8;
        }
        if (flags & kHasShared) {
            shared = reinterpret_cast<const uint8_t*>(p);
            p += (count + 7) / 8;
        }
        if (flags & kHasStored) {
            stored = reinterpret_cast<const uint8_t*>(p);
            p += (count + 7) / 8;
        }
        offsets = p;
        payload = p + (count + 1) * width;
    }
    uint32_t offset(int i) const {
        const char* p = offsets + i * width;
        return width == 1 ? uint8_t(*p) : width == 2 ? load<uint16_t>(p) : load<uint32_t>(p);
    }
    bool isUnreadable(int i) const { return unreadable && (unreadable[i / 8] >> (i % 8)) & 1; }
    bool isShared(int i) const { return shared && (shared[i / 8] >> (i % 8)) & 1; }
    bool isStored(int i) const { return stored && (stored[i / 8] >> (i % 8)) & 1; }
    // The whole span of a value, its storage class included.
    QByteArrayView span(int i) const {
        const uint32_t begin = offset(i);
        return QByteArrayView(payload + begin, offset(i + 1) - begin);
    }
    StoredClass storedClass(int i) const {
        return isStored(i) ? StoredClass(uint8_t(payload[offset(i)])) : StoredClass::Own;
    }
    // The value's bytes: its text for a value with its storage class.
    QByteArrayView bytes(int i) const {
        const uint32_t begin = offset(i);
        if (isShared(i)) {
            const char* entry = sharedEntry(load<int32_t>(payload + begin));
            return QByteArrayView(entry + sizeof(uint32_t), load<uint32_t>(entry));
        }
        if (isStored(i))
            return span(i).sliced(qsizetype(storedPrefix(storedClass(i))));
        return span(i);
    }
};

} // namespace

void Builder::reset(int fieldCount) {
    offsets_.clear();
    offsets_.reserve(fieldCount);
    unreadable_.clear();
    shared_.clear();
    stored_.clear();
    payload_.clear();
}

void Builder::addBytes(const char* data, size_t size) {
    // Only the start is noted; a value ends where the next one starts, or at the payload's end.
    // The order of the calls therefore decides a value's index.
    offsets_.push_back(uint32_t(payload_.size()));
    payload_.insert(payload_.end(), data, data + size);
}

void Builder::addUnreadable(const char* text, size_t size) {
    const size_t index = offsets_.size();
    // The map reaches as far as the last marked value; finish pads it. Value 9 sets bit 1 of byte
    // 1.
    unreadable_.resize(index / 8 + 1, 0);
    unreadable_[index / 8] |= uint8_t(1u << (index % 8));
    // An unreadable value is never "no value", even when the file holds an empty text.
    static const char kEmpty = 0;
    size ? addBytes(text, size) : addBytes(&kEmpty, 0);
}

void Builder::addShared(const char* entry) {
    const size_t index = offsets_.size();
    shared_.resize(index / 8 + 1, 0);
    shared_[index / 8] |= uint8_t(1u << (index % 8));
    int32_t reference = 0;
    sharedReference(entry, reference); // RowStore::shared gives only entries that have one
    addBytes(reinterpret_cast<const char*>(&reference), sizeof reference);
}

void Builder::addStored(StoredClass kind, const char* text, size_t size, const char* number,
                        bool unreadable) {
    const size_t index = offsets_.size();
    for (auto* bits : {&stored_, unreadable ? &unreadable_ : nullptr}) {
        if (!bits)
            continue;
        bits->resize(index / 8 + 1, 0);
        (*bits)[index / 8] |= uint8_t(1u << (index % 8));
    }
    offsets_.push_back(uint32_t(payload_.size()));
    payload_.push_back(char(kind));
    if (storedPrefix(kind) > 1)
        payload_.insert(payload_.end(), number, number + 8);
    payload_.insert(payload_.end(), text, text + size);
}

void Builder::addValue(FieldType type, const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        addNull();
        return;
    }
    // Tested before the type, because a conversion such as toInt would lose the text and its mark.
    if (db::isUnreadable(value)) {
        const QByteArray utf8 = value.value<UnreadableValue>().text.toUtf8();
        addUnreadable(utf8.constData(), size_t(utf8.size()));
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
    // An empty text gives an empty span and so reads back as no value.
    const QByteArray utf8 = value.toString().toUtf8();
    addBytes(utf8.constData(), size_t(utf8.size()));
}

QByteArrayView Builder::finish() {
    const int n = int(offsets_.size());
    const size_t total = payload_.size();
    const int width = total <= 0xFF ? 1 : total <= 0xFFFF ? 2 : 4;
    const bool anyUnreadable = !unreadable_.empty();
    const bool anyShared = !shared_.empty();
    const bool anyStored = !stored_.empty();
    record_.clear();
    record_.reserve(kHeader + 3 * ((n + 7) / 8) + size_t(n + 1) * width + total);
    record_.push_back(char(width | (anyUnreadable ? kHasUnreadable : 0) |
                           (anyShared ? kHasShared : 0) | (anyStored ? kHasStored : 0)));
    append<uint16_t>(record_, uint16_t(n));
    for (auto* bits : {&unreadable_, &shared_, &stored_}) {
        if (bits->empty())
            continue;
        bits->resize((n + 7) / 8, 0);
        record_.insert(record_.end(), bits->begin(), bits->end());
    }
    for (int i = 0; i <= n; ++i) {
        const uint32_t offset = i < n ? offsets_[i] : uint32_t(total);
        if (width == 1)
            record_.push_back(char(uint8_t(offset)));
        else if (width == 2)
            append<uint16_t>(record_, uint16_t(offset));
        else
            append<uint32_t>(record_, offset);
    }
    record_.insert(record_.end(), payload_.begin(), payload_.end());
    return QByteArrayView(record_.data(), qsizetype(record_.size()));
}

QByteArray encode(const std::vector<FieldType>& types, const std::vector<QVariant>& values) {
    Builder builder;
    builder.reset(int(types.size()));
    for (size_t i = 0; i < types.size(); ++i)
        builder.addValue(types[i], values[i]);
    return builder.finish().toByteArray();
}

int fieldCount(QByteArrayView data) {
    return Layout(data).count;
}

QByteArrayView raw(QByteArrayView data, int index) {
    const Layout layout(data);
    // An unreadable value comes back as no value here, so readInt and readDouble return false for
    // it; isUnreadable and decode tell the two apart.
    if (index < 0 || index >= layout.count || layout.isUnreadable(index))
        return {};
    const QByteArrayView bytes = layout.bytes(index);
    return bytes.isEmpty() ? QByteArrayView() : bytes;
}

bool isUnreadable(QByteArrayView data, int index) {
    const Layout layout(data);
    return index >= 0 && index < layout.count && layout.isUnreadable(index);
}

bool isShared(QByteArrayView data, int index) {
    const Layout layout(data);
    return index >= 0 && index < layout.count && layout.isShared(index);
}

StoredForm storedForm(QByteArrayView data, int index) {
    const Layout layout(data);
    if (index < 0 || index >= layout.count)
        return {.kind = StoredClass::Null, .bytes = {}};
    StoredForm form{.kind = layout.storedClass(index), .bytes = layout.bytes(index)};
    if (form.kind == StoredClass::Integer)
        form.integer = load<qint64>(layout.span(index).data() + 1);
    else if (form.kind == StoredClass::Real)
        form.real = load<double>(layout.span(index).data() + 1);
    else if (form.kind == StoredClass::Own && layout.isUnreadable(index))
        form.kind = StoredClass::Text;
    else if (form.kind == StoredClass::Own && form.bytes.isEmpty())
        form.kind = StoredClass::Null;
    return form;
}

bool sameValue(QByteArrayView a, QByteArrayView b, int index) {
    const Layout la(a), lb(b);
    if (index >= la.count || index >= lb.count)
        return index >= la.count && index >= lb.count;
    if (la.isUnreadable(index) != lb.isUnreadable(index) ||
        la.storedClass(index) != lb.storedClass(index))
        return false;
    // A value with its storage class is compared with its stored number as well.
    return la.isStored(index) ? la.span(index) == lb.span(index)
                              : la.bytes(index) == lb.bytes(index);
}

QVariant decode(QByteArrayView data, int index, FieldType type) {
    const Layout layout(data);
    if (index < 0 || index >= layout.count)
        return {};
    const QByteArrayView bytes = layout.bytes(index);
    // Comes before the test for an empty span, since an unreadable value may have an empty text.
    if (layout.isUnreadable(index))
        return QVariant::fromValue(UnreadableValue{QString::fromUtf8(bytes)});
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

bool readInt(QByteArrayView data, int index, qint64& out, FieldType type) {
    const QByteArrayView bytes = raw(data, index);
    if (bytes.isEmpty())
        return false;
    // type chooses between 8 and 4 bytes, so it must be the one the value was written with:
    // Currency, Integer or Date.
    out = type == FieldType::Currency ? load<qint64>(bytes.data()) : load<qint32>(bytes.data());
    return true;
}

bool readDouble(QByteArrayView data, int index, double& out, FieldType type) {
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
    // A date comes out as its Julian day number.
    case FieldType::Date:
        out = double(load<qint32>(bytes.data()));
        return true;
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    return false;
}

} // namespace record
} // namespace db
