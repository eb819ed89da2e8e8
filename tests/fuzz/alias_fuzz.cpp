// The alias file from outside: whatever bytes it holds, looking an alias up gives
// its folder or a clear engine error, never a crash or hang; an alias found has a
// folder, and changing an alias over any content reads back or changes nothing.
#include "db/alias.h"
#include "db/engine_error.h"
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

// A fresh configuration folder per input: the settings reader keeps files it has
// read, and a rewritten file of the same size and time could look unchanged.
QString freshAliasFile() {
    static QTemporaryDir home;
    static int count = 0;
    const QString config = home.filePath(QString::number(count++));
    if (count > 1)
        QDir(home.filePath(QString::number(count - 2))).removeRecursively();
    QDir().mkpath(config + "/Verdalo");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    return db::alias::aliasFilePath();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString file = freshAliasFile();
    QFile out(file);
    check(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(data), qint64(size));
    out.close();

    const bool known = db::alias::exists("Zudev");
    try {
        const QString folder = db::alias::path("Zudev");
        check(known && !folder.isEmpty());
    } catch (const db::EngineError& e) {
        check(e.errorCode() == db::NotFound || e.errorCode() == db::CorruptFile);
    }

    // Changing the alias either works and reads back, or leaves the file as it was.
    try {
        db::alias::setPath("Zudev", "/srv/verdalo/Data");
        check(db::alias::exists("Zudev"));
        check(db::alias::path("Zudev") == "/srv/verdalo/Data");
    } catch (const db::EngineError& e) {
        check(e.errorCode() == db::StorageFailure || e.errorCode() == db::CorruptFile);
        QFile in(file);
        check(in.open(QIODevice::ReadOnly) &&
              in.readAll() == QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    }
    return 0;
}
