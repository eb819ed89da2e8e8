#pragma once

#include <QString>

namespace overview {

// The filter expression that lets through the rows whose text field `fieldName`
// (not a memo)
// holds `key` as the overview's search finds it: letter case ignored as the search
// ignores it, no wildcards, the first 255 characters of the value and of the key.
// An empty key lets no row through. The key is a quoted literal with its quotes
// doubled, so no text a user types can change what the expression means.
QString nameFilter(const QString& fieldName, const QString& key);

} // namespace overview
