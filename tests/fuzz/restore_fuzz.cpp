// A backup archive from outside, chosen for "Gendan sikkerhedskopi": whatever bytes
// it holds, the restore's check refuses it with a reason or unpacks it in full; it
// never crashes, hangs or leaks, and the data folder keeps nothing of a refused one.
// The same bytes are read as a list of contents too.
#include "backup/contents.h"
#include "backup/failure.h"
#include "backup/unpacked_backup.h"
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir work;
    const QString dataFolder = work.filePath("data");
    const QString archive = work.filePath("Verdalo-2020-01-01-000000.zip");
    QDir().mkpath(dataFolder);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile out(archive);
        check(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }

    try {
        const backup::Manifest manifest = backup::parseManifest(bytes);
        check(manifest.created.isValid());
        for (const backup::ManifestEntry& entry : manifest.files)
            check(entry.size >= 0 && backup::isContentName(entry.name));
    } catch (const backup::Failure&) {
    }

    try {
        backup::UnpackedBackup unpacked(archive, dataFolder);
        for (const QString& table : backup::tableFileNames()) {
            const auto named =
                std::find_if(unpacked.manifest().files.begin(), unpacked.manifest().files.end(),
                             [&](const backup::ManifestEntry& e) { return e.name == table; });
            check(named != unpacked.manifest().files.end());
        }
    } catch (const backup::Failure&) {
    }
    // Unpacked or refused, nothing stays in the data folder.
    check(QDir(dataFolder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    return 0;
}
