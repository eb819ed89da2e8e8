#pragma once

#include <QString>

namespace os {
struct OsVersionInformation;
}

// The text of the setup program's version strip: the product part, then
// " (version ", the version part and ")". By platform identifier: 0 gives
// "Windows 3.1" with an empty version part; 1 and 2 give the product name and the
// version the system reports (empty where it reports none), or the product name
// alone where it already holds that version as a number of its own ("Debian
// GNU/Linux 12 (bookworm)" with version 12); any other gives two empty parts.
QString windowsVersionText(const os::OsVersionInformation& system);
