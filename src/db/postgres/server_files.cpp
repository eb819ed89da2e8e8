/*
 * Reads and writes a garden's files by name over the connection its tables share, the bytes
 * travelling as hex digits in text form.
 */
#include "server_files.h"

#include "connection.h"
#include "statements.h"

namespace db::postgres {

std::optional<QByteArray> readServerFile(const QString& alias, const QString& name) {
    const Result found = Connection::forAlias(alias)->exec(sql::readFile(), {name.toUtf8()}, name);
    if (found.rows() == 0 || found.isNull(0, 0))
        return std::nullopt;
    // Undoes toHex(), two digits a byte: "ff00" gives two bytes.
    return QByteArray::fromHex(found.value(0, 0).toByteArray());
}

void writeServerFile(const QString& alias, const QString& name, const QByteArray& bytes) {
    Connection::forAlias(alias)->exec(sql::writeFile(), {name.toUtf8(), bytes.toHex()}, name);
}

} // namespace db::postgres
