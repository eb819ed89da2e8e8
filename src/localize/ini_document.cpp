/*
 * Parses INI text, looks up values by section and key without regard to case, and writes the
 * document back as text. Records hold offsets into two buffers, the parsed text and the texts
 * added later, so views handed out hold only until the document changes. Two hash tables lead from
 * names to records; a slot holds the record's index plus one, and 0 marks it free. The lines of a
 * section lie side by side in one shared list, which is why adding to an earlier section first
 * moves its lines to the end.
 */
#include "ini_document.h"

#include "value_codec.h"

#include <stdexcept>
#include <utility>

namespace localize {

namespace {

// One character gives one character, so folding never changes a length and foldedEquals can
// compare position by position. ASCII takes the short way: 'a' (97) becomes 'A' (65).
QChar folded(QChar c) {
    const char16_t u = c.unicode();
    if (u < 128)
        return QChar(u >= u'a' && u <= u'z' ? char16_t(u - 32) : u);
    return c.toUpper();
}

// Hashes the folded characters, so names that foldedEquals accepts get the same hash. The final
// shift mixes high bits into the low ones, which are the ones probe uses.
size_t foldedHash(QStringView text, size_t seed) {
    uint64_t hash = 0xcbf29ce484222325ull ^ seed;
    for (QChar c : text) {
        hash ^= folded(c).unicode();
        hash *= 0x100000001b3ull;
    }
    return size_t(hash ^ (hash >> 29));
}

bool foldedEquals(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && folded(a[i]) != folded(b[i]))
            return false;
    return true;
}

// Gives a power of two, as the mask in probe needs, with at least two slots per entry: 8 entries
// get 16 slots, 9 get 32.
size_t slotCountFor(size_t entries) {
    size_t count = 16;
    while (count < entries * 2)
        count *= 2;
    return count;
}

// The slot holding a matching record, or the free slot where it belongs.
template <typename Table, typename Matches>
auto probe(Table& table, size_t hash, Matches matches) -> decltype(&table[0]) {
    const size_t mask = table.size() - 1;
    // Steps to the next slot, wrapping at the end. The search ends because the tables are kept at
    // most half full, so a free slot exists.
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        if (table[i] == 0 || matches(table[i] - 1))
            return &table[i];
    }
}

// Calls `take` with every line of the text, trimmed, as a section name or as a
// line inside a section; blank and comment lines and lines before the first
// section are skipped.
template <typename Take> void forEachLine(QStringView text, Take take) {
    qsizetype pos = 0;
    const qsizetype n = text.size();
    const QChar* chars = text.data();
    bool inSection = false;
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && chars[end] != u'\r' && chars[end] != u'\n')
            ++end;
        const QStringView line = trimBlanks(text.sliced(pos, end - pos));
        pos = end;
        // "\r\n" counts as one line break, and a lone "\r" or "\n" as one too.
        if (end < n) {
            pos = end + 1;
            if (chars[end] == u'\r' && pos < n && chars[pos] == u'\n')
                ++pos;
        }
        if (line.isEmpty() || line.front() == u';')
            continue;
        if (line.front() == u'[' && line.back() == u']' && line.size() >= 2) {
            inSection = true;
            take(true, trimBlanks(line.sliced(1, line.size() - 2)));
        } else if (inSection) {
            take(false, line);
        }
    }
}

} // namespace

// Converts character by character, so the length stays the same; QString::toUpper can lengthen a
// text, turning "ß" into "SS".
QString upperCased(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = text[i].toUpper();
    return out;
}

IniIterator<IniLine> IniSection::Lines::begin() const {
    return {document_, first_, &IniDocument::lineAt};
}

IniIterator<IniLine> IniSection::Lines::end() const {
    return {document_, first_ + count_, &IniDocument::lineAt};
}

qsizetype IniDocument::Sections::size() const {
    return qsizetype(document_->sections_.size());
}

void IniDocument::parse(QString text) {
    clear();
    // Offsets share their 32 bits with the kAdded flag, so a text must stay below that value. The
    // document is already cleared when this throws.
    if (text.size() >= qsizetype(kAdded))
        throw std::length_error("The text is too long for an INI document.");
    text_ = std::move(text);
    const QStringView all(text_);

    // Counted first, so that the records are allocated once at their size.
    size_t sectionCount = 0, lineCount = 0;
    forEachLine(all,
                [&](bool isSection, QStringView) { ++(isSection ? sectionCount : lineCount); });
    sections_.reserve(sectionCount);
    lines_.reserve(lineCount);

    forEachLine(all, [&](bool isSection, QStringView piece) {
        if (isSection) {
            sections_.push_back({refInText(piece), uint32_t(lines_.size()), 0});
            return;
        }
        // A section exists here, because forEachLine passes no line before the first one.
        const uint32_t section = uint32_t(sections_.size() - 1);
        ++sections_.back().count;
        // The first '=' divides the line: "a = b=c" gives key "a" and value "b=c". A line without
        // '=' is kept for toText but never indexed, so findValue does not see it.
        const qsizetype eq = piece.indexOf(u'=');
        if (eq < 0)
            lines_.push_back({refInText(piece), {}, section, false});
        else
            lines_.push_back({refInText(trimBlanks(piece.first(eq))),
                              refInText(trimBlanks(piece.sliced(eq + 1))), section, true});
    });
    reindex();
}

