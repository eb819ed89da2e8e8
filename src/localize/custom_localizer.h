#pragma once

#include "custom_language_source.h"

#include <QObject>
#include <QPointer>
#include <functional>

// The base of a window's localizer: bound to a language source, which registers
// it and drives it through Localize, LanguageChanging and LanguageChanged.
//
// Loading: a window places its localizer between beginLoading() and endLoading();
// a source assigned meanwhile is kept as PendingSource and bound at the end.
class TQCustomLocalizer : public QObject {
    Q_OBJECT
public:
    using LanguageChangingEvent =
        std::function<void(QObject* sender, int languageIndex, bool& allowChange)>;
    using NotifyEvent = std::function<void(QObject* sender)>;

    // The owner is the window; it becomes the QObject parent.
    explicit TQCustomLocalizer(QObject* owner);
    ~TQCustomLocalizer() override;

    QObject* Owner() const { return parent(); }

    TQCustomLanguageSource* Source() const { return source_; }
    TQCustomLanguageSource* PendingSource() const { return pendingSource_; }
    void SetSource(TQCustomLanguageSource* source);

    bool ClearBeforeSave() const { return clearBeforeSave_; }
    void SetClearBeforeSave(bool clear) { clearBeforeSave_ = clear; }

    void beginLoading() { loading_ = true; }
    void endLoading();
    bool isLoading() const { return loading_; }

    // Applies the source's active language to the window.
    virtual void Localize() = 0;
    // Writes the window's texts into the source's active language.
    virtual void SaveToSource();
    // Told before every language change; the answer is not consulted.
    virtual void LanguageChanging(int languageIndex, bool& allowChange);
    virtual void LanguageChanged();

    // From the bound source, while it is being destroyed: unbinds and, unless the
    // localizer itself is going away, returns the window to its design texts.
    void SourceDestroying(TQCustomLanguageSource* source);

    // Design-time display texts; they carry nothing.
    QString About() const { return {}; }
    void SetAbout(const QString&) {}
    QString _Version() const { return {}; }
    void Set_Version(const QString&) {}

    LanguageChangingEvent OnLanguageChanging;
    NotifyEvent OnLanguageChanged;

protected:
    // The window's section name in the language files.
    QString ownerName() const;
    // True once the localizer or its window has begun to be destroyed.
    virtual bool isDestroying() const { return destroying_; }

private:
    void bindSource(TQCustomLanguageSource* source);

    TQCustomLanguageSource* source_ = nullptr;
    QPointer<TQCustomLanguageSource> pendingSource_;
    bool clearBeforeSave_ = false;
    bool sourceAssigned_ = false;
    bool loading_ = false;
    bool destroying_ = false;
};
