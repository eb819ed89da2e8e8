// Peak memory of a backup and of a restore of a garden with 1 GB of pictures: the
// benchmark garden's tables and 5,000 pictures of 200 kB. Each run is a process of
// its own, so its peak (VmHWM) is that of the one backup or restore:
//   backup_memory make <data folder>            the garden (kept when it exists)
//   backup_memory backup <data folder> <backups> one backup; prints the archive
//   backup_memory restore <archive> <data folder> the archive checked and swapped in
// Each run prints "VmHWM <kB>" last. bench/backup/memory.sh runs all three.
#include "backup/backup_maker.h"
#include "backup/unpacked_backup.h"
#include "garden_generator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cstdio>

namespace {

constexpr int kPictures = 5000;
constexpr qint64 kPictureBytes = 200 * 1024;

void makeGarden(const QString& data) {
    const QString pictures = data + QStringLiteral("/Billeder");
    QDir().mkpath(pictures);
    const QString garden = bench::benchGardenFolder();
    for (const QString& table :
         QDir(garden).entryList({QStringLiteral("*.db"), QStringLiteral("*.DB")}, QDir::Files))
        if (!QFileInfo::exists(data + u'/' + table))
            QFile::copy(garden + u'/' + table, data + u'/' + table);
    // Random bytes: like JPEG data, they do not compress.
    QByteArray bytes(kPictureBytes, Qt::Uninitialized);
    for (int i = 1; i <= kPictures; ++i) {
        QFile picture(pictures + QStringLiteral("/Plante%1.jpg").arg(i));
        if (picture.exists())
            continue;
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                              bytes.size() / 4);
        if (!picture.open(QIODevice::WriteOnly) || picture.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(picture.fileName()));
    }
}

long peakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 3 && args[1] == QLatin1String("make")) {
            makeGarden(args[2]);
        } else if (args.size() == 4 && args[1] == QLatin1String("backup")) {
            std::printf("%s\n", qPrintable(backup::makeBackup(args[2], args[3])));
        } else if (args.size() == 4 && args[1] == QLatin1String("restore")) {
            backup::UnpackedBackup(args[2], args[3]).swapInto(args[3]);
        } else {
            std::fprintf(stderr, "usage: backup_memory make DATA | backup DATA BACKUPS | "
                                 "restore ARCHIVE DATA\n");
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("VmHWM %ld\n", peakKilobytes());
    return 0;
}
