#pragma once

#include "progress.h"

#include <QDateTime>
#include <QString>

namespace backup {

// Writes one dated archive of the data folder into `backupFolder` (made when
// missing): a consistent copy of every table file as posted so far, and the
// pictures in "Billeder/". The program may keep its tables open meanwhile. Returns
// the archive's path; Failure says why when it cannot be made, and then no
// archive is left behind. The copying of the tables and the writing of the archive
// are reported to `progress`; when the user stops there (Cancelled), nothing is left
// behind either.
QString makeBackup(const QString& dataFolder, const QString& backupFolder,
                   const QDateTime& made = QDateTime::currentDateTime(),
                   Progress& progress = noProgress());

// The same archive of the garden of a server alias: its tables as table files made
// from the rows the engine reads, its pictures in "Billeder/".
QString makeServerBackup(const QString& alias, const QString& backupFolder,
                         const QDateTime& made = QDateTime::currentDateTime(),
                         Progress& progress = noProgress());

} // namespace backup
