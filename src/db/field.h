#pragma once

#include "field_def.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {

class Table;

// One field of a table, addressed by name. Reads and writes go to the table's
// current record: the row being edited or inserted, else the current row.
class Field {
public:
    Field(Table& table, int index, const FieldDef& def);

    Table& table() const { return table_; }
    int index() const { return index_; }
    const QString& fieldName() const { return def_.name; }
    FieldType dataType() const { return def_.type; }
    int size() const { return def_.size; }
    bool isCalculated() const { return def_.calculated; }
    const FieldDef& definition() const { return def_; }

    // The label shown for the field (its name unless set).
    QString displayLabel() const;
    void setDisplayLabel(const QString& label) { label_ = label; }

    bool isNull() const;
    // Whether the stored value is one the field cannot read (text in a number field,
    // a date in another form ...): it is shown as the text the file holds, kept as it
    // is until the user changes it, and reading it as a number throws
    // StoredValueNotValid. A calculated value that cannot be held is one too.
    bool hasUnreadableValue() const;
    // Whether a money field holds an amount with more decimals than the currency's
    // (stored by another program): it is shown with all of them, and counts as stored.
    bool hasExcessDecimals() const;
    // Either of the two: the value is shown marked.
    bool valueDoesNotFit() const { return hasUnreadableValue() || hasExcessDecimals(); }
    // Integer: int; Float and Currency: double; Date: QDate; texts: QString.
    // No value gives an invalid QVariant; an unreadable stored value its text.
    QVariant value() const;
    void setValue(const QVariant& value);
    void clear();

    // Typed reads; no value reads as 0, the empty text or an invalid date.
    int asInteger() const;
    double asFloat() const;
    QString asString() const; // the edit text for non-text fields
    QDate asDate() const;

    void setAsInteger(int v);
    void setAsFloat(double v);
    void setAsString(const QString& text); // parsed like typed text
    void setAsDate(const QDate& v);

    // The value as shown in a read-only place (money in the locale's currency form).
    QString displayText() const;
    // The value as offered for editing.
    QString editText() const;
    // For scanning many records: the stored UTF-8 bytes of a text or memo field of
    // the current record, without a copy; valid until the table moves or changes.
    // Empty for no value. Nothing while the record is being edited or inserted, or
    // for another kind of field: read editText() then.
    std::optional<QByteArrayView> storedUtf8() const;
    // Takes text as a user typed it; throws EngineError (naming the field) when it
    // does not fit, and leaves the value unchanged.
    void setEditText(const QString& text);
    // Takes text the user typed into a control: as setEditText, and an amount may
    // have no more decimals than the currency.
    void setTypedText(const QString& text);
    // Throws what setTypedText would throw for this text, changing nothing.
    void checkTypedText(const QString& text) const;

private:
    QVariant numericValue(FieldType as) const;

    Table& table_;
    int index_;
    FieldDef def_;
    QString label_;
};

// Conversions between canonical values and text, shared by fields, filters and grids.
namespace convert {
QString displayText(FieldType type, const QVariant& canonical);
QString editText(FieldType type, const QVariant& canonical);
enum class Fit {
    Fits,
    NotValid,   // not a value of the kind at all
    OutOfRange, // a value of the kind, beyond what the field holds
};
// Parses typed text into a canonical value; an empty text gives no value.
Fit parse(FieldType type, const QString& text, QVariant& out);
// Canonical value from an API value (int, double, QDate, QString ...).
Fit fromApi(FieldType type, const QVariant& value, QVariant& out);
QVariant toApi(FieldType type, const QVariant& canonical);
// Whether a canonical amount has more decimals than the locale's currency.
bool hasExcessDecimals(FieldType type, const QVariant& canonical);
// The locale's short date form with a four-digit year.
QString shortDateFormat();
QDate parseDate(const QString& text);
} // namespace convert

} // namespace db
