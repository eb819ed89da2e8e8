#pragma once

#include "search_errors.h"

#include <QChar>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <db/data_source.h>

namespace db {
class Field;
class Table;
} // namespace db

namespace overview {
class TextMatcher;
} // namespace overview

// Incremental search: moves the data set of DataSource to the first record whose
// SearchField value matches SearchKey, or with FindNext to the next such record
// after the current one. Without a match the data set stays where it was; the
// caller sees a hit only by the data set's position.
class TEasyFind : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString MultiCharPattern READ multiCharPattern WRITE setMultiCharPattern)
    Q_PROPERTY(QChar SingleCharPattern READ singleCharPattern WRITE setSingleCharPattern)
    Q_PROPERTY(bool CaseSensitive READ caseSensitive WRITE setCaseSensitive)
    Q_PROPERTY(bool AllowWildcards READ allowWildcards WRITE setAllowWildcards)
    Q_PROPERTY(db::DataSource* DataSource READ dataSource WRITE setDataSource)
    Q_PROPERTY(QString SearchField READ searchField WRITE setSearchField)
    Q_PROPERTY(QString SearchKey READ searchKey WRITE setSearchKey)

public:
    // The longest key that takes part in a search and the longest wildcard text.
    static constexpr qsizetype kMaxKeyLength = 255;
    static constexpr qsizetype kMaxMultiCharPattern = 4;

    explicit TEasyFind(QObject* owner);

    const QString& multiCharPattern() const { return multiCharPattern_; }
    void setMultiCharPattern(const QString& pattern) { multiCharPattern_ = pattern; }
    QChar singleCharPattern() const { return singleCharPattern_; }
    void setSingleCharPattern(QChar pattern) { singleCharPattern_ = pattern; }
    bool caseSensitive() const { return caseSensitive_; }
    void setCaseSensitive(bool on) { caseSensitive_ = on; }
    bool allowWildcards() const { return allowWildcards_; }
    void setAllowWildcards(bool on) { allowWildcards_ = on; }
    // Not owned; forgotten when the source is destroyed.
    db::DataSource* dataSource() const { return dataSource_; }
    void setDataSource(db::DataSource* source) { dataSource_ = source; }
    // The field's display label; letter case does not matter.
    const QString& searchField() const { return searchField_; }
    void setSearchField(const QString& label) { searchField_ = label; }
    const QString& searchKey() const { return searchKey_; }
    void setSearchKey(const QString& key) { searchKey_ = key; }

    // Scans from the first record. Throws EDBSearchPatternNotFound when no field
    // has the label SearchField.
    void Find();
    // Scans from the record after the current one; needs a Find with the same key
    // and field (up to letter case) before it, else throws EDBSearchError. After
    // the last match the data set stays on that match.
    void FindNext();

    // Makes the upper-cased names of the fields with these labels ahead, a few
    // milliseconds at a time between the program's events, so that the first search
    // of each finds them made. A search before they are made finishes them first.
    void buildAhead(const QStringList& fieldLabels);
    bool buildingAhead() const { return aheadTimer_.isActive(); }

private:
    void buildAheadSlice();
    db::Field* searchFieldOf(const db::Table& table) const;
    // The two ways of one search from the start record; each returns whether a
    // record matched, and without a match leaves the table where it was.
    void moveToSearchStart(db::Table& table);
    bool scanRecords(db::Table& table, const db::Field& field, overview::TextMatcher& matcher);
    bool findInColumn(db::Table& table, const db::Field& field, const QByteArray& key);

    QString multiCharPattern_;
    QChar singleCharPattern_;
    bool caseSensitive_ = false;
    bool allowWildcards_ = false;
    QPointer<db::DataSource> dataSource_;
    QString searchField_;
    QString searchKey_;

    // Key and field of the last Find, letters a to z upper-cased.
    QString lastKey_;
    QString lastField_;
    // Set while FindNext runs its search: start after the current record.
    bool continueSearch_ = false;

    QStringList aheadFields_;
    QTimer aheadTimer_;
};
