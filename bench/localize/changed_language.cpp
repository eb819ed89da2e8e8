/*
 * Reads a language file and writes its entries to a fresh file, section by section, with the
 * marker put before each text outside the general settings.
 */
#include "changed_language.h"

#include "localize/language_file.h"
#include "localize/value_codec.h"

#include <QFile>

namespace bench {

namespace {

QString changedValue(const QString& key, const QString& value, const QString& marker) {
    // A column list is one value holding several texts, so it is split first: with "EN", the items
    // Navn and Pris become EN Navn and EN Pris.
    if (!key.endsWith(QStringLiteral(".Columns"), Qt::CaseInsensitive))
        return marker + u' ' + value;
    QStringList items = localize::fromCommaText(value);
    for (QString& item : items)
        item = marker + u' ' + item;
    return localize::toCommaText(items);
}

} // namespace

void writeChangedCopy(const QString& from, const QString& to, const QString& marker) {
    const TQLanguageFile source(from);
    // Entries of an earlier copy would otherwise survive in the new one.
    QFile::remove(to);
    TQLanguageFile copy(to);
    for (const localize::IniSection& section : source.document().sections()) {
        const bool settings = section.name == QStringLiteral("General Settings");
        for (const localize::IniLine& line : section.lines) {
            if (!line.isEntry)
                continue;
            const QString value = localize::decodeValue(line.value);
            copy.WriteString(section.name.toString(), line.key.toString(),
                             settings ? value : changedValue(line.key.toString(), value, marker));
        }
    }
}

} // namespace bench
