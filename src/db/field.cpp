/*
 * Converts between the canonical values a table holds, text and API values, and lets a field read
 * and write its table's current record through these conversions. A canonical value is an invalid
 * QVariant for no value, otherwise an int, a double, a whole number of ten-thousandths for money,
 * a QDate or a QString; stored content the field cannot read is wrapped as an UnreadableValue.
 * Reads fetch it with canonicalValue() and convert it. Writes convert first and call
 * setCanonicalValue() last, so a refused value throws before the table is touched. The conversions
 * report a Fit, which the Field methods turn into an EngineError.
 */
#include "field.h"

#include "locale_forms.h"
#include "record.h"
#include "table.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace db {
namespace convert {
namespace {

// Leaves the exact form: 12345 units become 1.2345, as near as a double can hold it.
double moneyToDouble(const QVariant& canonical) {
    return double(canonical.toLongLong()) / double(kMoneyScale);
}

} // namespace

QString shortDateFormat() {
    return forms::dateEditFormat();
}

// An empty, half-typed or wrong text gives the same invalid date; use forms::readDate() where the
// difference matters, as parse() does.
QDate parseDate(const QString& text) {
    const forms::DateReading reading = forms::readDate(text);
    return reading.kind == forms::DateReading::Complete ? reading.date : QDate();
}

// Differs from editText() only for money. The unreadable check has to precede the money branch,
// which takes the variant to be a number.
QString displayText(FieldType type, const QVariant& canonical) {
    if (!canonical.isValid())
        return {};
    if (isUnreadable(canonical))
        return unreadableText(canonical);
    if (type == FieldType::Currency)
        return forms::formatMoneyDisplay(canonical.toLongLong());
    return editText(type, canonical);
}

QString editText(FieldType type, const QVariant& canonical) {
    if (!canonical.isValid())
        return {};
    if (isUnreadable(canonical))
        return unreadableText(canonical);
    switch (type) {
    case FieldType::Integer:
        return QString::number(canonical.toInt());
    case FieldType::Float:
        return forms::formatNumber(canonical.toDouble());
    case FieldType::Currency:
        return forms::formatMoneyEdit(canonical.toLongLong());
    case FieldType::Date:
        return forms::formatDate(canonical.toDate());
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    return canonical.toString();
}

// `out` is reset first, so after a refusal it holds no value rather than an old one. Blank text
// means no value for numbers, money and dates, but in a text field spaces are content and are
// kept.
Fit parse(FieldType type, const QString& text, QVariant& out) {
    out = QVariant();
    if (text.trimmed().isEmpty() && type != FieldType::String && type != FieldType::Memo)
        return Fit::Fits;
    switch (type) {
    case FieldType::Integer: {
        qint64 v = 0;
        if (!forms::parseWhole(text, v))
            return Fit::NotValid;
        // Reading into 64 bits first lets 2147483648 be reported as out of range instead of as not
        // a number.
        if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
            return Fit::OutOfRange;
        out = int(v);
        return Fit::Fits;
    }
    case FieldType::Float: {
        double v = 0;
        if (!forms::parseNumber(text, v))
            return Fit::NotValid;
        out = v;
        return Fit::Fits;
    }
    case FieldType::Currency: {
        qint64 units = 0;
        // parseMoney() can also fail for an amount too large for its units. A second reading as a
        // plain amount tells that case from text that is no amount.
        if (!forms::parseMoney(text, units)) {
            double amount = 0;
            return forms::parseAmount(text, amount) ? Fit::OutOfRange : Fit::NotValid;
        }
        // Both bounds are exclusive, so the largest amount taken is 99,999,999,999.9999, the one
        // refusal() names as the limit.
        if (units <= -kMoneyInputLimit || units >= kMoneyInputLimit)
            return Fit::OutOfRange;
        out = units;
        return Fit::Fits;
    }
    case FieldType::Date: {
        const forms::DateReading reading = forms::readDate(text);
        if (reading.kind == forms::DateReading::Complete)
            out = reading.date;
        // An empty reading fits and leaves `out` without a value; a date begun but not completed
        // is refused.
        return reading.kind == forms::DateReading::Complete ||
                       reading.kind == forms::DateReading::Empty
                   ? Fit::Fits
                   : Fit::NotValid;
    }
    case FieldType::String:
    case FieldType::Memo:
        // Empty text is held as no value, so a text field has one form of emptiness.
        if (!text.isEmpty())
            out = text;
        return Fit::Fits;
    }
    return Fit::NotValid;
}

// Strings are read by the rules for typed text; other types go through QVariant's own conversions.
Fit fromApi(FieldType type, const QVariant& value, QVariant& out) {
    out = QVariant();
    if (!value.isValid() || value.isNull())
        return Fit::Fits;
    if (value.typeId() == QMetaType::QString)
        return parse(type, value.toString(), out);
    bool ok = true;
    switch (type) {
    case FieldType::Integer: {
        // Going through double accepts 12.0 and refuses 12.5 as not valid. The range must be
        // checked before the cast, because converting a double beyond int's range is undefined.
        const double v = value.toDouble(&ok);
        if (!ok || !std::isfinite(v) || v != std::trunc(v))
            return Fit::NotValid;
        if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
            return Fit::OutOfRange;
        out = int(v);
        return Fit::Fits;
    }
    case FieldType::Float: {
        const double v = value.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return Fit::NotValid;
        out = v;
        return Fit::Fits;
    }
    case FieldType::Currency: {
        const double v = value.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return Fit::NotValid;
        // Rounds to the nearest ten-thousandth: 1.23456 gives 12345.6 and is held as 12346. A huge
        // finite value may become infinite in the product; the negated comparison below refuses
        // that too.
        const double units = std::round(v * double(kMoneyScale));
        if (!(std::fabs(units) < double(kMoneyInputLimit)))
            return Fit::OutOfRange;
        out = qint64(units);
        return Fit::Fits;
    }
    case FieldType::Date:
        if (!value.canConvert<QDate>() || !value.toDate().isValid())
            return Fit::NotValid;
        out = value.toDate();
        return Fit::Fits;
    case FieldType::String:
    case FieldType::Memo: {
        const QString text = value.toString();
        if (!text.isEmpty())
            out = text;
        return Fit::Fits;
    }
    }
    return Fit::NotValid;
}

// The result's type follows the value, not only the field: a number field with an unreadable value
// gives a QString.
QVariant toApi(FieldType type, const QVariant& canonical) {
    if (!canonical.isValid())
        return {};
    if (isUnreadable(canonical))
        return unreadableText(canonical);
    if (type == FieldType::Currency)
        return moneyToDouble(canonical);
    return canonical;
}

// An amount of 1.2345 is in excess for a currency with two decimals. No value and unreadable
// values are ruled out before the number is read.
bool hasExcessDecimals(FieldType type, const QVariant& canonical) {
    return type == FieldType::Currency && canonical.isValid() && !isUnreadable(canonical) &&
           forms::decimalsOf(canonical.toLongLong()) > forms::currencyDecimals();
}

} // namespace convert

namespace {

ErrorValues valuesOf(const Field& field, const QString& value) {
    return {.table = field.table().tableName(),
            .field = field.fieldName(),
            .value = value,
            .fieldType = field.dataType()};
}

// The error for a value that does not fit the field, naming the range it left.
EngineError refusal(const Field& field, convert::Fit fit, const QString& value) {
    // parse() and fromApi() return OutOfRange only for Integer and Currency, so whatever is not
    // money below gets the 32-bit range.
    ErrorValues v = valuesOf(field, value);
    if (fit == convert::Fit::NotValid)
        return EngineError(ErrorKind::ValueNotValid, v);
    const QLocale locale;
    if (field.dataType() == FieldType::Currency) {
        // The money range is symmetrical, so one text fills both places of the pattern.
        const QString largest = forms::formatMoneyEdit(kMoneyInputLimit - 1);
        v.limit = QStringLiteral("-%1 … %1").arg(largest);
    } else {
        v.limit =
            QStringLiteral("%1 … %2").arg(locale.toString(std::numeric_limits<qint32>::min()),
                                          locale.toString(std::numeric_limits<qint32>::max()));
    }
    return EngineError(ErrorKind::ValueOutOfRange, v);
}

} // namespace

// The definition is copied but the table is held by reference, so the table must outlive its
// fields.
Field::Field(Table& table, int index, const FieldDef& def)
    : table_(table)
    , index_(index)
    , def_(def) {}

QString Field::displayLabel() const {
    return label_.isEmpty() ? def_.name : label_;
}

// An unreadable value is still a value, so such a field is not null.
bool Field::isNull() const {
    return !table_.canonicalValue(index_).isValid();
}

std::optional<QByteArrayView> Field::storedUtf8() const {
    if (!isTextType(def_.type) || def_.calculated)
        return std::nullopt;
    const Row* row = table_.currentRow();
    if (!row)
        return std::nullopt;
    // A field's index among all fields can differ from its place in the stored row, hence the
    // translation. Calculated fields are turned away above because they have no stored bytes.
    return record::raw(row->data(), table_.storedIndex_[index_]);
}

bool Field::hasUnreadableValue() const {
    return isUnreadable(table_.canonicalValue(index_));
}

bool Field::hasExcessDecimals() const {
    return convert::hasExcessDecimals(def_.type, table_.canonicalValue(index_));
}

QVariant Field::value() const {
    return convert::toApi(def_.type, table_.canonicalValue(index_));
}

void Field::setValue(const QVariant& value) {
    QVariant canonical;
    const convert::Fit fit = convert::fromApi(def_.type, value, canonical);
    if (fit != convert::Fit::Fits) {
        // A calculated value that cannot be held is shown as not valid; it never fails.
        if (!def_.calculated)
            throw refusal(*this, fit, value.toString());
        // The refused value is kept as text: a calculated Integer field given 2.5 shows "2.5" and
        // reports hasUnreadableValue().
        canonical = QVariant::fromValue(UnreadableValue{value.toString()});
    }
    table_.setCanonicalValue(index_, canonical);
}

void Field::clear() {
    table_.setCanonicalValue(index_, QVariant());
}

// The canonical value for a reading as a number; an unreadable stored value
// cannot be one.
QVariant Field::numericValue(FieldType as) const {
    const QVariant v = table_.canonicalValue(index_);
    if (isUnreadable(v)) {
        ErrorValues values = valuesOf(*this, unreadableText(v));
        values.fieldType = def_.type;
        throw EngineError(ErrorKind::StoredValueNotValid, values);
    }
    // Values of non-text fields come back in their own canonical form, money as units and dates as
    // QDate. asInteger() and asFloat() must therefore still convert by the field's type.
    if (!v.isValid() || !isTextType(def_.type))
        return v;
    QVariant parsed;
    // Text is parsed as the wanted kind: "12" gives 12, blank text gives no value and so reads as
    // 0, and "abc" throws.
    if (convert::parse(as, v.toString(), parsed) != convert::Fit::Fits) {
        ErrorValues values = valuesOf(*this, v.toString());
        // Names the kind that was asked for, not the text field's own.
        values.fieldType = as;
        throw EngineError(ErrorKind::ValueNotValid, values);
    }
    return parsed;
}

int Field::asInteger() const {
    const QVariant v = numericValue(FieldType::Integer);
    if (!v.isValid())
        return 0;
    // Fractions round to the nearest whole number, halves away from zero: 2.5 gives 3, and so do
    // 25000 money units. A date has no number and reads as 0.
    switch (def_.type) {
    case FieldType::Float:
        return int(std::lround(v.toDouble()));
    case FieldType::Currency:
        return int(std::lround(double(v.toLongLong()) / double(kMoneyScale)));
    case FieldType::Date:
        return 0;
    case FieldType::Integer:
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    return v.toInt();
}

double Field::asFloat() const {
    const QVariant v = numericValue(FieldType::Float);
    if (!v.isValid())
        return 0.0;
    switch (def_.type) {
    case FieldType::Currency:
        return double(v.toLongLong()) / double(kMoneyScale);
    case FieldType::Date:
        return 0.0;
    case FieldType::Integer:
    case FieldType::Float:
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    return v.toDouble();
}

QString Field::asString() const {
    return editText();
}

QDate Field::asDate() const {
    // An unreadable stored date is no date here; its text is what the field shows.
    const QVariant v = table_.canonicalValue(index_);
    if (isUnreadable(v))
        return {};
    if (def_.type == FieldType::Date)
        return v.toDate();
    // A text field's content is read like a typed date. Failure gives an invalid date, where the
    // numeric reads throw.
    return isTextType(def_.type) ? convert::parseDate(v.toString()) : QDate();
}

void Field::setAsInteger(int v) {
    setValue(v);
}
void Field::setAsFloat(double v) {
    setValue(v);
}
void Field::setAsString(const QString& text) {
    setEditText(text);
}
void Field::setAsDate(const QDate& v) {
    // An invalid date is passed on as no value and so clears the field.
    setValue(v.isValid() ? QVariant(v) : QVariant());
}

QString Field::displayText() const {
    return convert::displayText(def_.type, table_.canonicalValue(index_));
}

QString Field::editText() const {
    return convert::editText(def_.type, table_.canonicalValue(index_));
}

void Field::setEditText(const QString& text) {
    QVariant canonical;
    const convert::Fit fit = convert::parse(def_.type, text, canonical);
    if (fit != convert::Fit::Fits)
        throw refusal(*this, fit, text.trimmed());
    table_.setCanonicalValue(index_, canonical);
}

void Field::checkTypedText(const QString& text) const {
    QVariant canonical;
    const convert::Fit fit = convert::parse(def_.type, text, canonical);
    if (fit != convert::Fit::Fits)
        throw refusal(*this, fit, text.trimmed());
    // The amount is kept exactly as typed, never rounded to what the currency shows.
    const int decimals = forms::currencyDecimals();
    // Tested after the fit, so an amount that is out of range is reported as that. With a
    // two-decimal currency 1.234 passes parse(), which has no such limit, and is refused here.
    if (def_.type == FieldType::Currency && forms::typedDecimals(text) > decimals) {
        ErrorValues v = valuesOf(*this, text.trimmed());
        v.limit = QString::number(decimals);
        throw EngineError(ErrorKind::TooManyDecimals, v);
    }
}

// The check has to come first, as setEditText() alone would store the extra decimals.
void Field::setTypedText(const QString& text) {
    checkTypedText(text);
    setEditText(text);
}

} // namespace db
