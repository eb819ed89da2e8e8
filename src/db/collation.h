#pragma once

#include <QByteArrayView>
#include <QStringView>

namespace db {

// Text order as a Danish user expects it: letter case and accents are ignored
// first, æ (ä), ø (ö) and å follow z, ü sorts as y. Texts that differ only in case
// or accents are then ordered by their characters, so the order is total and
// two texts compare equal only when they are the same text.
int compareText(QStringView a, QStringView b);

// The same order on UTF-8 encoded texts, without decoding them into strings.
int compareUtf8(QByteArrayView a, QByteArrayView b);

} // namespace db
