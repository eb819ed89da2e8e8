#include "easy_find_column.h"

#include "upper_case.h"

#include <algorithm>
#include <cstring>
#include <db/field.h>
#include <db/table.h>
#include <span>

namespace overview {
namespace {

constexpr uint64_t kLengthBits = 16;
constexpr uint64_t kLengthMask = (uint64_t(1) << kLengthBits) - 1;
// Marks the entry of a value many rows share: its text is no row's own.
constexpr uint64_t kSharedText = uint64_t(1) << 63;
// Never part of UTF-8: stands for a character that has no UTF-8 form of its own.
constexpr char kNoCharacter = char(0xFF);
// Values no row holds any more are dropped once they fill half the column.
constexpr size_t kCompactFrom = size_t(1) << 20;

bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c < 0xDC00;
}
bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c < 0xE000;
}

// Appends the upper case of text as UTF-8.
void appendUpperUtf8(QStringView text, std::vector<char>& bytes) {
    const size_t start = bytes.size();
    const qsizetype n = text.size();
    bytes.resize(start + size_t(n) * 3); // three bytes at most for each UTF-16 unit
    char* out = bytes.data() + start;
    const char16_t* const upper = upperCaseTable();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = upper[text[i].unicode()];
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (isHighSurrogate(c) && i + 1 < n && isLowSurrogate(text[i + 1].unicode())) {
            // Upper-casing keeps both halves of a pair as they are.
            const char32_t u = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            *out++ = char(0xF0 | (u >> 18));
            *out++ = char(0x80 | ((u >> 12) & 0x3F));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            *out++ = kNoCharacter;
        } else {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    bytes.resize(size_t(out - bytes.data()));
}

// Whether all bytes are ASCII.
bool isAscii(QByteArrayView bytes) {
    unsigned char any = 0;
    for (const char b : bytes)
        any |= uchar(b);
    return any < 0x80;
}

bool contains(const char* text, size_t length, const char* key, size_t keyLength) {
    if (length < keyLength)
        return false;
    const char first = key[0];
    const char* const last = text + (length - keyLength);
    for (const char* at = text; at <= last; ++at) {
        at = static_cast<const char*>(std::memchr(at, first, size_t(last - at) + 1));
        if (!at)
            return false;
        if (std::memcmp(at + 1, key + 1, keyLength - 1) == 0)
            return true;
    }
    return false;
}

} // namespace

UpperTextColumn::UpperTextColumn(const db::Table& table, int storedIndex)
    : table_(table)
    , storedIndex_(storedIndex) {}

bool UpperTextColumn::serves(const db::Table& table, const db::Field& field) {
    return field.dataType() == db::FieldType::String && table.storedIndex(field) >= 0;
}

UpperTextColumn& UpperTextColumn::of(db::Table& table, const db::Field& field) {
    const int stored = table.storedIndex(field);
    if (UpperTextColumn* column = table.findAttachment<UpperTextColumn>(
            [stored](const UpperTextColumn& c) { return c.storedIndex() == stored; }))
        return *column;
    return static_cast<UpperTextColumn&>(
        table.attach(std::make_unique<UpperTextColumn>(table, stored)));
}

