/*
 * Adds the slash that cleanPath strips, except at the root, which keeps its own.
 */
#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace os {

QString programFolder() {
    QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath());
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace os
