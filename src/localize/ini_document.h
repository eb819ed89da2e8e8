#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace localize {

class IniDocument;

// One line inside a section: a key with its stored (still encoded) value, or a
// line without "=" that is kept only to be written back (its text in `key`).
// Lines and sections view the document's text: they stay valid until the
// document changes.
struct IniLine {
    QStringView key;
    QStringView value;
    bool isEntry = true;
};

// Hands out the numbered items of a document (sections, lines) one at a time.
template <typename Item> class IniIterator {
public:
    using Read = Item (*)(const IniDocument&, uint32_t);
    IniIterator(const IniDocument* document, uint32_t index, Read read)
        : document_(document)
        , index_(index)
        , read_(read) {}
    Item operator*() const { return read_(*document_, index_); }
    IniIterator& operator++() {
        ++index_;
        return *this;
    }
    bool operator==(const IniIterator& other) const { return index_ == other.index_; }

private:
    const IniDocument* document_;
    uint32_t index_;
    Read read_;
};

struct IniSection {
    // The lines of a section in their order.
    class Lines {
    public:
        IniIterator<IniLine> begin() const;
        IniIterator<IniLine> end() const;
        qsizetype size() const { return count_; }
        bool empty() const { return count_ == 0; }

    private:
        friend class IniDocument;
        const IniDocument* document_ = nullptr;
        uint32_t first_ = 0;
        uint32_t count_ = 0;
    };

    QStringView name;
    Lines lines;
};

// An INI text held in memory: sections in order of first appearance, lookups of
// sections and keys hashed and without regard to letter case. Of two equal
// sections or keys the later one is found.
//
// Built for large files: the text is kept once, and sections and lines are small
// records pointing into it, so a file takes a few times its size in memory.
class IniDocument {
public:
    class Sections {
    public:
        IniIterator<IniSection> begin() const { return {document_, 0, &sectionAt}; }
        IniIterator<IniSection> end() const { return {document_, uint32_t(size()), &sectionAt}; }
        qsizetype size() const;
        bool empty() const { return size() == 0; }

    private:
        friend class IniDocument;
        explicit Sections(const IniDocument* document)
            : document_(document) {}
        const IniDocument* document_;
    };

    // Reads the text; lines may end with CR LF, LF or CR. Lines are trimmed of
    // blanks, empty lines and ";" comments are dropped, and so is everything
    // before the first section. Throws std::length_error for a text of 2^31
    // characters or more.
    void parse(QString text);

    // The whole document, lines ending with CR LF and an empty line after each
    // section.
    QString toText() const;

    Sections sections() const { return Sections(this); }
    IniSection section(qsizetype index) const;
    std::optional<IniSection> findSection(QStringView name) const;
    // The stored value of a key.
    std::optional<QStringView> findValue(QStringView section, QStringView key) const;

    // Replaces the key's line where it stands, or appends it to its section (and
    // a new section to the end).
    void setValue(QStringView section, QStringView key, QStringView value);
    // Removes every section of that name; false when there was none.
    bool eraseSection(QStringView name);
    void clear();

private:
    // A piece of text: in the parsed text, or with kAdded set in the text added since.
    struct Ref {
        uint32_t at = 0;
        uint32_t size = 0;
    };
    static constexpr uint32_t kAdded = 0x80000000u;
    static constexpr uint32_t kNoSection = 0xFFFFFFFFu;

    struct LineRecord {
        Ref key;
        Ref value;
        uint32_t section; // kNoSection once the line is no longer in use
        bool isEntry;
    };
    struct SectionRecord {
        Ref name;
        uint32_t first;
        uint32_t count;
    };

    // Open addressing over record numbers + 1 (0: free), found by folded hashes.
    struct Slots {
        std::vector<uint32_t> table;
        size_t used = 0;
    };

    friend class IniSection::Lines;
    static IniSection sectionAt(const IniDocument& document, uint32_t index) {
        return document.section(index);
    }
    static IniLine lineAt(const IniDocument& document, uint32_t index) {
        return document.line(index);
    }
    QStringView view(Ref ref) const;
    Ref refInText(QStringView piece) const;
    Ref store(QStringView piece);
    IniLine line(uint32_t index) const;

    uint32_t* sectionSlot(QStringView name);
    uint32_t* keySlot(uint32_t section, QStringView key);
    const uint32_t* findSectionSlot(QStringView name) const;
    const uint32_t* findKeySlot(uint32_t section, QStringView key) const;
    void indexSection(uint32_t index);
    void indexLine(uint32_t index);
    void reindex();
    void moveLinesToEnd(SectionRecord& section);

    QString text_;
    QString added_;
    std::vector<LineRecord> lines_;
    std::vector<SectionRecord> sections_;
    Slots sectionIndex_; // folded name -> its last section
    Slots keyIndex_;     // section and folded key -> its last entry line
};

// Letter case folded as the file's matching of sections and keys does it: one
// character at a time, so the text keeps its length.
QString upperCased(QStringView text);

} // namespace localize
