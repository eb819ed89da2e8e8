#include "start_program.h"

#include <QProcess>
#include <QStandardPaths>

namespace os {

QString startFirstProgram(const QStringList& programNames) {
    for (const QString& name : programNames) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty() && QProcess::startDetached(program, {}))
            return program;
    }
    return {};
}

} // namespace os
