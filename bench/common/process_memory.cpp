/*
 * Reads the process's memory figures from Linux's /proc and resets the peak between measurements.
 */
#include "process_memory.h"

#include <QByteArray>
#include <QFile>

namespace bench {

double statusMegabytes(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The figure is in kB: 204800 gives 200.
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').front().toDouble() / 1024;
    }
    return -1;
}

void resetPeakMemory() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 resets only the peak counter.
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace bench
