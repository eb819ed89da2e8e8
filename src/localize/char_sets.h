#pragma once

#include <QString>

namespace localize {

// The character-set numbers a language names in "FontCharSet" (the Windows GDI
// numbers) and their names in the file.
constexpr quint8 kDefaultCharSet = 1;

// The number of a name, letter case ignored; DEFAULT_CHARSET for an unknown name.
quint8 charSetFromName(QStringView name);

// The name of a number; "DEFAULT_CHARSET" for a number without a name.
QString charSetName(quint8 charSet);

} // namespace localize
