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

private:
    QString defaultFileExt_ = QStringLiteral("lng");
};

// The language source of the program: the active language's file is read into a
// TQLanguageFile when the language becomes active. File names are used as they
// stand, so a relative one is found in the working directory.
class TQLanguageSource : public TQFileLanguageSource {
    Q_OBJECT
public:
    explicit TQLanguageSource(QObject* owner = nullptr);
    ~TQLanguageSource() override;

    bool SortSections() const { return sortSections_; }
    void SetSortSections(bool sort) { sortSections_ = sort; }

    // The open file; nullptr while the original language is active.
    TQLanguageFile* LanguageFile() const { return languageFile_.get(); }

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
};