// Writes a normal form: comments and blanks around names and values are gone, each line ends in
// "\r\n", and an empty line follows each section.
QString IniDocument::toText() const {
    QString out;
    out.reserve(text_.size() + added_.size() + qsizetype(sections_.size()) * 4);
    for (const SectionRecord& section : sections_) {
        out += u'[';
        out += view(section.name);
        out += u"]\r\n";
        // Going by the section's own range leaves out the unused places in lines_.
        for (uint32_t i = section.first; i < section.first + section.count; ++i) {
            const LineRecord& line = lines_[i];
            out += view(line.key);
            if (line.isEntry) {
                out += u'=';
                out += view(line.value);
            }
            out += u"\r\n";
        }
        out += u"\r\n";
    }
    return out;
}

// The index is not checked and must be below the number of sections.
IniSection IniDocument::section(qsizetype index) const {
    const SectionRecord& record = sections_[size_t(index)];
    IniSection section;
    section.name = view(record.name);
    section.lines.document_ = this;
    section.lines.first_ = record.first;
    section.lines.count_ = record.count;
    return section;
}

// Of several sections with equal names the last one is found, as reindex lets it take the slot.
// Before the first indexing there is no table, and nothing is found.
std::optional<IniSection> IniDocument::findSection(QStringView name) const {
    const uint32_t* slot = findSectionSlot(name);
    if (!slot || *slot == 0)
        return std::nullopt;
    return section(*slot - 1);
}

// A key with nothing after '=' gives an empty view, a missing key gives nullopt.
std::optional<QStringView> IniDocument::findValue(QStringView section, QStringView key) const {
    const uint32_t* sectionFound = findSectionSlot(section);
    if (!sectionFound || *sectionFound == 0)
        return std::nullopt;
    const uint32_t* lineFound = findKeySlot(*sectionFound - 1, key);
    if (!lineFound || *lineFound == 0)
        return std::nullopt;
    return view(lines_[*lineFound - 1].value);
}

void IniDocument::setValue(QStringView sectionName, QStringView keyName, QStringView newValue) {
    // Copies first: the texts may view this document's own storage, which grows below.
    const QString section = sectionName.toString(), key = keyName.toString(),
                  value = newValue.toString();
    // The slot searches below return null without a table, and their results are used unchecked.
    if (sectionIndex_.table.empty())
        reindex();
    uint32_t* sectionFound = sectionSlot(section);
    if (*sectionFound == 0) {
        sections_.push_back({store(section), uint32_t(lines_.size()), 0});
        indexSection(uint32_t(sections_.size() - 1));
        // Searched again, because indexSection may have rebuilt the table and left the old pointer
        // dangling.
        sectionFound = sectionSlot(section);
    }
    const uint32_t sectionIndex = *sectionFound - 1;
    if (const uint32_t* lineFound = keySlot(sectionIndex, key); *lineFound != 0) {
        LineRecord& line = lines_[*lineFound - 1];
        // The key takes the new spelling as well. The old texts stay in their buffers, unused.
        line.key = store(key);
        line.value = store(value);
        return;
    }
    SectionRecord& target = sections_[sectionIndex];
    if (target.first + target.count != lines_.size())
        moveLinesToEnd(target);
    const Ref keyRef = store(key), valueRef = store(value);
    lines_.push_back({keyRef, valueRef, sectionIndex, true});
    ++target.count;
    indexLine(uint32_t(lines_.size() - 1));
}

// Removes every section of that name. The sections behind it move up, so their lines are
// renumbered: without section 0, sections 1 and 2 become 0 and 1. If nothing matches, the numbers
// written are those already there.
bool IniDocument::eraseSection(QStringView name) {
    std::vector<SectionRecord> kept;
    kept.reserve(sections_.size());
    for (const SectionRecord& section : sections_) {
        if (foldedEquals(view(section.name), name)) {
            for (uint32_t i = section.first; i < section.first + section.count; ++i)
                lines_[i].section = kNoSection;
        } else {
            const uint32_t index = uint32_t(kept.size());
            for (uint32_t i = section.first; i < section.first + section.count; ++i)
                lines_[i].section = index;
            kept.push_back(section);
        }
    }
    if (kept.size() == sections_.size())
        return false;
    sections_ = std::move(kept);
    // Needed for the keys too, since their hashes depend on the section's number.
    reindex();
    return true;
}

void IniDocument::clear() {
    text_.clear();
    added_.clear();
    lines_.clear();
    sections_.clear();
    sectionIndex_ = {};
    keyIndex_ = {};
}

