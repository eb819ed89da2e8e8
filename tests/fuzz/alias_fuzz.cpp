// The alias file from outside: whatever bytes it holds, looking an alias up gives
// its folder or a clear engine error, never a crash or hang; an alias found has a
// folder, and changing an alias over any content reads back or changes nothing.
#include "db/alias.h"
#include "db/engine_error.h"
#include "fuzz_support.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

// One alias file for every input, its folder named once: the environment keeps
// every value it was ever given, so a folder per input would grow the process
// with each one. The settings reader takes a file whose size and time are
// unchanged to be unchanged, so each input's file gets a time of its own.
void writeAliasFile(QByteArrayView bytes) {
    static QTemporaryDir home;
    static qint64 count = 0;
    if (count == 0) {
        QDir().mkpath(home.filePath(QStringLiteral("Verdalo")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    }
    QFile out(db::alias::aliasFilePath());
    check(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(out.write(bytes.data(), bytes.size()) == bytes.size() && out.flush());
    check(out.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000 + count++),
                          QFileDevice::FileModificationTime));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeAliasFile(QByteArrayView(data, qsizetype(size)));
    const QString file = db::alias::aliasFilePath();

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
