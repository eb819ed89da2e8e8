#pragma once

#include <QString>

namespace os {

// Opens a page, a file or a web address with the desktop's program for it (the
// browser for a page or an address), never through a shell. A text with a scheme
// ("https://...", "mailto:...") is taken as an address, anything else as the
// path of a file. Returns whether the desktop accepted it; a missing page or
// browser is the desktop's to report.
bool openDocument(const QString& pathOrAddress);

} // namespace os