QStringView IniDocument::view(Ref ref) const {
    const QString& in = ref.at & kAdded ? added_ : text_;
    return QStringView(in).sliced(ref.at & ~kAdded, ref.size);
}

// The piece must be a view into text_; the difference of the pointers is its offset in characters.
IniDocument::Ref IniDocument::refInText(QStringView piece) const {
    return {uint32_t(piece.data() - text_.constData()), uint32_t(piece.size())};
}

// Appends the text and returns its flagged offset. Earlier references survive a reallocation of
// added_, because they hold offsets and not pointers.
IniDocument::Ref IniDocument::store(QStringView piece) {
    if (added_.size() + piece.size() >= qsizetype(kAdded))
        throw std::length_error("The text is too long for an INI document.");
    const Ref ref{kAdded | uint32_t(added_.size()), uint32_t(piece.size())};
    added_ += piece;
    return ref;
}

IniLine IniDocument::line(uint32_t index) const {
    const LineRecord& record = lines_[index];
    return {view(record.key), view(record.value), record.isEntry};
}

// The const search does the work for both forms. Removing const is allowed, as the document itself
// is not const here.
uint32_t* IniDocument::sectionSlot(QStringView name) {
    return const_cast<uint32_t*>(std::as_const(*this).findSectionSlot(name));
}

uint32_t* IniDocument::keySlot(uint32_t section, QStringView key) {
    return const_cast<uint32_t*>(std::as_const(*this).findKeySlot(section, key));
}

const uint32_t* IniDocument::findSectionSlot(QStringView name) const {
    if (sectionIndex_.table.empty())
        return nullptr;
    return probe(sectionIndex_.table, foldedHash(name, 0),
                 [&](uint32_t index) { return foldedEquals(view(sections_[index].name), name); });
}

const uint32_t* IniDocument::findKeySlot(uint32_t section, QStringView key) const {
    if (keyIndex_.table.empty())
        return nullptr;
    // The section number goes into the seed, so that the same key in different sections starts at
    // different places. The match still compares the section, because hashes can collide.
    return probe(keyIndex_.table, foldedHash(key, size_t(section) * 0x9E3779B97F4A7C15ull),
                 [&](uint32_t index) {
                     const LineRecord& line = lines_[index];
                     return line.section == section && foldedEquals(view(line.key), key);
                 });
}

void IniDocument::indexSection(uint32_t index) {
    // Keeps the table at most half full: with 16 slots the ninth name triggers a rebuild, which
    // already includes the new record.
    if ((sectionIndex_.used + 1) * 2 > sectionIndex_.table.size()) {
        reindex();
        return;
    }
    uint32_t* slot = sectionSlot(view(sections_[index].name));
    // An equal name replaces the old index without using another slot.
    sectionIndex_.used += *slot == 0;
    *slot = index + 1;
}

void IniDocument::indexLine(uint32_t index) {
    if ((keyIndex_.used + 1) * 2 > keyIndex_.table.size()) {
        reindex();
        return;
    }
    uint32_t* slot = keySlot(lines_[index].section, view(lines_[index].key));
    keyIndex_.used += *slot == 0;
    *slot = index + 1;
}

// Builds both indexes anew, each at twice the room its records need; later
// sections and lines take the place of earlier equal ones.
void IniDocument::reindex() {
    // Room for one more than the present records, so the next addition fits without a rebuild.
    sectionIndex_ = {std::vector<uint32_t>(slotCountFor(sections_.size() + 1)), 0};
    for (uint32_t i = 0; i < sections_.size(); ++i) {
        uint32_t* slot = sectionSlot(view(sections_[i].name));
        sectionIndex_.used += *slot == 0;
        *slot = i + 1;
    }
    // Lines without '=' and lines given up by their section take no slot.
    size_t entries = 0;
    for (const LineRecord& line : lines_)
        entries += line.isEntry && line.section != kNoSection;
    keyIndex_ = {std::vector<uint32_t>(slotCountFor(entries + 1)), 0};
    for (uint32_t i = 0; i < lines_.size(); ++i) {
        const LineRecord& line = lines_[i];
        if (!line.isEntry || line.section == kNoSection)
            continue;
        uint32_t* slot = keySlot(line.section, view(line.key));
        keyIndex_.used += *slot == 0;
        *slot = i + 1;
    }
}

// A section takes new lines only at the end of all lines: its lines move there
// first (the old places stay unused).
void IniDocument::moveLinesToEnd(SectionRecord& section) {
    const uint32_t first = uint32_t(lines_.size());
    lines_.reserve(lines_.size() + section.count + 1);
    for (uint32_t i = section.first; i < section.first + section.count; ++i) {
        // Copied before the old place is marked, so the copy keeps its section number.
        lines_.push_back(lines_[i]);
        lines_[i].section = kNoSection;
    }
    section.first = first;
    // The key table still points to the old places.
    reindex();
}

} // namespace localize
