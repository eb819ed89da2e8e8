#pragma once

#include "custom_language_source.h"
#include "language_file.h"

#include <memory>

// A source whose languages are files: the text after "=" of a Languages line.
class TQFileLanguageSource : public TQCustomLanguageSource {
    Q_OBJECT
public:
    explicit TQFileLanguageSource(QObject* owner = nullptr);

    // The extension language files carry; kept with the configuration only.
    const QString& DefaultFileExt() const { return defaultFileExt_; }
    void SetDefaultFileExt(const QString& ext) { defaultFileExt_ = ext; }

    // -1: empty; otherwise the file of the first line named like line index.
    QString GetLanguageFileName(int index) const;

    // The folder the language files are read from (the program's own folder in the
    // program). Empty: the names are used as they stand, a relative one found in the
    // working directory.
    const QString& LanguageFolder() const { return languageFolder_; }
    void SetLanguageFolder(const QString& folder) { languageFolder_ = folder; }

    // Where the file of a language is read; empty for -1, and for a name that would
    // lead out of LanguageFolder (a path rather than a file name).
    QString LanguageFilePath(int index) const;

private:
    QString defaultFileExt_ = QStringLiteral("lng");
    QString languageFolder_;
};

// The language source of the program: the active language's file is read into a
// TQLanguageFile when the language becomes active, from LanguageFolder. A file that
// is not there gives an empty language, and MissingLanguageFile names it.
class TQLanguageSource : public TQFileLanguageSource {
    Q_OBJECT
public:
    explicit TQLanguageSource(QObject* owner = nullptr);
    ~TQLanguageSource() override;

    bool SortSections() const { return sortSections_; }
    void SetSortSections(bool sort) { sortSections_ = sort; }

    // The open file; nullptr while the original language is active.
    TQLanguageFile* LanguageFile() const { return languageFile_.get(); }
    // The file name of the active language when its file was not found, else empty.
    const QString& MissingLanguageFile() const { return missingLanguageFile_; }

    void OpenLanguage() override;
    void CloseLanguage() override;
    bool IsReadOnly() const override { return false; }

    QString ReadValue(const QString& key, const QString& def) override;
    void ReadSectionEntries(QStringList& list) override;

protected:
    void storeValue(const QString& key, const QString& value) override;
    void storeSectionEntries(const QStringList& list) override;
    void eraseSection() override;
    void clearAll() override;

private:
    void sortIfWanted(QStringList& list) const;

    bool sortSections_ = false;
    std::unique_ptr<TQLanguageFile> languageFile_;
    QString missingLanguageFile_;
};
