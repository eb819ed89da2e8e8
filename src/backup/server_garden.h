#pragma once

#include "progress.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The garden of a server alias as a backup holds it: its tables as table files, its
// pictures as files of "Billeder/".
namespace backup {

// Writes a table file into `folder` for each of the garden's tables, holding the rows
// as the engine reads them; the journal's tables only when the server has them.
// Returns the names of the files made. Throws EngineError when the server cannot be
// read.
QStringList copyServerTables(const QString& alias, const QString& folder,
                             Progress& progress = noProgress());

// The names of the garden's picture files fit for a backup ("Plante12.jpg").
QStringList serverPictureNames(const QString& alias);

// How many other sessions of this program are connected to the garden's database.
int otherServerSessions(const QString& alias);

// Replaces the rows of every table the folder holds a table file of (the nine, and
// the journal's when `withJournal`) and every picture file with those of `folder`
// (its pictures in "Billeder/"), in one transaction: either all is replaced or
// nothing. Refused (Failure) while another session of this program is connected.
void replaceServerGarden(const QString& alias, const QString& folder, bool withJournal,
                         Progress& progress = noProgress());

} // namespace backup
