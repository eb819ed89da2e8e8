#pragma once

#include <QHash>
#include <QString>
#include <vector>

namespace localize {

// One line inside a section: a key with its stored (still encoded) value, or a
// line without "=" that is kept only to be written back.
struct IniLine {
    QString key; // the whole line text when isEntry is false
    QString value;
    bool isEntry = true;
};

struct IniSection {
    QString name;
    std::vector<IniLine> lines;
    QHash<QString, qsizetype> keys; // upper-cased key -> its last line
};

// An INI text held in memory: sections in order of first appearance, lookups of
// sections and keys hashed and without regard to letter case. Of two equal
// sections or keys the later one is found.
class IniDocument {
public:
    // Reads the text; lines may end with CR LF, LF or CR. Lines are trimmed of
    // blanks, empty lines and ";" comments are dropped, and so is everything
    // before the first section.
    void parse(QStringView text);

    // The whole document, lines ending with CR LF and an empty line after each
    // section.
    QString toText() const;

    const IniSection* findSection(QStringView name) const;
    // The stored value of a key, or nullptr.
    const QString* findValue(QStringView section, QStringView key) const;

    // Replaces the key's line where it stands, or appends it to its section (and
    // a new section to the end).
    void setValue(const QString& section, const QString& key, const QString& value);
    // Removes every section of that name; false when there was none.
    bool eraseSection(QStringView name);
    void clear();

    const std::vector<IniSection>& sections() const { return sections_; }

private:
    IniSection& sectionForWriting(const QString& name);
    void reindexSections();

    std::vector<IniSection> sections_;
    QHash<QString, qsizetype> sectionIndex_; // upper-cased name -> its last section
};

// Letter case folded as the file's matching of sections and keys does it: one
// character at a time, so the text keeps its length.
QString upperCased(QStringView text);

} // namespace localize
