#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace db::postgres {

// The files of a garden on a server that are no table's rows (the pictures of plants
// and projects, "Plante12.jpg"), kept in the garden's database by name and read when
// a window shows them.

// The file's bytes, or nothing when the garden holds no file of that name. Throws
// EngineError when the server cannot be asked.
std::optional<QByteArray> readServerFile(const QString& alias, const QString& name);

// Puts the bytes in place of the file of that name, in one transaction. Throws
// EngineError (ReadOnly for a role that may only read) when it is not kept.
void writeServerFile(const QString& alias, const QString& name, const QByteArray& bytes);

} // namespace db::postgres
