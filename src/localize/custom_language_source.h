#pragma once

#include "language_settings.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

class TQCustomLocalizer;

// The languages of the user interface and which one is active. Index -1 is the
// original language (the windows' design texts, named OriginalName); 0 and up
// are the lines of Languages, "name=file".
//
// Loading: the owner applies the stored configuration between beginLoading() and
// endLoading(); an ActiveLanguage assigned meanwhile waits as PendingLanguage.
class TQCustomLanguageSource : public QObject {
    Q_OBJECT
public:
    using LanguageChangingEvent =
        std::function<void(QObject* sender, int languageIndex, bool& allowChange)>;
    using NotifyEvent = std::function<void(QObject* sender)>;

    explicit TQCustomLanguageSource(QObject* owner = nullptr);
    ~TQCustomLanguageSource() override;

    int ActiveLanguage() const { return activeLanguage_; }
    void SetActiveLanguage(int index);
    int PendingLanguage() const { return pendingLanguage_; }
    bool NotificationsEnabled() const { return notificationsEnabled_; }

    void beginLoading() { loading_ = true; }
    void endLoading();
    bool isLoading() const { return loading_; }

    const QStringList& Languages() const { return languages_; }
    void SetLanguages(const QStringList& languages);
    const QString& OriginalName() const { return originalName_; }
    void SetOriginalName(const QString& name) { originalName_ = name; }

    QString GetLanguageName(int index) const;

    TQLanguageSettings& ActiveSettings() { return activeSettings_; }
    const TQLanguageSettings& ActiveSettings() const { return activeSettings_; }
    void SetActiveSettings(const TQLanguageSettings& settings);

    const QList<TQCustomLocalizer*>& Localizers() const { return localizers_; }
    void RegisterLocalizer(TQCustomLocalizer* localizer);
    void UnregisterLocalizer(TQCustomLocalizer* localizer);
    void LocalizeAll();

    // A localizer bound to this source asks to be told when it is destroyed.
    void AddFreeNotification(TQCustomLocalizer* localizer);
    void RemoveFreeNotification(TQCustomLocalizer* localizer);

    virtual void NotifyLanguageChanging(int languageIndex, bool& allowChange);
    virtual void NotifyLanguageChanged();
    virtual void OpenLanguage() {}
    virtual void CloseLanguage() {}

    // The section that the storage operations act on.
    QString GetSection() const { return currentSection_; }
    void SetSection(const QString& section);
    virtual bool IsReadOnly() const { return true; }

    // Storage of the active language. The writing ones refuse on a read-only source.
    virtual QString ReadValue(const QString& key, const QString& def) = 0;
    void WriteValue(const QString& key, const QString& value);
    virtual void ReadSectionEntries(QStringList& list) = 0;
    void WriteSectionEntries(const QStringList& list);
    void EraseCurrentSection();
    void ClearStorage();

    // Design-time display texts; they carry nothing.
    QString About() const { return {}; }
    void SetAbout(const QString&) {}
    QString _Version() const { return {}; }
    void Set_Version(const QString&) {}

    LanguageChangingEvent OnLanguageChanging;
    NotifyEvent OnLanguageChanged;

protected:
    virtual void storeValue(const QString& key, const QString& value) = 0;
    virtual void storeSectionEntries(const QStringList& list) = 0;
    virtual void eraseSection() = 0;
    virtual void clearAll() = 0;

private:
    void checkWritable() const;
    void checkIndex(int index) const;

    int activeLanguage_ = -1;
    int pendingLanguage_ = -1;
    bool notificationsEnabled_ = false;
    bool loading_ = false;
    QList<TQCustomLocalizer*> localizers_;
    QList<TQCustomLocalizer*> freeNotifications_;
    QString originalName_ = QStringLiteral("Original");
    QStringList languages_;
    QString currentSection_;
    TQLanguageSettings activeSettings_;
};
