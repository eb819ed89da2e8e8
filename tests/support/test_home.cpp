/*
 * Locates the folders that tests work in; makeFolder deletes what an earlier call left under the
 * same name.
 */
#include "test_home.h"

#include <QDir>

namespace testing_support {

QString homeDir() { return QDir::homePath(); }

QString makeFolder(const QString& name) {
    QString path = QDir(homeDir()).filePath(name);
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

QString sourceDir() { return qEnvironmentVariable("VERDALO_SOURCE_DIR"); }

} // namespace testing_support
