/*
 * Decides which names a backup may hold, and writes and reads its list of contents. Table names
 * come from the data schemas and picture names from one pattern; isContentName() joins the two
 * rules, and parseManifest() holds each listed file to it. Parsing throws at the first thing that
 * does not fit, so a caller never receives a partly read list.
 */
#include "contents.h"

#include "data/schema.h"
#include "failure.h"
#include "texts.h"

#include <QRegularExpression>
#include <QSet>

namespace backup {

const char* const kManifestName = "Verdalo-sikkerhedskopi.txt";
const char* const kPicturesFolder = "Billeder";

namespace {

// The first line names the format and its version; a later version is not ours to read.
const QByteArray kFormatLine = "Verdalo sikkerhedskopi 1";
const QByteArray kCreatedKey = "oprettet=";
const QByteArray kFileKey = "fil=";

QString picturesPrefix() {
    return QString::fromLatin1(kPicturesFolder) + u'/';
}

} // namespace

QStringList tableFileNames() {
    QStringList names;
    for (const data::TableSchema& schema : data::schemas())
        names << schema.fileName;
    return names;
}

QStringList journalTableFileNames() {
    QStringList names;
    for (const data::TableSchema& schema : data::journalSchemas())
        names << schema.fileName;
    return names;
}

bool isPlainFileName(const QString& name) {
    // The first character must be a letter, digit or underscore, which shuts out hidden names, and
    // no slash or backslash is allowed. "rose 1.jpg" passes; ".rose.jpg" and "a/b.jpg" do not.
    static const QRegularExpression plain(
        QStringLiteral("^[\\p{L}\\p{N}_][\\p{L}\\p{N} _().,+\\-]*$"));
    return name.size() <= 200 && plain.match(name).hasMatch();
}

bool isContentName(const QString& name) {
    // For "Billeder/a.jpg" only "a.jpg" is tested, so a further subfolder fails on its slash.
    if (name.startsWith(picturesPrefix()))
        return isPlainFileName(name.mid(picturesPrefix().size()));
    return tableFileNames().contains(name) || journalTableFileNames().contains(name);
}

QByteArray manifestText(const Manifest& manifest) {
    QByteArray text = kFormatLine + '\n';
    text += kCreatedKey + manifest.created.toUTC().toString(Qt::ISODate).toUtf8() + '\n';
    // A picture of 2048 bytes becomes "fil=2048", a tab, then "Billeder/rose.jpg". The name comes
    // last, so its spaces need no quoting.
    for (const ManifestEntry& entry : manifest.files)
        text += kFileKey + QByteArray::number(entry.size) + '\t' + entry.name.toUtf8() + '\n';
    return text;
}

Manifest parseManifest(const QByteArray& text) {
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.front() != kFormatLine || !text.endsWith('\n'))
        throw Failure(texts::kForeign);
    Manifest manifest;
    QSet<QString> seen;
    // The text ends with a newline, so split() yields an empty last piece, which the bound leaves
    // out. Three lines give four pieces, and i takes 1 and 2.
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.startsWith(kCreatedKey)) {
            manifest.created = QDateTime::fromString(
                QString::fromLatin1(line.mid(kCreatedKey.size())), Qt::ISODate);
            continue;
        }
        const qsizetype tab = line.indexOf('\t');
        if (!line.startsWith(kFileKey) || tab < 0)
            throw Failure(texts::kForeign);
        bool ok = false;
        const qint64 size = line.mid(kFileKey.size(), tab - kFileKey.size()).toLongLong(&ok);
        const QString name = QString::fromUtf8(line.mid(tab + 1));
        // toLongLong() clears `ok` for an empty, non-numeric or overflowing size.
        if (!ok || size < 0)
            throw Failure(texts::kForeign);
        // A repeated name is refused too, as two entries would claim the same file.
        if (!isContentName(name) || seen.contains(name))
            throw Failure(texts::kUnsafeEntry, {name});
        seen.insert(name);
        manifest.files.push_back({name, size});
    }
    // A default QDateTime is invalid, so a missing creation line and an unreadable date both end
    // here.
    if (!manifest.created.isValid())
        throw Failure(texts::kForeign);
    return manifest;
}

} // namespace backup
