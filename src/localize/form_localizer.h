#pragma once

#include "custom_localizer.h"

#include <QFlags>
#include <QStringList>
#include <functional>
#include <optional>

enum TSaveOption {
    soSaveEmpty = 0x1,               // capture and write empty texts too
    soIgnoreDependencyIfEmpty = 0x2, // an empty dependency falls back to the property itself
    soIncludeFrames = 0x4,           // walks descend into components that own components
};
Q_DECLARE_FLAGS(TSaveOptions, TSaveOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSaveOptions)

// The localizer of one window. While a translation is active it sets the window's
// properties named in PropNames from the window's section of the language file;
// before the first translation it keeps the design texts in Originals ("key=encoded
// value" lines, keys as in the language files) and puts them back when the
// original language returns. It also writes the window's texts into the active
// language file (SaveToSource), which is how language files are made.
//
// The owner must be the window (a kit::Form or kit::MainForm); the localizer
// places itself last in the window's component list.
class TQFormLocalizer : public TQCustomLocalizer {
    Q_OBJECT
public:
    using PropertyQueryEvent = std::function<void(
        QObject* sender, QObject* obj, const QString& propName, QString& newValue, bool& allow)>;
    using PropertyDoneEvent = std::function<void(QObject* sender, QObject* obj,
                                                 const QString& propName, const QString& value)>;

    // Throws EQLocalError without an owner or when the owner has a localizer already.
    explicit TQFormLocalizer(QObject* owner);

    const QStringList& PropNames() const { return propNames_; }
    void SetPropNames(const QStringList& names);
    const QStringList& Originals() const { return originals_; }
    void SetOriginals(const QStringList& lines) { originals_ = lines; }
    const QStringList& Dependencies() const { return dependencies_; }
    void SetDependencies(const QStringList& lines);
    const QStringList& Excluded() const { return excluded_; }
    void SetExcluded(const QStringList& lines);
    TSaveOptions SaveOptions() const { return saveOptions_; }
    void SetSaveOptions(TSaveOptions options) { saveOptions_ = options; }

    // Takes over the other localizer's source and settings.
    void Assign(const TQFormLocalizer& other);

    void Localize() override;
    void SaveToSource() override;
    void LanguageChanging(int languageIndex, bool& allowChange) override;
    void LanguageChanged() override;
    virtual void LocalizeSection(const QString& section);
    virtual void SaveSection(const QString& section);

    PropertyQueryEvent OnPropertyLocalizing;
    PropertyDoneEvent OnPropertyLocalized;
    PropertyQueryEvent OnPropertySaving;
    PropertyDoneEvent OnPropertySaved;

protected:
    virtual void DoPropertyLocalizing(QObject* obj, const QString& propName, bool& allow,
                                      QString& value);
    virtual void DoPropertyLocalized(QObject* obj, const QString& propName, const QString& value);
    virtual void DoPropertySaving(QObject* obj, const QString& propName, bool& allow,
                                  QString& value);
    virtual void DoPropertySaved(QObject* obj, const QString& propName, const QString& value);

    bool isDestroying() const override;

private:
    // An object and the name of one of its properties, as a key names them.
    struct Target {
        QObject* object = nullptr;
        QString property;
    };
    // Where a walk puts the texts: into a list of originals, or into the source.
    struct WalkSink {
        QStringList* originals = nullptr;
        QString section;
    };

    QObject* window() const { return Owner(); }
    bool translationActive() const;

    Target findTarget(const QString& key) const;
    void applyValue(const Target& target, const QStringList& allowed, const QString& value);
    void restoreOriginals(const QStringList& names);
    void applyFontSettings(quint8 charSet, int biDiMode);

    QList<QObject*> walkedObjects(bool skipExcluded) const;
    void walk(const QStringList& names, const WalkSink& sink);
    void handleObject(QObject* object, const QString& prefix, const QStringList& names,
                      const WalkSink& sink);
    std::optional<QString> textOf(QObject* object, const QString& name, const QString& prefix,
                                  const QStringList& names, const WalkSink& sink);
    Target resolveDependency(QObject* object, const QString& name) const;
    QString keyOf(const QObject* object, const QString& prefix, const QString& name) const;

    QStringList propNames_{QStringLiteral("Caption"), QStringLiteral("Hint")};
    QStringList originals_;
    QStringList dependencies_;
    QStringList excluded_;
    TSaveOptions saveOptions_;
    bool ownerHasComponents_ = false;
};

// Places the localizer "QFormLocalizer1" on a window and binds it to the program's
// language source, as every localized window does while it is created.
template <class Window>
TQFormLocalizer* placeFormLocalizer(Window* window, const QStringList& propNames,
                                    TQCustomLanguageSource* source) {
    auto* localizer = window->template add<TQFormLocalizer>({.name = "QFormLocalizer1"});
    localizer->beginLoading();
    localizer->SetPropNames(propNames);
    localizer->SetSource(source);
    localizer->endLoading();
    return localizer;
}
