#include "ini_document.h"

#include "value_codec.h"

namespace localize {

QString upperCased(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = text[i].toUpper();
    return out;
}

void IniDocument::parse(QStringView text) {
    clear();
    IniSection* current = nullptr;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QStringView line = trimBlanks(text.sliced(pos, end - pos));
        pos = end;
        if (end < n) {
            pos = end + 1;
            if (text[end] == u'\r' && pos < n && text[pos] == u'\n')
                ++pos;
        }

        if (line.isEmpty() || line.front() == u';')
            continue;
        if (line.front() == u'[' && line.back() == u']' && line.size() >= 2) {
            sections_.push_back({trimBlanks(line.sliced(1, line.size() - 2)).toString(), {}, {}});
            current = &sections_.back();
            sectionIndex_.insert(upperCased(current->name), qsizetype(sections_.size()) - 1);
            continue;
        }
        if (!current)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) {
            current->lines.push_back({line.toString(), {}, false});
            continue;
        }
        IniLine entry{trimBlanks(line.first(eq)).toString(),
                      trimBlanks(line.sliced(eq + 1)).toString(), true};
        current->keys.insert(upperCased(entry.key), qsizetype(current->lines.size()));
        current->lines.push_back(std::move(entry));
    }
}

QString IniDocument::toText() const {
    QString out;
    for (const IniSection& section : sections_) {
        out += u'[';
        out += section.name;
        out += u"]\r\n";
        for (const IniLine& line : section.lines) {
            out += line.key;
            if (line.isEntry) {
                out += u'=';
                out += line.value;
            }
            out += u"\r\n";
        }
        out += u"\r\n";
    }
    return out;
}

const IniSection* IniDocument::findSection(QStringView name) const {
    const auto it = sectionIndex_.constFind(upperCased(name));
    return it == sectionIndex_.cend() ? nullptr : &sections_[*it];
}

const QString* IniDocument::findValue(QStringView section, QStringView key) const {
    const IniSection* found = findSection(section);
    if (!found)
        return nullptr;
    const auto it = found->keys.constFind(upperCased(key));
    return it == found->keys.cend() ? nullptr : &found->lines[*it].value;
}

IniSection& IniDocument::sectionForWriting(const QString& name) {
    const QString upper = upperCased(name);
    const auto it = sectionIndex_.constFind(upper);
    if (it != sectionIndex_.cend())
        return sections_[*it];
    sections_.push_back({name, {}, {}});
    sectionIndex_.insert(upper, qsizetype(sections_.size()) - 1);
    return sections_.back();
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
    IniSection& target = sectionForWriting(section);
    const QString upper = upperCased(key);
    const auto it = target.keys.constFind(upper);
    if (it != target.keys.cend()) {
        target.lines[*it] = {key, value, true};
        return;
    }
    target.keys.insert(upper, qsizetype(target.lines.size()));
    target.lines.push_back({key, value, true});
}

bool IniDocument::eraseSection(QStringView name) {
    const QString upper = upperCased(name);
    const auto removed = std::erase_if(
        sections_, [&](const IniSection& section) { return upperCased(section.name) == upper; });
    if (removed == 0)
        return false;
    reindexSections();
    return true;
}

void IniDocument::clear() {
    sections_.clear();
    sectionIndex_.clear();
}

void IniDocument::reindexSections() {
    sectionIndex_.clear();
    for (qsizetype i = 0; i < qsizetype(sections_.size()); ++i)
        sectionIndex_.insert(upperCased(sections_[i].name), i);
}

} // namespace localize
