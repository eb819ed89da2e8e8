#pragma once

#include <QString>

// Makes the disk refuse every write to one table file (and its journals) from now
// on, as a full disk does, or take writes again. It works below SQLite, in the
// file layer every connection of the test program uses, so nothing in the file
// itself changes.
namespace testing_support {

void setWritesRefused(const QString& tableFile, bool refused);

} // namespace testing_support
