#pragma once

#include <QString>
#include <QStringView>

namespace overview {

// Upper case as the search compares texts: every character that has a single
// upper-case form gets it (æ/Æ, ø/Ø, å/Å, ä/Ä, ö/Ö, ü/Ü and so on), every other
// character stays. The length of a text never changes.
char16_t upperChar(char16_t c);

// upperChar of every UTF-16 unit, for loops over many characters.
const char16_t* upperCaseTable();

// Writes the upper case of text to out, which holds at least text.size() characters.
void upperInto(QStringView text, char16_t* out);

QString upperText(QStringView text);

// Only the letters a to z upper-cased.
QString upperAscii(QStringView text);

} // namespace overview
