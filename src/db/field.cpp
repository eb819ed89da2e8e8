#include "field.h"

#include "locale_forms.h"
#include "record.h"
#include "table.h"

#include <cmath>
#include <limits>

namespace db {
namespace convert {
namespace {

bool moneyFromDouble(double v, QVariant& out) {
    const double scaled = std::round(v * double(kMoneyScale));
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9.0e15)
        return false;
    out = qint64(scaled);
    return true;
}

double moneyToDouble(const QVariant& canonical) {
    return double(canonical.toLongLong()) / double(kMoneyScale);
}

} // namespace

QString shortDateFormat() {
    return forms::dateEditFormat();
}

QDate parseDate(const QString& text) {
    const forms::DateReading reading = forms::readDate(text);
    return reading.kind == forms::DateReading::Complete ? reading.date : QDate();
}

QString displayText(FieldType type, const QVariant& canonical) {
    if (!canonical.isValid())
        return {};
    if (type == FieldType::Currency)
        return forms::formatMoneyDisplay(canonical.toLongLong());
    return editText(type, canonical);
}

QString editText(FieldType type, const QVariant& canonical) {
    if (!canonical.isValid())
        return {};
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

bool parse(FieldType type, const QString& text, QVariant& out) {
    out = QVariant();
    if (text.trimmed().isEmpty() && type != FieldType::String && type != FieldType::Memo)
        return true;
    switch (type) {
    case FieldType::Integer: {
        qint64 v = 0;
        if (!forms::parseWhole(text, v) || v < std::numeric_limits<qint32>::min() ||
            v > std::numeric_limits<qint32>::max())
            return false;
        out = int(v);
        return true;
    }
    case FieldType::Float: {
        double v = 0;
        if (!forms::parseNumber(text, v))
            return false;
        out = v;
        return true;
    }
    case FieldType::Currency: {
        qint64 units = 0;
        if (!forms::parseMoney(text, units) || std::llabs(units) > qint64(9.0e15))
            return false;
        out = units;
        return true;
    }
    case FieldType::Date: {
        const forms::DateReading reading = forms::readDate(text);
        if (reading.kind == forms::DateReading::Complete)
            out = reading.date;
        return reading.kind == forms::DateReading::Complete ||
               reading.kind == forms::DateReading::Empty;
    }
    case FieldType::String:
    case FieldType::Memo:
        if (!text.isEmpty())
            out = text;
        return true;
    }
    return false;
}

bool fromApi(FieldType type, const QVariant& value, QVariant& out) {
    out = QVariant();
    if (!value.isValid() || value.isNull())
        return true;
    if (value.typeId() == QMetaType::QString)
        return parse(type, value.toString(), out);
    bool ok = true;
    switch (type) {
    case FieldType::Integer: {
        const qlonglong v = value.toLongLong(&ok);
        if (!ok || v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
            return false;
        out = int(v);
        return true;
    }
    case FieldType::Float: {
        const double v = value.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return false;
        out = v;
        return true;
    }
    case FieldType::Currency: {
        const double v = value.toDouble(&ok);
        return ok && moneyFromDouble(v, out);
    }
    case FieldType::Date:
        if (!value.canConvert<QDate>() || !value.toDate().isValid())
            return false;
        out = value.toDate();
        return true;
    case FieldType::String:
    case FieldType::Memo: {
        const QString text = value.toString();
        if (!text.isEmpty())
            out = text;
        return true;
    }
    }
    return false;
}

QVariant toApi(FieldType type, const QVariant& canonical) {
    if (!canonical.isValid())
        return {};
    if (type == FieldType::Currency)
        return moneyToDouble(canonical);
    return canonical;
}

} // namespace convert

// The error for a value that does not fit a field of `type`.
EngineError notValid(const Field& field, FieldType type, const QString& value) {
    return EngineError(ErrorKind::ValueNotValid, {.table = field.table().tableName(),
                                                  .field = field.fieldName(),
                                                  .value = value,
                                                  .fieldType = type});
}

Field::Field(Table& table, int index, const FieldDef& def)
    : table_(table)
    , index_(index)
    , def_(def) {}

QString Field::displayLabel() const {
    return label_.isEmpty() ? def_.name : label_;
}

bool Field::isNull() const {
    return !table_.canonicalValue(index_).isValid();
}

std::optional<QByteArrayView> Field::storedUtf8() const {
    if (!isTextType(def_.type) || def_.calculated)
        return std::nullopt;
    const QByteArray* data = table_.currentRowData();
    if (!data)
        return std::nullopt;
    return record::raw(*data, table_.storedIndex_[index_]);
}

QVariant Field::value() const {
    return convert::toApi(def_.type, table_.canonicalValue(index_));
}

void Field::setValue(const QVariant& value) {
    QVariant canonical;
    if (!convert::fromApi(def_.type, value, canonical))
        throw notValid(*this, def_.type, value.toString());
    table_.setCanonicalValue(index_, canonical);
}

void Field::clear() {
    table_.setCanonicalValue(index_, QVariant());
}

int Field::asInteger() const {
    const QVariant v = table_.canonicalValue(index_);
    if (!v.isValid())
        return 0;
    switch (def_.type) {
    case FieldType::Integer:
        return v.toInt();
    case FieldType::Float:
        return int(std::lround(v.toDouble()));
    case FieldType::Currency:
        return int(std::lround(double(v.toLongLong()) / double(kMoneyScale)));
    case FieldType::Date:
        return 0;
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    QVariant parsed;
    if (!convert::parse(FieldType::Integer, v.toString(), parsed))
        throw notValid(*this, FieldType::Integer, v.toString());
    return parsed.toInt();
}

double Field::asFloat() const {
    const QVariant v = table_.canonicalValue(index_);
    if (!v.isValid())
        return 0.0;
    switch (def_.type) {
    case FieldType::Integer:
    case FieldType::Float:
        return v.toDouble();
    case FieldType::Currency:
        return double(v.toLongLong()) / double(kMoneyScale);
    case FieldType::Date:
        return 0.0;
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    QVariant parsed;
    if (!convert::parse(FieldType::Float, v.toString(), parsed))
        throw notValid(*this, FieldType::Float, v.toString());
    return parsed.toDouble();
}

QString Field::asString() const {
    return editText();
}

QDate Field::asDate() const {
    const QVariant v = table_.canonicalValue(index_);
    if (def_.type == FieldType::Date)
        return v.toDate();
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
    if (!convert::parse(def_.type, text, canonical))
        throw notValid(*this, def_.type, text.trimmed());
    table_.setCanonicalValue(index_, canonical);
}

} // namespace db
