#pragma once

#include <QByteArray>
#include <QString>

namespace localize {

// Windows-1252, the single-byte code page of the language files. Every byte maps
// to one character and back: the five bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number.

QChar win1252ToChar(unsigned char byte);

// The byte for a character, or -1 when Windows-1252 cannot hold it.
int charToWin1252(QChar ch);

QString decodeWin1252(QByteArrayView bytes);

// Encodes text that Windows-1252 can hold completely; false (and out untouched)
// when some character has no byte.
bool encodeWin1252(QStringView text, QByteArray& out);

} // namespace localize
