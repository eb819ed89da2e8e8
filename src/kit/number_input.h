#pragma once

#include "db/field_def.h"

#include <QValidator>

class QLineEdit;

namespace db {
class Field;
}

namespace kit {

// Refuses, as they are typed or pasted, the characters that can never be part of
// a number of a field's kind in the user's locale: digits, signs, the locale's
// separators and the plain point and comma are taken, and for money also the
// currency symbol and parentheses. Whether the whole text is a number is for the
// field to say when it is written.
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
