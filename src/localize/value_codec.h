#pragma once

#include <QString>
#include <QStringList>

namespace localize {

// The text without leading and trailing characters of code 0 to 32.
QStringView trimBlanks(QStringView text);

// A value as the language files store it: the text in double quotes with inner
// quotes doubled, and every character of code 0 to 31 outside the quotes as "#"
// and its decimal code, so "two\r\nlines" is stored as "two"#13#10"lines".
QString encodeValue(QStringView text);

// Reverses encodeValue for every text. A value without a leading quote is taken
// literally, except that a quote followed by "#" starts a code run there, so
// translators may write plain texts. A code n stands for the character of the
// byte n mod 256; a piece between "#" that is no number adds nothing.
QString decodeValue(QStringView stored);

// Comma lists, the form of list values (lines of a list, column titles): items
// separated by ",", an item quoted when it holds a blank, a quote or a comma.
QString toCommaText(const QStringList& items);
QStringList fromCommaText(QStringView text);

} // namespace localize
