#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The backup archives of a folder: dated names, which of them are ours, and keeping
// the newest.
namespace backup {

// "Verdalo-2026-12-15-143005.zip" for a backup made at that local time.
QString archiveName(const QDateTime& made, int sequence = 1);

// The time in an archive's name, or an invalid time when the name is not one of
// ours.
QDateTime timeOfArchiveName(const QString& fileName);

// Whether the file is an archive this program wrote: our name, a plain file, and
// our list of contents as its first entry.
bool isOurArchive(const QString& path);

// Our archives in the folder (by name and kind), newest first.
QStringList ourArchives(const QString& folder);

// When the newest of our archives in the folder was made, or an invalid time.
QDateTime newestBackupTime(const QString& folder);

// Removes all but the newest `keep` of our archives; nothing else is ever removed.
// Returns the files removed.
QStringList keepNewest(const QString& folder, int keep);

} // namespace backup
