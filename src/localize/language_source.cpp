#include "language_source.h"

#include "name_value_lines.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

using localize::lineName;
using localize::valueOfName;

TQFileLanguageSource::TQFileLanguageSource(QObject* owner)
    : TQCustomLanguageSource(owner) {}

QString TQFileLanguageSource::GetLanguageFileName(int index) const {
    if (index == -1)
        return {};
    return valueOfName(Languages(), GetLanguageName(index));
}

QString TQFileLanguageSource::LanguageFilePath(int index) const {
    const QString name = GetLanguageFileName(index);
    if (languageFolder_.isEmpty() || name.isEmpty())
        return name;
    // Only a plain file name names a file of the folder.
    if (name.contains(u'/') || name.contains(u'\\') || name == QStringLiteral(".") ||
        name == QStringLiteral(".."))
        return {};
    return QDir(languageFolder_).filePath(name);
}

TQLanguageSource::TQLanguageSource(QObject* owner)
    : TQFileLanguageSource(owner) {}

TQLanguageSource::~TQLanguageSource() {
    if (ActiveLanguage() >= 0)
        TQLanguageSource::CloseLanguage();
}

void TQLanguageSource::OpenLanguage() {
    CloseLanguage();
    if (ActiveLanguage() < 0)
        return;
    const QString path = LanguageFilePath(ActiveLanguage());
    if (!QFileInfo(path).isFile())
        missingLanguageFile_ = GetLanguageFileName(ActiveLanguage());
    // A name that leads out of the folder reads nothing: an empty language.
    languageFile_ = std::make_unique<TQLanguageFile>(path.isEmpty() ? QString() : path);
}

void TQLanguageSource::CloseLanguage() {
    languageFile_.reset();
    missingLanguageFile_.clear();
}

QString TQLanguageSource::ReadValue(const QString& key, const QString& def) {
    if (!languageFile_ || key.isEmpty())
        return def;
    return languageFile_->ReadString(GetSection(), key, def);
}

void TQLanguageSource::sortIfWanted(QStringList& list) const {
    // Whole lines are compared, not names: "a b=1" comes before "a=2", as a space sorts below "=".
    if (sortSections_)
        std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
}

void TQLanguageSource::ReadSectionEntries(QStringList& list) {
    if (!languageFile_)
        return;
    list.clear();
    languageFile_->ReadSectionValues(GetSection(), list);
    sortIfWanted(list);
}

void TQLanguageSource::storeValue(const QString& key, const QString& value) {
    if (languageFile_ && !key.isEmpty())
        languageFile_->WriteString(GetSection(), key, value);
}

void TQLanguageSource::storeSectionEntries(const QStringList& list) {
    if (!languageFile_)
        return;
    QStringList lines = list;
    sortIfWanted(lines);
    // Of repeated names the first line's value is written: a=1, a=2 stores 1. Each write saves the
    // file, so an exception midway leaves the earlier entries saved.
    for (const QString& line : lines) {
        const QString name = lineName(line);
        // A line without a name would make a key that nothing can read.
        if (!name.isEmpty())
            languageFile_->WriteString(GetSection(), name, valueOfName(lines, name));
    }
}

void TQLanguageSource::eraseSection() {
    if (languageFile_ && !GetSection().isEmpty())
        languageFile_->EraseSection(GetSection());
}

void TQLanguageSource::clearAll() {
    if (languageFile_)
        languageFile_->Clear();
}
