/*
 * Puts the texts of a language section into a window's properties and brings the design texts back
 * when the original language returns. The design texts are recorded in originals_ as name=value
 * lines before the first translation. Section lines and recorded lines then take the same path:
 * the dotted key is resolved to an object and a property, and the value is written there if
 * propNames_ or the caller's part of it allows that property. Recording has to happen while the
 * window still shows its design texts, or translated texts would be kept as originals.
 */
#include "form_localizer.h"

#include "char_sets.h"
#include "custom_language_source.h"
#include "ini_document.h"
#include "kit/component_owner.h"
#include "kit/control_names.h"
#include "local_error.h"
#include "name_value_lines.h"
#include "property_access.h"
#include "value_codec.h"

#include <QCoreApplication>
#include <QHash>
#include <QWidget>
#include <algorithm>

using namespace localize;

namespace {

// Runs inside the base class initialiser, so a null owner or a second localizer is refused before
// anything is attached to the window. An owner without a component list skips the search for a
// second localizer.
QObject* checkedOwner(QObject* owner) {
    if (!owner)
        throw EQLocalError(QStringLiteral("Owner is not specified!"));
    if (const kit::ComponentOwner* list = kit::componentOwner(owner)) {
        for (QObject* component : list->components()) {
            if (qobject_cast<TQFormLocalizer*>(component))
                throw EQLocalError(
                    QStringLiteral("'%1' already contains instance of %2 class!")
                        .arg(owner->objectName(), QStringLiteral("TQFormLocalizer")));
        }
    }
    return owner;
}

// The first place of either character, or -1.
qsizetype firstOf(const QString& text, QChar a, QChar b) {
    // For "Columns[2].Title" the dot is at 10 and the bracket at 7, so the result is 7.
    const qsizetype at = text.indexOf(a);
    const qsizetype bt = text.indexOf(b);
    if (at < 0)
        return bt;
    return bt < 0 ? at : std::min(at, bt);
}

} // namespace

TQFormLocalizer::TQFormLocalizer(QObject* owner)
    : TQCustomLocalizer(checkedOwner(owner)) {
    if (kit::ComponentOwner* list = kit::componentOwner(owner)) {
        // Remembered because isDestroying reads a missing list as a window being destroyed, which
        // would be wrong for an owner that had no list to begin with.
        ownerHasComponents_ = true;
        list->insertComponent(this);
        list->setComponentIndex(this, list->componentCount() - 1);
    }
}

bool TQFormLocalizer::isDestroying() const {
    // A window past its component list is being destroyed.
    return TQCustomLocalizer::isDestroying() ||
           (ownerHasComponents_ && !kit::componentOwner(window()));
}

bool TQFormLocalizer::translationActive() const {
    return Source() && Source()->ActiveLanguage() >= 0;
}

void TQFormLocalizer::SetPropNames(const QStringList& names) {
    // The caller may pass the very list PropNames hands out; there is nothing to compare or change
    // then.
    if (&names == &propNames_)
        return;
    // Going from Caption, Hint to Caption, Text gives Hint as removed and Text as added. Names in
    // both lists are left alone, as their recorded originals still hold.
    if (translationActive()) {
        QStringList removed;
        QStringList added;
        for (const QString& name : propNames_) {
            if (!containsLine(names, name))
                removed << name;
        }
        for (const QString& name : names) {
            if (!containsLine(propNames_, name))
                added << name;
        }
        // Runs while propNames_ still has the old names: findTarget needs them to follow a path
        // that leads through a removed object property. The added names have not been translated
        // yet, so what the window shows for them is still the design text.
        restoreOriginals(removed);
        walk(added, {&originals_, ownerName()});
    }
    propNames_ = names;
}

void TQFormLocalizer::SetDependencies(const QStringList& lines) {
    dependencies_ = lines;
    Localize();
}

// The exclusion holds for translating only. restoreOriginals does not look at it, so a recorded
// text comes back even when its key is excluded.
void TQFormLocalizer::SetExcluded(const QStringList& lines) {
    excluded_ = lines;
    Localize();
}

void TQFormLocalizer::Assign(const TQFormLocalizer& other) {
    if (&other == this)
        return;
    SetSource(other.Source());
    SetClearBeforeSave(other.ClearBeforeSave());
    OnLanguageChanging = other.OnLanguageChanging;
    OnLanguageChanged = other.OnLanguageChanged;
    // Comes after SetSource, whose active language decides whether originals are restored and
    // recorded here, and before SetOriginals, because this step edits originals_ itself.
    SetPropNames(other.PropNames());
    SetOriginals(other.Originals());
    SetDependencies(other.Dependencies());
    SetExcluded(other.Excluded());
    SetSaveOptions(other.SaveOptions());
    OnPropertyLocalizing = other.OnPropertyLocalizing;
    OnPropertyLocalized = other.OnPropertyLocalized;
    OnPropertySaving = other.OnPropertySaving;
    OnPropertySaved = other.OnPropertySaved;
}

