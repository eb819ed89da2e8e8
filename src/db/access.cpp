#include "access.h"

#include <QHash>

namespace db {
namespace {

// Alias names ignore letter case, as they do in the alias file.
QHash<QString, ReadOnlyCause>& causes() {
    static QHash<QString, ReadOnlyCause> byAlias;
    return byAlias;
}

} // namespace

void setAliasReadOnly(const QString& alias, ReadOnlyCause cause) {
    if (cause == ReadOnlyCause::None)
        causes().remove(alias.toCaseFolded());
    else
        causes().insert(alias.toCaseFolded(), cause);
}

ReadOnlyCause aliasReadOnlyCause(const QString& alias) {
    return causes().value(alias.toCaseFolded(), ReadOnlyCause::None);
}

} // namespace db
