/*
 * Launches detached programs, by name or by file.
 */
#include "start_program.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace os {

QString startFirstProgram(const QStringList& programNames) {
    for (const QString& name : programNames) {
        const QString program = QStandardPaths::findExecutable(name);
        // A program that is found but fails to start does not end the search; the next name is
        // tried.
        if (!program.isEmpty() && QProcess::startDetached(program, {}))
            return program;
    }
    return {};
}

bool startProgram(const QString& programPath) {
    return QProcess::startDetached(programPath, {}, QFileInfo(programPath).absolutePath());
}

} // namespace os
