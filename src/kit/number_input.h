#pragma once

#include "db/field_def.h"

#include <QValidator>

class QKeyEvent;
class QPoint;
class QLineEdit;

namespace db {
class Field;
}

namespace kit {

// Refuses, as they are typed or pasted, the characters that can never be part of
// a number of a field's kind in the user's locale: digits, signs, the locale's
// separators and the plain point and comma are taken (a whole number takes no
// decimal separator), and for money also the currency symbol and parentheses, and
// no more decimals than the currency has. Whether the whole text is a number is
// for the field to say when it is written.
class NumberCharacters : public QValidator {
    Q_OBJECT
public:
    NumberCharacters(db::FieldType type, QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;
    db::FieldType type() const { return type_; }

private:
    db::FieldType type_;
    QString allowed_;
};

// Sets or removes the validator an edit needs for a field of this type (none for
// text, dates and memos); does nothing when the right one is in place.
void fitNumberInput(QLineEdit& edit, const db::Field* field);

// For a key press in an edit of a number field: a decimal separator typed into a
// whole number, a decimal beyond the currency's typed into an amount, or a paste
// whose text the field would not take is refused with the field's message, so the
// user sees why nothing happened. True when refused (the edit stays as it was).
bool refuseNumberKey(QLineEdit& edit, const db::Field* field, const QKeyEvent* event);
// The same for pasting the clipboard (from the edit's menu).
bool refuseNumberPaste(QLineEdit& edit, const db::Field* field);
// Shows the edit's own menu, whose Paste goes through refuseNumberPaste.
void showEditMenu(QLineEdit& edit, const db::Field* field, const QPoint& globalPos);

// Refuses a text longer than a text field's width, counted in characters: a letter
// outside the basic plane (an emoji) is one character but two UTF-16 units, so the
// edit's own length limit alone would refuse it too early.
class TextWidth : public QValidator {
    Q_OBJECT
public:
    TextWidth(int width, QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;
    int width() const { return width_; }

private:
    int width_;
};

// Sets the length limit and validator an edit needs for a text field's width, or
// removes them for any other field.
void fitTextWidth(QLineEdit& edit, const db::Field* field);

} // namespace kit
