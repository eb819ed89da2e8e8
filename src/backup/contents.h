#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// What a backup archive holds: first a list of contents (the manifest), then the
// table files of the data folder, then the pictures under "Billeder/". Nothing else
// is written, and a restore accepts nothing else.
namespace backup {

extern const char* const kManifestName;
extern const char* const kPicturesFolder;

// The table files of a data folder ("Planter.db", ...) that every backup holds.
QStringList tableFileNames();
// The journal's tables, "Dagbog.db" and "Opgaver.db": in a backup whenever the data
// folder had them; a backup made before they existed has none.
QStringList journalTableFileNames();

// A picture's file name that a backup carries: one plain name, no folder, not
// hidden, of letters, digits and a few marks.
bool isPlainFileName(const QString& name);

// A name a backup archive may hold besides its manifest: a table file or
// "Billeder/" followed by a plain file name.
bool isContentName(const QString& name);

struct ManifestEntry {
    QString name;
    qint64 size = 0;
};

struct Manifest {
    QDateTime created; // UTC
    std::vector<ManifestEntry> files;
};

QByteArray manifestText(const Manifest& manifest);

// Reads a manifest; Failure (not a backup of ours, or a name that does not
// belong) when it is not one this program wrote.
Manifest parseManifest(const QByteArray& text);

// The most a manifest may hold: far above any garden's pictures, low enough that a
// crafted list cannot exhaust memory.
constexpr qint64 kMaxManifestBytes = 16 * 1024 * 1024;

} // namespace backup
