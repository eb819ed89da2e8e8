/*
 * Guards line edits bound to database fields in two layers. The validators silently block
 * characters or lengths that cannot fit, while the refuse functions run before the edit acts,
 * build the text it would hold and let the field itself judge it, showing the field's message on
 * refusal. The fit functions choose the validator from the field's type and can be called again
 * whenever the field changes; each removes only its own kind when the field does not need it.
 */
#include "number_input.h"

#include "db/field.h"
#include "db/locale_forms.h"
#include "dialogs.h"
#include "handlers.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>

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
    // The default locale is read once, here; a later change of it does not reach an existing
    // validator.
    const QLocale locale;
    // Spaces: the group separator of many locales is a (no-break) space.
    allowed_ = QStringLiteral("+- \u00A0\u202F") + locale.negativeSign() + locale.positiveSign() +
               locale.groupSeparator();
    // A whole number can still take a point or comma that is the locale's group separator: with
    // "." for groups and "," for decimals, "1.000" passes and "1,5" does not.
    if (type != db::FieldType::Integer)
        allowed_ += QStringLiteral(".,") + locale.decimalPoint();
    if (type == db::FieldType::Currency)
        allowed_ += QStringLiteral("()") + locale.currencySymbol() +
                    locale.currencySymbol(QLocale::CurrencyIsoCode);
}

// Unfinished input such as a lone "-" is Acceptable too, since only the characters and an amount's
// decimals are looked at.
QValidator::State NumberCharacters::validate(QString& input, int&) const {
    for (const QChar c : input) {
        if (!(c >= u'0' && c <= u'9') && !allowed_.contains(c))
            return Invalid;
    }
    if (type_ == db::FieldType::Currency &&
        db::forms::typedDecimals(input) > db::forms::currencyDecimals())
        return Invalid;
    return Acceptable;
}

void fitNumberInput(QLineEdit& edit, const db::Field* field) {
    const auto* present = qobject_cast<const NumberCharacters*>(edit.validator());
    if (!field || !isNumberType(field->dataType())) {
        if (present) {
            edit.setValidator(nullptr);
            delete present;
        }
        return;
    }
    if (present && present->type() == field->dataType())
        return;
    // The edit does not own its validator through setValidator, so the new one is made its child
    // and the old one is deleted only after it has been replaced.
    edit.setValidator(new NumberCharacters(field->dataType(), &edit));
    delete present;
}

namespace {

// The edit's text with `inserted` in place of its selection or at its cursor.
QString textWith(const QLineEdit& edit, const QString& inserted) {
    // Works on a copy: with "2,5" selected in "12,5", inserting "3" gives "13" and the edit is
    // untouched.
    QString text = edit.text();
    if (edit.hasSelectedText())
        return text.replace(edit.selectionStart(), edit.selectedText().size(), inserted);
    return text.insert(edit.cursorPosition(), inserted);
}

// Shows the field's refusal of the text; false when the field takes it.
bool refused(const db::Field& field, const QString& text) {
    try {
        field.checkTypedText(text);
        return false;
    } catch (const std::exception& refusal) {
        Dialogs::error(errorMessage(refusal));
    }
    return true;
}

// A point or comma counts as a decimal separator even when it is not the locale's, unless the
// locale groups digits with it.
bool isDecimalSeparator(QChar c) {
    const QLocale locale;
    if (locale.decimalPoint() == QString(c))
        return true;
    return (c == u',' || c == u'.') && locale.groupSeparator() != QString(c);
}

} // namespace

bool refuseNumberKey(QLineEdit& edit, const db::Field* field, const QKeyEvent* event) {
    if (!field || edit.isReadOnly() || !isNumberType(field->dataType()))
        return false;
    // Must come before the modifier test below, which would let Ctrl+V through unchecked.
    if (event->matches(QKeySequence::Paste))
        return refuseNumberPaste(edit, field);
    const QString typed = event->text();
    if (typed.size() != 1 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QString text = textWith(edit, typed);
    // False hands the key back to the edit, where the validator may still drop it without a
    // message. The field is asked only in the cases worth explaining, so a stray letter opens no
    // box.
    switch (field->dataType()) {
    case db::FieldType::Integer:
        return isDecimalSeparator(typed[0]) && refused(*field, text);
    case db::FieldType::Currency:
        return db::forms::typedDecimals(text) > db::forms::currencyDecimals() &&
               refused(*field, text);
    default:
        return false;
    }
}

bool refuseNumberPaste(QLineEdit& edit, const db::Field* field) {
    if (!field || edit.isReadOnly() || !isNumberType(field->dataType()))
        return false;
    const QString pasted = QGuiApplication::clipboard()->text();
    return !pasted.isEmpty() && refused(*field, textWith(edit, pasted));
}

void showEditMenu(QLineEdit& edit, const db::Field* field, const QPoint& globalPos) {
    QMenu* menu = edit.createStandardContextMenu();
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        // Qt's own connection would paste without asking, so it is cut before the checked one is
        // made.
        QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
        QObject::connect(paste, &QAction::triggered, &edit, [&edit, field] {
            if (!refuseNumberPaste(edit, field))
                edit.paste();
        });
    }
    // popup returns at once, so the menu deletes itself on closing; the field must live as long as
    // the menu is open.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

TextWidth::TextWidth(int width, QObject* parent)
    : QValidator(parent)
    , width_(width) {}

// Counts a surrogate pair once by leaving out its low half: "a" and an emoji are three units but
// two characters.
QValidator::State TextWidth::validate(QString& input, int&) const {
    qsizetype characters = input.size();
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
    // A character takes at most two units, so a width of 10 allows 20 units and leaves the exact
    // count to the validator; 32767 is QLineEdit's default limit.
    const int length = width > 0 ? 2 * width : 32767;
    if (length != edit.maxLength())
        edit.setMaxLength(length);
    if (present && present->width() == width)
        return;
    if (width > 0)
        edit.setValidator(new TextWidth(width, &edit));
    else if (present)
        edit.setValidator(nullptr);
    // Null when the edit had no TextWidth, and deleting null does nothing.
    delete present;
}

} // namespace kit
