#pragma once

#include <QString>

namespace os {

// The folder of the running program file, ending with exactly one path separator.
// Help pages, pictures and language files are found relative to it.
QString programFolder();

} // namespace os
