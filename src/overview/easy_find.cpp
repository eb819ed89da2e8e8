#include "easy_find.h"

#include "easy_find_column.h"
#include "easy_find_text.h"
#include "text_match.h"
#include "upper_case.h"

#include <QApplication>
#include <chrono>
#include <db/field.h>
#include <db/table.h>
#include <optional>
#include <vector>

namespace {

constexpr qsizetype kFieldTextLimit = 255;
// How long one slice of the names made ahead may keep the program from its events.
constexpr std::chrono::milliseconds kAheadSlice{4};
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
            return searchedPart(field_, decoder_.decode(*stored));
        text_ = field_.dataType() == db::FieldType::Memo ? field_.asString() : field_.editText();
        return searchedPart(field_, text_);
    }

private:
    const db::Field& field_;
    overview::StoredTextDecoder decoder_;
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
    , singleCharPattern_(u'_') {
    aheadTimer_.setInterval(0);
    connect(&aheadTimer_, &QTimer::timeout, this, &TEasyFind::buildAheadSlice);
}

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
    const QStringView key = QStringView(searchKey_).left(kMaxKeyLength);
    overview::TextMatcher matcher(key, options);

    db::Table* table = dataSource_ ? dataSource_->dataSet() : nullptr;
    db::Field* field = table ? searchFieldOf(*table) : nullptr;
    if (!field)
        throw EDBSearchPatternNotFound();

    lastKey_ = overview::upperAscii(searchKey_);
    lastField_ = overview::upperAscii(searchField_);

    // A search that ignores letter case looks through the field's upper-cased column
    // instead of visiting every record.
    std::optional<QByteArray> columnKey;
    if (!caseSensitive_ && !allowWildcards_ && overview::UpperTextColumn::serves(*table, *field))
        columnKey = overview::UpperTextColumn::columnKey(key);

    bool found = false;
    {
        ScanGuard guard(*table);
        // A pending insert or edit is settled first, so that the record to come
        // back to is a stored one.
        table->checkBrowseMode();
        found = columnKey ? findInColumn(*table, *field, *columnKey)
                          : scanRecords(*table, *field, matcher);
    }
    if (!found)
        continueSearch_ = false;
}

// A search from the start begins at the first record, one that goes on at the record
// after the current one; past the end the next search begins from the start again.
void TEasyFind::moveToSearchStart(db::Table& table) {
    if (continueSearch_)
        table.next();
    else
        table.first();
    if (table.eof())
        continueSearch_ = false;
}

// Steps from the start record by record, as the cursor goes, testing each value.
bool TEasyFind::scanRecords(db::Table& table, const db::Field& field,
                            overview::TextMatcher& matcher) {
    const db::Bookmark start = table.bookmark();
    moveToSearchStart(table);

    bool found = false;
    if (!table.isEmpty()) {
        FieldText text(field);
        for (;;) {
            if (matcher.matches(text.current())) {
                found = true;
                break;
            }
            table.next();
            if (table.eof())
                break;
        }
    }
    if (!found && table.bookmarkValid(start))
        table.gotoBookmark(start);
    return found;
}

// Finds the first match from the start in the column and moves there at once; the
// cursor ends as a scan record by record would leave it.
bool TEasyFind::findInColumn(db::Table& table, const db::Field& field, const QByteArray& key) {
    overview::UpperTextColumn& column = overview::UpperTextColumn::of(table, field);
    const int start = table.recNo();
    moveToSearchStart(table);
    if (table.isEmpty())
        return false;

    const int from = table.recNo();
    const int at = column.findInView(from, key);
    if (at > from)
        table.moveToRow(at);
    else if (at < 0 && start >= 0 && start < table.recordCount())
        table.moveToRow(start);
    return at >= 0;
}

void TEasyFind::FindNext() {
    if (searchKey_.isEmpty() || overview::upperAscii(searchKey_) != lastKey_ ||
        overview::upperAscii(searchField_) != lastField_)
        throw EDBSearchError();
    FlagScope continuing(continueSearch_);
    Find();
}

void TEasyFind::buildAhead(const QStringList& fieldLabels) {
    aheadFields_ = fieldLabels;
    aheadTimer_.start();
}

// Makes the first column not complete for one slice; stops when all are made, or
// when there is no open table to make them of.
void TEasyFind::buildAheadSlice() {
    db::Table* table = dataSource_ ? dataSource_->dataSet() : nullptr;
    if (!table || !table->isActive()) {
        aheadTimer_.stop();
        return;
    }
    const auto until = std::chrono::steady_clock::now() + kAheadSlice;
    for (const QString& label : aheadFields_) {
        const QString wanted = overview::upperText(label);
        for (int i = 0; i < table->fieldCount(); ++i) {
            db::Field& field = table->field(i);
            if (overview::upperText(field.displayLabel()) != wanted ||
                !overview::UpperTextColumn::serves(*table, field))
                continue;
            overview::UpperTextColumn& column = overview::UpperTextColumn::of(*table, field);
            if (column.complete())
                continue;
            // The next field's column waits for the next slice once this one is spent.
            const auto left = until - std::chrono::steady_clock::now();
            if (left <= std::chrono::steady_clock::duration::zero() || !column.buildSome(left))
                return;
        }
    }
    aheadTimer_.stop();
}