void TQFormLocalizer::Localize() {
    LocalizeSection(ownerName());
}

void TQFormLocalizer::LanguageChanging(int languageIndex, bool& allowChange) {
    TQCustomLocalizer::LanguageChanging(languageIndex, allowChange);
    // Leaving the design texts: remember them first.
    if ((!Source() || Source()->ActiveLanguage() == -1) && languageIndex >= 0) {
        // Only a change from -1 to 0 or above gets here. On a change from 0 to 1 the window shows
        // translated texts, and recording those would lose the design texts.
        originals_.clear();
        walk(propNames_, {&originals_, ownerName()});
    }
}

void TQFormLocalizer::LanguageChanged() {
    // Handles only the return to the design texts, and does so before the controls are named
    // below, so that the names come from the restored captions.
    if (!Source() || Source()->ActiveLanguage() == -1)
        restoreOriginals(propNames_);
    TQCustomLocalizer::LanguageChanged();
    // A screen reader hears the window's controls by their new captions.
    if (auto* shown = qobject_cast<QWidget*>(window()); shown && !isDestroying())
        kit::nameControls(shown, Source() ? Source()->ActiveLanguage() : -1);
}

void TQFormLocalizer::LocalizeSection(const QString& section) {
    TQCustomLanguageSource* const source = Source();
    // An index past the end of Languages counts as the original language, so a shortened list
    // leads back to the design texts.
    if (!source || source->ActiveLanguage() == -1 ||
        source->ActiveLanguage() >= source->Languages().size()) {
        applyFontSettings(kDefaultCharSet, bdLeftToRight);
        restoreOriginals(propNames_);
        return;
    }
    const TBiDiMode biDiMode = source->ActiveSettings().BiDiMode();
    const quint8 charSet = source->ActiveSettings().FontCharSet();
    applyFontSettings(charSet, biDiMode);

    // Reading acts on the source's current section, so it has to be chosen first.
    source->SetSection(section);
    QStringList entries;
    source->ReadSectionEntries(entries);
    QHash<QString, QString> firstValues; // a repeated key takes its first value
    for (const QString& entry : entries) {
        const QString upper = upperCased(lineName(entry));
        if (!firstValues.contains(upper))
            firstValues.insert(upper, lineValue(entry));
    }
    // Goes through the lines in file order. With "Caption=A" and later "CAPTION=B" both passes
    // write A, since the value comes from firstValues.
    for (const QString& entry : entries) {
        const QString key = lineName(entry);
        // Compared with the whole key, such as "Button1.Caption", not with the property name
        // alone.
        if (containsLine(excluded_, key))
            continue;
        applyValue(findTarget(key), propNames_, firstValues.value(upperCased(key)));
    }
}

// Resolves a key step by step. "Grid1.Columns[2].Title" finds the component Grid1, then its
// property Columns, takes item 2 of that collection and returns it with "Title". A key without a
// dot is a property of the window itself.
TQFormLocalizer::Target TQFormLocalizer::findTarget(const QString& key) const {
    QObject* const win = window();
    if (!key.contains(u'.'))
        return {win, key};
    // Keeps the property name though the object is null, so restoreOriginals can still match the
    // line by name and drop it when its object is gone.
    const Target none{nullptr, key.section(u'.', -1)};
    QObject* current = win;
    QString rest = key;
    bool first = true;
    while (rest.contains(u'.') || rest.contains(u'[')) {
        // The first segment ends only at a dot, so a bracket in it belongs to the name. The loop
        // condition ensures that a separator is found.
        const qsizetype cut = first ? rest.indexOf(u'.') : firstOf(rest, u'.', u'[');
        first = false;
        const QString segment = rest.first(cut);
        rest = rest.sliced(cut + 1);
        // A component is tried before a property, so it wins when both have the same name.
        if (const kit::ComponentOwner* owner = kit::componentOwner(current)) {
            if (QObject* next = owner->findComponent(segment)) {
                current = next;
                continue;
            }
        }
        // Object properties on the way must be listed in propNames_ too, not just the last one.
        if (!containsLine(propNames_, segment))
            return none;
        const QMetaProperty property = findProperty(current, segment);
        QObject* object =
            kindOf(property) == PropertyKind::Object ? readObject(current, property) : nullptr;
        if (!object)
            return none;
        if (!isCollection(object)) {
            current = object;
            continue;
        }
        const qsizetype close = rest.indexOf(u"].");
        if (close < 0)
            return none;
        bool ok = false;
        const int index = rest.first(close).toInt(&ok, 10);
        current = ok ? collectionItem(object, index) : nullptr;
        if (!current)
            return none;
        // Skips the two characters "]." so that "2].Title" leaves "Title".
        rest = rest.sliced(close + 2);
    }
    if (current == win)
        return none;
    return {current, rest};
}