std::optional<QByteArray> UpperTextColumn::columnKey(QStringView key) {
    std::vector<char> bytes;
    bytes.reserve(size_t(key.size()) * 3);
    appendUpperUtf8(key, bytes);
    if (std::find(bytes.begin(), bytes.end(), kNoCharacter) != bytes.end())
        return std::nullopt;
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

int UpperTextColumn::findInView(int from, QByteArrayView key) {
    if (!built_)
        build();
    if (key.isEmpty())
        return -1;
    followView();
    const char* const text = text_.data();
    const size_t keyLength = size_t(key.size());
    const int count = int(viewEntries_.size());
    for (int i = std::max(from, 0); i < count; ++i) {
        const Entry entry = viewEntries_[size_t(i)];
        if (contains(text + ((entry & ~kSharedText) >> kLengthBits), size_t(entry & kLengthMask),
                     key.data(), keyLength))
            return i;
    }
    return -1;
}

void UpperTextColumn::followView() {
    if (viewKnown_ && viewRevision_ == table_.viewRevision())
        return;
    const std::span<const db::Row* const> view = table_.viewRows();
    const size_t before = viewRows_.size();
    const size_t now = view.size();
    // A post, insert or delete changes a few rows in one stretch of the view: the
    // rows before and after it are the same rows (a stored row never changes), so
    // only the stretch between is looked up again.
    size_t head = 0;
    size_t tail = 0;
    if (viewKnown_) {
        while (head < before && head < now && viewRows_[head] == view[head])
            ++head;
        while (tail < before - head && tail < now - head &&
               viewRows_[before - 1 - tail] == view[now - 1 - tail])
            ++tail;
    }
    if (now > before) {
        viewEntries_.resize(now);
        std::copy_backward(viewEntries_.begin() + std::ptrdiff_t(before - tail),
                           viewEntries_.begin() + std::ptrdiff_t(before), viewEntries_.end());
    } else if (now < before) {
        std::copy(viewEntries_.begin() + std::ptrdiff_t(before - tail), viewEntries_.end(),
                  viewEntries_.begin() + std::ptrdiff_t(now - tail));
        viewEntries_.resize(now);
    }
    for (size_t i = head; i < now - tail; ++i)
        viewEntries_[i] = entryOf(view[i]->rowid);
    viewRows_.assign(view.begin(), view.end());
    viewRevision_ = table_.viewRevision();
    viewKnown_ = true;
}

UpperTextColumn::Entry UpperTextColumn::entryOf(qint64 rowid) const {
    if (rowid >= 0 && rowid < denseLimit_)
        return size_t(rowid) < dense_.size() ? dense_[size_t(rowid)] : 0;
    const auto it = sparse_.find(rowid);
    return it != sparse_.end() ? it->second : 0;
}

void UpperTextColumn::startBuild() {
    text_.clear();
    dense_.clear();
    sparse_.clear();
    sharedEntries_.clear();
    viewKnown_ = false;
    deadBytes_ = 0;
    const int rows = table_.storedRowCount();
    denseLimit_ = 2 * qint64(rows) + 65536;
    // Reserved, not filled: the memory is touched slice by slice as the rows are made.
    text_.reserve(size_t(rows) * 24);
    dense_.reserve(size_t(rows) + 1);
    // Rows in view as many as stored are the stored rows in their order: their
    // entries are known as they are made.
    viewIsAll_ = table_.viewRows().size() == size_t(rows);
    viewRows_.clear();
    viewEntries_.clear();
    if (viewIsAll_) {
        viewRows_.reserve(size_t(rows));
        viewEntries_.reserve(size_t(rows));
        viewRevision_ = table_.viewRevision();
    }
    builtRows_ = 0;
    building_ = true;
}

void UpperTextColumn::buildRows(int count) {
    // A view changed between two slices (a selection) is looked up at the next search.
    if (viewIsAll_ && viewRevision_ != table_.viewRevision()) {
        viewIsAll_ = false;
        viewRows_ = {};
        viewEntries_ = {};
    }
    const int rows = table_.storedRowCount();
    const int end = builtRows_ + std::min(count, rows - builtRows_);
    for (int i = builtRows_; i < end; ++i) {
        const db::Row& row = table_.storedRow(i);
        const Entry entry = put(row);
        if (viewIsAll_) {
            viewRows_.push_back(&row);
            viewEntries_.push_back(entry);
        }
    }
    builtRows_ = end;
    if (builtRows_ < rows)
        return;
    viewKnown_ = viewIsAll_;
    building_ = false;
    built_ = true;
}

void UpperTextColumn::build() {
    if (!building_)
        startBuild();
    buildRows(table_.storedRowCount());
}

bool UpperTextColumn::buildSome(std::chrono::nanoseconds budget) {
    // Made ahead only once every row is read: a search waits for them anyway.
    if (built_ || !table_.isActive() || table_.rowsArriving())
        return built_;
    // The clock is read between runs of rows that take some microseconds.
    constexpr int kRowsBetweenClocks = 2048;
    const auto until = std::chrono::steady_clock::now() + budget;
    while (!buildNext(kRowsBetweenClocks) && std::chrono::steady_clock::now() < until) {
    }
    return built_;
}

bool UpperTextColumn::buildNext(int rows) {
    if (built_ || !table_.isActive())
        return built_;
    if (!building_)
        startBuild();
    buildRows(rows);
    return built_;
}

UpperTextColumn::Entry& UpperTextColumn::slotFor(qint64 rowid) {
    if (rowid >= 0 && rowid < denseLimit_) {
        if (size_t(rowid) >= dense_.size())
            dense_.resize(size_t(rowid) + 1, 0);
        return dense_[size_t(rowid)];
    }
    return sparse_[rowid];
}

UpperTextColumn::Entry UpperTextColumn::put(const db::Row& row) {
    const QByteArrayView stored = db::record::raw(row.data(), storedIndex_);
    // A text the stored rows share (a name many plants carry) is made once, for all.
    const bool shared = db::record::isShared(row.data(), storedIndex_);
    if (shared) {
        if (const auto it = sharedEntries_.find(stored.data()); it != sharedEntries_.end())
            return place(row.rowid, it->second);
    }
    const size_t offset = text_.size();
    if (stored.size() <= kSearchedLength && isAscii(stored)) {
        text_.resize(offset + size_t(stored.size()));
        char* out = text_.data() + offset;
        for (const char b : stored)
            *out++ = b >= 'a' && b <= 'z' ? char(b - 'a' + 'A') : b;
    } else {
        appendUpperUtf8(decoder_.decode(stored).left(kSearchedLength), text_);
    }
    const Entry entry =
        (Entry(offset) << kLengthBits) | Entry(text_.size() - offset) | (shared ? kSharedText : 0);
    if (shared)
        sharedEntries_.emplace(stored.data(), entry);
    return place(row.rowid, entry);
}

UpperTextColumn::Entry UpperTextColumn::place(qint64 rowid, Entry entry) {
    Entry& slot = slotFor(rowid);
    if (!(slot & kSharedText))
        deadBytes_ += size_t(slot & kLengthMask);
    slot = entry;
    return slot;
}

void UpperTextColumn::drop(qint64 rowid) {
    if (rowid >= 0 && rowid < denseLimit_) {
        if (size_t(rowid) < dense_.size()) {
            if (!(dense_[size_t(rowid)] & kSharedText))
                deadBytes_ += size_t(dense_[size_t(rowid)] & kLengthMask);
            dense_[size_t(rowid)] = 0;
        }
    } else if (const auto it = sparse_.find(rowid); it != sparse_.end()) {
        if (!(it->second & kSharedText))
            deadBytes_ += size_t(it->second & kLengthMask);
        sparse_.erase(it);
    }
}

void UpperTextColumn::rowsReset() {
    built_ = false;
    building_ = false;
    builtRows_ = 0;
    viewIsAll_ = false;
    text_ = {};
    dense_ = {};
    sparse_ = {};
    sharedEntries_ = {};
    viewKnown_ = false;
    viewRows_ = {};
    viewEntries_ = {};
    deadBytes_ = 0;
}

void UpperTextColumn::rowReplaced(const db::Row* old, const db::Row* fresh) {
    // The stored rows not yet made may have moved: the making starts again.
    if (building_)
        rowsReset();
    if (!built_)
        return;
    if (old)
        drop(old->rowid);
    if (fresh)
        put(*fresh);
    // Made again from the rows at the next search.
    if (deadBytes_ >= kCompactFrom && deadBytes_ * 2 > text_.size())
        rowsReset();
}

} // namespace overview
