#include "easy_find.h"

#include "text_match.h"
#include "upper_case.h"

#include <QApplication>
#include <QStringDecoder>
#include <db/field.h>
#include <db/table.h>
#include <optional>
#include <vector>

namespace {

constexpr qsizetype kFieldTextLimit = 255;
constexpr qsizetype kMemoPiece = 255;
constexpr qsizetype kMemoEnough = 65274;

// A memo is read in pieces until one comes back short or enough has been read.
constexpr qsizetype memoTextLimit() {
    qsizetype read = 0;
    do
        read += kMemoPiece;
    while (read < kMemoEnough);
    return read;
}

// The part of a field's value that a search looks at.
QStringView searchedPart(const db::Field& field, QStringView text) {
    const qsizetype limit =
        field.dataType() == db::FieldType::Memo ? memoTextLimit() : kFieldTextLimit;
    return text.left(limit);
}

// Reads the searched field of one record after another into one buffer: a text
// field's stored bytes are decoded in place, so the scan allocates nothing.
class FieldText {
public:
    explicit FieldText(const db::Field& field)
        : field_(field) {}

    QStringView current() {
        if (const std::optional<QByteArrayView> stored = field_.storedUtf8())
            return searchedPart(field_, decoded(*stored));
        text_ = field_.dataType() == db::FieldType::Memo ? field_.asString() : field_.editText();
        return searchedPart(field_, text_);
    }

private:
    // Names are ASCII with the odd two-byte letter (æ, ø, å, ü ...), decoded here;
    // the decoder takes over at anything longer or malformed.
    QStringView decoded(QByteArrayView utf8) {
        if (buffer_.size() < size_t(utf8.size()))
            buffer_.resize(utf8.size());
        QChar* out = buffer_.data();
        const qsizetype n = utf8.size();
        qsizetype i = 0;
        while (i < n) {
            const uchar b = uchar(utf8[i]);
            if (b < 0x80) {
                *out++ = QChar(b);
                ++i;
            } else if (b >= 0xC2 && b < 0xE0 && i + 1 < n && (uchar(utf8[i + 1]) & 0xC0) == 0x80) {
                *out++ = QChar(char16_t(((b & 0x1F) << 6) | (uchar(utf8[i + 1]) & 0x3F)));
                i += 2;
            } else {
                out = decoder_.appendToBuffer(out, utf8.sliced(i));
                break;
            }
        }
        return QStringView(buffer_.data(), out - buffer_.data());
    }

    const db::Field& field_;
    QStringDecoder decoder_{QStringDecoder::Utf8, QStringConverter::Flag::Stateless};
    std::vector<QChar> buffer_;
    QString text_;
};

// Keeps the bound controls frozen and the wait cursor up for the length of a scan.
class ScanGuard {
public:
    explicit ScanGuard(db::Table& table)
        : table_(table) {
        table_.disableControls();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~ScanGuard() {
        QApplication::restoreOverrideCursor();
        table_.enableControls();
    }
    ScanGuard(const ScanGuard&) = delete;
    ScanGuard& operator=(const ScanGuard&) = delete;

private:
    db::Table& table_;
};

// Clears a flag when the scope ends, also by an exception.
class FlagScope {
public:
    explicit FlagScope(bool& flag)
        : flag_(flag) {
        flag_ = true;
    }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

} // namespace

TEasyFind::TEasyFind(QObject* owner)
    : QObject(owner)
    , multiCharPattern_(QStringLiteral("%"))
    , singleCharPattern_(u'_') {}

db::Field* TEasyFind::searchFieldOf(const db::Table& table) const {
    const QString wanted = overview::upperText(searchField_);
    for (int i = 0; i < table.fieldCount(); ++i) {
        db::Field& field = table.field(i);
        if (overview::upperText(field.displayLabel()) == wanted)
            return &field;
    }
    return nullptr;
}

void TEasyFind::Find() {
    overview::MatchOptions options;
    options.caseSensitive = caseSensitive_;
    options.allowWildcards = allowWildcards_;
    options.multiCharPattern = multiCharPattern_.left(kMaxMultiCharPattern);
    options.singleCharPattern = singleCharPattern_;
    overview::TextMatcher matcher(QStringView(searchKey_).left(kMaxKeyLength), options);

    db::Table* table = dataSource_ ? dataSource_->dataSet() : nullptr;
    db::Field* field = table ? searchFieldOf(*table) : nullptr;
    if (!field)
        throw EDBSearchPatternNotFound();

    lastKey_ = overview::upperAscii(searchKey_);
    lastField_ = overview::upperAscii(searchField_);

    bool found = false;
    {
        ScanGuard guard(*table);
        // A pending insert or edit is settled first, so that the record to come
        // back to is a stored one.
        table->checkBrowseMode();
        const db::Bookmark start = table->bookmark();

        if (continueSearch_)
            table->next();
        else
            table->first();
        if (table->eof())
            continueSearch_ = false;

        if (!table->isEmpty()) {
            FieldText text(*field);
            for (;;) {
                if (matcher.matches(text.current())) {
                    found = true;
                    break;
                }
                table->next();
                if (table->eof())
                    break;
            }
        }
        if (!found && table->bookmarkValid(start))
            table->gotoBookmark(start);
    }
    if (!found)
        continueSearch_ = false;
}

void TEasyFind::FindNext() {
    if (searchKey_.isEmpty() || overview::upperAscii(searchKey_) != lastKey_ ||
        overview::upperAscii(searchField_) != lastField_)
        throw EDBSearchError();
    FlagScope continuing(continueSearch_);
    Find();
}