void TQFormLocalizer::applyValue(const Target& target, const QStringList& allowed,
                                 const QString& value) {
    if (!target.object || !containsLine(allowed, target.property))
        return;
    const QMetaProperty property = findProperty(target.object, target.property);
    const PropertyKind kind = kindOf(property);
    if (kind == PropertyKind::Absent)
        return;
    const QString name = QString::fromLatin1(property.name());
    // The handler works on a copy and may replace the text or refuse it before anything is
    // written.
    QString newValue = value;
    bool allow = true;
    DoPropertyLocalizing(target.object, name, allow, newValue);
    if (!allow)
        return;
    if (kind == PropertyKind::Text) {
        // A text that is empty in the window stays empty in every language; with
        // soSaveEmpty empty texts are kept as originals, so they are set as well.
        if (saveOptions_.testFlag(soSaveEmpty) || !readText(target.object, property).isEmpty())
            writeText(target.object, property, newValue);
    } else if (kind == PropertyKind::Object) {
        QObject* object = readObject(target.object, property);
        if (isStringList(object))
            setStringListLines(object, fromCommaText(newValue));
        else if (isGridColumns(object))
            setColumnTitles(object, fromCommaText(newValue));
    }
    DoPropertyLocalized(target.object, name, newValue);
}

// Each restored line is removed, so originals_ keeps only the lines of other names. The index
// moves on only past a line that is kept, because a removal brings the next line to the same
// place.
void TQFormLocalizer::restoreOriginals(const QStringList& names) {
    if (!window() || names.isEmpty())
        return;
    qsizetype i = 0;
    while (i < originals_.size()) {
        const QString line = originals_[i];
        const Target target = findTarget(lineName(line));
        if (!containsLine(names, target.property)) {
            ++i;
            continue;
        }
        applyValue(target, names, decodeValue(lineValue(line)));
        // The handlers called by applyValue may have changed originals_, so the line is removed
        // only if it is still at this place.
        if (i < originals_.size() && originals_[i] == line)
            originals_.removeAt(i);
    }
}

// Qt draws every script with any font, so the character set changes no drawing;
// it is recorded as "FontCharSet" on each control with a font (and for the
// application's hint, menu and icon fonts) where form code can read it.
void TQFormLocalizer::applyFontSettings(quint8 charSet, int biDiMode) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        for (const char* font : {"HintFontCharSet", "MenuFontCharSet", "IconFontCharSet"})
            app->setProperty(font, int(charSet));
    }
    for (QObject* object : walkedObjects(false)) {
        const QMetaProperty font = findProperty(object, u"Font");
        // A property that is merely named Font but holds another type is passed over.
        if (font.isValid() && font.metaType().id() == QMetaType::QFont) {
            object->setProperty("FontCharSet", int(charSet));
            writeEnumeration(object, u"ParentFont", 0);
        }
        if (kindOf(object, u"BiDiMode") == PropertyKind::Enumeration) {
            writeEnumeration(object, u"BiDiMode", biDiMode);
            writeEnumeration(object, u"ParentBiDiMode", 0);
        }
    }
}

void TQFormLocalizer::DoPropertyLocalizing(QObject* obj, const QString& propName, bool& allow,
                                           QString& value) {
    if (OnPropertyLocalizing)
        OnPropertyLocalizing(this, obj, propName, value, allow);
}

void TQFormLocalizer::DoPropertyLocalized(QObject* obj, const QString& propName,
                                          const QString& value) {
    if (OnPropertyLocalized)
        OnPropertyLocalized(this, obj, propName, value);
}

// Without a handler, allow and value stay as the caller passed them.
void TQFormLocalizer::DoPropertySaving(QObject* obj, const QString& propName, bool& allow,
                                       QString& value) {
    if (OnPropertySaving)
        OnPropertySaving(this, obj, propName, value, allow);
}

void TQFormLocalizer::DoPropertySaved(QObject* obj, const QString& propName, const QString& value) {
    if (OnPropertySaved)
        OnPropertySaved(this, obj, propName, value);
}
