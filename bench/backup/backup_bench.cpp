// A backup of a large garden: 100,000 plants (the shared benchmark garden) and
// 1,000 pictures of 200 kB, written to one archive; and checking such an archive
// in full before a restore.
#include "backup/backup_maker.h"
#include "backup/unpacked_backup.h"
#include "garden_generator.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPictures = 1000;
constexpr qint64 kPictureBytes = 200 * 1024;

// A private copy of the benchmark garden's tables with the pictures beside them.
// Pictures are random bytes: like JPEG data, they do not compress.
class GardenWithPictures {
public:
    GardenWithPictures() {
        const QString garden = bench::benchGardenFolder();
        data_ = root_.filePath(QStringLiteral("Data"));
        QDir().mkpath(data_ + QStringLiteral("/Billeder"));
        for (const QString& table :
             QDir(garden).entryList({QStringLiteral("*.db"), QStringLiteral("*.DB")}, QDir::Files))
            QFile::copy(garden + u'/' + table, data_ + u'/' + table);
        QByteArray bytes(kPictureBytes, Qt::Uninitialized);
        for (int i = 1; i <= kPictures; ++i) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                                  bytes.size() / 4);
            QFile picture(data_ + QStringLiteral("/Billeder/Plante%1.jpg").arg(i));
            picture.open(QIODevice::WriteOnly);
            picture.write(bytes);
        }
    }
    const QString& data() const { return data_; }
    QString backups() const { return root_.filePath(QStringLiteral("Sikkerhedskopier")); }

private:
    QTemporaryDir root_;
    QString data_;
};

GardenWithPictures& garden() {
    static GardenWithPictures garden;
    return garden;
}

void BM_BackupOfTheGarden(benchmark::State& state) {
    const GardenWithPictures& g = garden();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString archive = backup::makeBackup(g.data(), g.backups());
        state.PauseTiming();
        bytes = QFileInfo(archive).size();
        QFile::remove(archive);
        state.ResumeTiming();
    }
    state.counters["archive_MB"] = double(bytes) / (1024 * 1024);
}
BENCHMARK(BM_BackupOfTheGarden)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CheckBeforeRestore(benchmark::State& state) {
    const GardenWithPictures& g = garden();
    const QString archive = backup::makeBackup(g.data(), g.backups());
    for (auto _ : state) {
        backup::UnpackedBackup unpacked(archive, g.data());
        benchmark::DoNotOptimize(unpacked.manifest().files.size());
    }
    QFile::remove(archive);
}
BENCHMARK(BM_CheckBeforeRestore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
