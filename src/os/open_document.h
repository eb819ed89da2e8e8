#pragma once

#include <QString>

namespace os {

// Opens a page, a file or a web address with the desktop's program for it (the
// browser for a page or an address), never through a shell. A text with a scheme
// ("https://...", "mailto:...") is taken as an address, anything else as the
// path of a file. Returns whether the desktop accepted it; a missing page or
// browser is the desktop's to report.
bool openDocument(const QString& pathOrAddress);

// The file that a path or a file: address names, when it lies inside `folder` (also
// once links are followed); a relative path is taken from `base`. Empty for
// anything else: another folder, another kind of address, a folder itself.
QString fileInsideFolder(const QString& pathOrAddress, const QString& folder, const QString& base);

} // namespace os
