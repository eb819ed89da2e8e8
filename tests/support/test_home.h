#pragma once

#include <QString>

namespace testing_support {

// The fresh temporary home that the test program runs in (HOME, XDG_CONFIG_HOME
// and XDG_DATA_HOME all point inside it).
QString homeDir();

// A new empty folder inside the temporary home.
QString makeFolder(const QString& name);

// The source tree, for fixtures kept beside the tests.
QString sourceDir();

} // namespace testing_support
