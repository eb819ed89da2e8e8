// A table file written by another tool, opened as "Planter.db": whatever bytes it
// holds, it opens as the plants' table or is refused with an engine error naming
// the file; it never crashes, hangs or leaks, runs nothing the file carries, and is
// never changed by the opening and reading.
#include "data/schema.h"
#include "db/engine_error.h"
#include "db/sqlite/table_file.h"
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir work;
    const QString path = work.filePath("Planter.db");
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile out(path);
        check(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    const data::TableSchema& schema = data::schemaOf(QStringLiteral("Planter.db"));
    std::vector<db::FieldDef> fields;
    for (const db::FieldDef& f : schema.fields)
        if (!f.calculated)
            fields.push_back(f);
    std::vector<int> key;
    for (const QString& name : schema.primaryKey)
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].name == name)
                key.push_back(int(i));
    try {
        // Read-only as at a restore's check, so the bytes stay as they are.
        db::TableFile file(path, fields, key, db::ReadOnlyCause::FileNotWritable);
        file.readAll();
    } catch (const db::EngineError& e) {
        check(e.message().contains(QLatin1String("Planter.db")));
    }
    QFile in(path);
    check(in.open(QIODevice::ReadOnly) && in.readAll() == bytes);
    return 0;
}
