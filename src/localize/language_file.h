#pragma once

#include "ini_document.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace localize {

// The file system refused to read or rewrite a language file.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message);
};

// The characters of a language file's bytes: Windows-1252, or UTF-8 when the
// bytes begin with the UTF-8 byte order mark.
QString decodeLanguageBytes(QByteArrayView bytes);

// The bytes of a language file. Windows-1252 whenever every character fits, so
// files stay as translators and older versions of the program know them; a text
// holding a character that Windows-1252 lacks is written whole as UTF-8 behind
// the byte order mark instead, which decodeLanguageBytes reads back unchanged.
QByteArray encodeLanguageText(QStringView text);

} // namespace localize

// One language file held in memory (a file of 1 GiB or more is refused as too
// large). Values are stored encoded (see
// localize::encodeValue) and handed out decoded; every write rewrites the whole
// file at once.
class TQLanguageFile {
public:
    // Reads the whole file; a file that does not exist gives an empty one.
    explicit TQLanguageFile(const QString& fileName);

    const QString& FileName() const { return fileName_; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    // Fills the list with "key=value" lines of the section in file order; keys
    // whose decoded value is empty are left out, a repeated key gives one line
    // holding its later value.
    void ReadSectionValues(const QString& section, QStringList& list) const;
    void EraseSection(const QString& section);
    // Drops every section in memory; the file changes at the next write.
    void Clear();

    void UpdateFile() const;

    const localize::IniDocument& document() const { return document_; }

private:
    QString fileName_;
    localize::IniDocument document_;
};
