#pragma once

#include <QString>

namespace bench {

// Copies a language file with every window text changed the way a translation
// changes it: each text, and each item of a grid's column list, gets the marker in
// front ("EN Planteoversigt"). "General Settings" is copied as it stands.
void writeChangedCopy(const QString& from, const QString& to, const QString& marker);

} // namespace bench
