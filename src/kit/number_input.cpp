/*
 * Limits what a line edit accepts to suit a database field, with one validator for number
 * characters and one for text width. The two fit functions can be called again whenever the field
 * changes: each recognises its own kind of validator by qobject_cast, keeps it if it still matches
 * and replaces it otherwise.
 */
#include "number_input.h"

#include "db/field.h"

#include <QLineEdit>
#include <QLocale>

namespace kit {

namespace {

bool isNumberType(db::FieldType type) {
    return type == db::FieldType::Integer || type == db::FieldType::Float ||
           type == db::FieldType::Currency;
}

} // namespace

NumberCharacters::NumberCharacters(db::FieldType type, QObject* parent)
    : QValidator(parent)
    , type_(type) {
    // The default locale is read once, here; a later change of it does not reach allowed_.
    const QLocale locale;
    // Spaces: the group separator of many locales is a (no-break) space.
    allowed_ = QStringLiteral("+- \u00A0\u202F") + locale.negativeSign() + locale.positiveSign() +
               locale.groupSeparator();
    if (type != db::FieldType::Integer)
        allowed_ += QStringLiteral(".,") + locale.decimalPoint();
    if (type == db::FieldType::Currency)
        allowed_ += QStringLiteral("()") + locale.currencySymbol() +
                    locale.currencySymbol(QLocale::CurrencyIsoCode);
}

// Judges characters one by one, not their order, so an empty text or "--" is Acceptable. With no
// Intermediate result, a half-typed number does not hold back the edit's editingFinished.
QValidator::State NumberCharacters::validate(QString& input, int&) const {
    for (const QChar c : input) {
        if (!(c >= u'0' && c <= u'9') && !allowed_.contains(c))
            return Invalid;
    }
    return Acceptable;
}

void fitNumberInput(QLineEdit& edit, const db::Field* field) {
    const auto* present = qobject_cast<const NumberCharacters*>(edit.validator());
    if (!field || !isNumberType(field->dataType())) {
        if (present) {
            // Only a NumberCharacters is taken away; a validator of another kind stays on the
            // edit.
            edit.setValidator(nullptr);
            delete present;
        }
        return;
    }
    if (present && present->type() == field->dataType())
        return;
    edit.setValidator(new NumberCharacters(field->dataType(), &edit));
    delete present;
}

TextWidth::TextWidth(int width, QObject* parent)
    : QValidator(parent)
    , width_(width) {}

QValidator::State TextWidth::validate(QString& input, int&) const {
    qsizetype characters = input.size();
    // A surrogate pair has one low half, so a letter followed by an emoji has size 3 and counts as
    // 2.
    for (const QChar c : input)
        if (c.isLowSurrogate())
            --characters;
    return characters <= width_ ? Acceptable : Invalid;
}

void fitTextWidth(QLineEdit& edit, const db::Field* field) {
    const int width = field && field->dataType() == db::FieldType::String && field->size() > 0
                          ? field->size()
                          : 0;
    const auto* present = qobject_cast<const TextWidth*>(edit.validator());
    // maxLength counts UTF-16 units, so it leaves room for a pair per character: width 10 gives
    // 20, and TextWidth refuses an eleventh plain letter. 32767 is QLineEdit's own default.
    const int length = width > 0 ? 2 * width : 32767;
    if (length != edit.maxLength())
        edit.setMaxLength(length);
    if (present && present->width() == width)
        return;
    if (width > 0)
        edit.setValidator(new TextWidth(width, &edit));
    else if (present)
        edit.setValidator(nullptr);
    delete present;
}

} // namespace kit
