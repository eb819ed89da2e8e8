#include "field_def.h"

namespace db {

bool isTextType(FieldType type) {
    return type == FieldType::String || type == FieldType::Memo;
}

QString sqlTypeName(FieldType type) {
    // "INT" rather than "INTEGER" keeps a single integer key from becoming SQLite's row id.
    switch (type) {
    case FieldType::Integer:
        return QStringLiteral("INT");
    case FieldType::Float:
        return QStringLiteral("REAL");
    case FieldType::Currency:
        return QStringLiteral("MONEY");
    case FieldType::Date:
        return QStringLiteral("DATE");
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    return QStringLiteral("TEXT");
}

} // namespace db
