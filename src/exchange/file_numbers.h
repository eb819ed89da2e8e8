#pragma once

#include "db/field_def.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <utility>

// Numbers as a file writes them, read without the user's locale: a file made in
// Denmark and read in England holds "12,5" for twelve and a half. The field
// separator tells the file's decimal separator (";" goes with a decimal comma, ","
// with a decimal point), and so does the number itself where it holds both marks or
// a mark that cannot group thousands. A number that reads two ways is refused, never
// guessed: a value is never multiplied or divided by a thousand on its way in.
namespace exchange {

// The decimal separator of a file separated by `separator`; a null QChar where the
// separator does not tell (a tab).
QChar decimalSeparatorOf(QChar separator);

struct FileNumber {
    enum Kind {
        Number,     // the digits below hold it
        NotANumber, // not a number in any form
        Ambiguous,  // one mark that reads as a decimal and as a thousands separator
    };
    Kind kind = NotANumber;
    bool negative = false;
    QString whole;    // the digits before the decimal separator, without groups
    QString fraction; // the digits after it
};

// Reads a number: a sign ("-", "−" or "+"), digits with at most one decimal
// separator ("," or "."), thousands grouped by the other of the two, by blanks or
// by apostrophes. With `money` also as a locale shows money: a currency symbol or
// code of any locale before or after it, a negative amount in parentheses.
// `decimal` is the file's decimal separator, or null when not known.
FileNumber readFileNumber(QStringView text, QChar decimal, bool money);

// The canonical value of a number for a field of `type` (Integer, Float or
// Currency), as the engine keeps it; false when the field cannot hold it.
bool canonicalOf(const FileNumber& number, db::FieldType type, QVariant& out);

// The two values an ambiguous number may stand for, in the user's form for editing:
// its mark as a decimal separator (as `whole` and `fraction` hold it), and as a
// thousands separator.
std::pair<QString, QString> readingsOf(const FileNumber& ambiguous);

} // namespace exchange
