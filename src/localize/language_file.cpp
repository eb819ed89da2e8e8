/*
 * Keeps a whole language file in memory as an IniDocument and writes it back whole. The
 * constructor goes from bytes to text to document, and UpdateFile goes the same way backwards.
 * Values lie encoded in the document, so they are decoded on the way out and encoded on the way
 * in. Clear is the one change that does not reach the disk by itself.
 */
#include "language_file.h"

#include "value_codec.h"
#include "win1252.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <vector>

namespace localize {

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

} // namespace

FileError::FileError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

// Without the mark the bytes count as Windows-1252 even if they would be valid UTF-8: C3 A9 then
// gives the two characters "Ã©", not "é".
QString decodeLanguageBytes(QByteArrayView bytes) {
    if (bytes.startsWith(QByteArrayView(kUtf8Mark)))
        return QString::fromUtf8(bytes.sliced(3));
    return decodeWin1252(bytes);
}

QByteArray encodeLanguageText(QStringView text) {
    QByteArray bytes;
    if (encodeWin1252(text, bytes))
        return bytes;
    return QByteArray(kUtf8Mark) + text.toUtf8();
}

} // namespace localize

TQLanguageFile::TQLanguageFile(const QString& fileName)
    : fileName_(fileName) {
    QFile file(fileName_);
    if (fileName_.isEmpty() || !file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw localize::FileError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(fileName_, file.errorString()));
    // Checked before reading. A byte gives at most one UTF-16 unit, so fewer than 2^30 bytes stay
    // below the 2^31 characters at which parse throws.
    if (file.size() >= (qint64(1) << 30))
        throw localize::FileError(
            QStringLiteral("The file \"%1\" is too large for a language file.").arg(fileName_));
    QString text;
    {
        const QByteArray bytes = file.readAll(); // freed before the document is built
        text = localize::decodeLanguageBytes(bytes);
    }
    document_.parse(std::move(text));
}

QString TQLanguageFile::ReadString(const QString& section, const QString& key,
                                   const QString& def) const {
    // The default stands in only for a missing key, not for one stored with an empty value.
    const std::optional<QStringView> stored = document_.findValue(section, key);
    return stored ? localize::decodeValue(*stored) : def;
}

void TQLanguageFile::WriteString(const QString& section, const QString& key, const QString& value) {
    // Memory changes first: if UpdateFile throws, the new value stays in the document.
    document_.setValue(section, key, localize::encodeValue(value));
    UpdateFile();
}

void TQLanguageFile::ReadSectionValues(const QString& section, QStringList& list) const {
    list.clear();
    const std::optional<localize::IniSection> found = document_.findSection(section);
    if (!found)
        return;
    // Each key keeps the place of its first line; an empty later value removes it.
    struct Entry {
        QString key;
        QString value;
        bool removed = false;
    };
    std::vector<Entry> entries;
    // Folded key to position in entries. The lines a=1, b=2, A=3 give "A=3", "b=2": the later line
    // brings its spelling and value to the first one's place.
    QHash<QString, qsizetype> index;
    for (const localize::IniLine line : found->lines) {
        if (!line.isEntry)
            continue;
        const QString upper = localize::upperCased(line.key);
        QString value = localize::decodeValue(line.value);
        const auto it = index.constFind(upper);
        if (value.isEmpty()) {
            if (it != index.cend()) {
                // Only marked, because erasing the entry would shift the positions held in index.
                // The key is forgotten there, so a later non-empty line starts anew at the end:
                // a=1, b=2, a=, a=4 gives "b=2", "a=4".
                entries[*it].removed = true;
                index.erase(it);
            }
        } else if (it != index.cend()) {
            entries[*it] = {line.key.toString(), std::move(value)};
        } else {
            index.insert(upper, qsizetype(entries.size()));
            entries.push_back({line.key.toString(), std::move(value)});
        }
    }
    for (const Entry& entry : entries) {
        if (!entry.removed)
            list << entry.key + u'=' + entry.value;
    }
}

void TQLanguageFile::EraseSection(const QString& section) {
    document_.eraseSection(section);
    UpdateFile();
}

void TQLanguageFile::Clear() {
    document_.clear();
}

void TQLanguageFile::UpdateFile() const {
    const QByteArray bytes = localize::encodeLanguageText(document_.toText());
    // QSaveFile writes a temporary file and puts it in place at commit, so a failed or short write
    // leaves the old file. Where no temporary file can be created, the fallback writes into the
    // file directly.
    QSaveFile file(fileName_);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw localize::FileError(
            QStringLiteral("Cannot create file \"%1\". %2").arg(fileName_, file.errorString()));
}
