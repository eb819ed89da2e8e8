/*
 * Holds the index of the active language and leads the bound localizers through each change of it:
 * ask, close the old language, open the new one, localize, then tell. Localizers stand in two
 * lists, one for language changes and one for the news that the source is being destroyed. The
 * public writing calls check for a read-only source before they reach the storage functions of the
 * subclass. While loading, an assigned language is only remembered, and endLoading applies it.
 */
#include "custom_language_source.h"

#include "custom_localizer.h"
#include "local_error.h"

TQCustomLanguageSource::TQCustomLanguageSource(QObject* owner)
    : QObject(owner)
    , activeSettings_(this) {}

TQCustomLanguageSource::~TQCustomLanguageSource() {
    // The localizers still bound return their windows to the design texts; they
    // unregister themselves on the way.
    const QList<TQCustomLocalizer*> bound = freeNotifications_;
    for (TQCustomLocalizer* localizer : bound) {
        if (freeNotifications_.contains(localizer))
            localizer->SourceDestroying(this);
    }
}

void TQCustomLanguageSource::checkIndex(int index) const {
    // With three languages -1 to 2 pass and 3 throws; with an empty list only -1 passes.
    if (index < -1 || index > languages_.size() - 1)
        throw EQLocalError(QStringLiteral("Index out of bounds (%1)").arg(index));
}

void TQCustomLanguageSource::SetActiveLanguage(int index) {
    if (loading_) {
        // The index is kept unchecked, because the languages may not be assigned yet. Switching
        // notifications off lets endLoading apply it without asking or telling anyone.
        pendingLanguage_ = index;
        notificationsEnabled_ = false;
        return;
    }
    checkIndex(index);
    if (index != activeLanguage_) {
        if (notificationsEnabled_) {
            bool allow = true;
            NotifyLanguageChanging(index, allow);
            // A refusal returns before anything is closed, so the old language stays active and
            // open.
            if (!allow)
                return;
        }
        // CloseLanguage still sees the old index and OpenLanguage already sees the new one.
        // LocalizeAll must come after the opening, since the localizers read their entries from
        // this source.
        if (activeLanguage_ >= 0)
            CloseLanguage();
        activeLanguage_ = index;
        if (index >= 0)
            OpenLanguage();
        LocalizeAll();
        if (notificationsEnabled_)
            NotifyLanguageChanged();
    }
    // Also reached when the index did not change, so the first completed call turns on the
    // notifications for the later ones.
    notificationsEnabled_ = true;
}

void TQCustomLanguageSource::endLoading() {
    // Cleared first, otherwise SetActiveLanguage would only store the index again. A pending index
    // outside the list is dropped without an error.
    loading_ = false;
    if (pendingLanguage_ >= -1 && pendingLanguage_ <= languages_.size() - 1)
        SetActiveLanguage(pendingLanguage_);
}

void TQCustomLanguageSource::SetLanguages(const QStringList& languages) {
    if (&languages == &languages_)
        return;
    languages_ = languages;
    // An index counts the lines of the old list, so it means nothing in the new one. While loading
    // this call sets pendingLanguage_ to -1, so the languages must be assigned before the active
    // language.
    SetActiveLanguage(-1);
}

QString TQCustomLanguageSource::GetLanguageName(int index) const {
    if (index == -1)
        return originalName_;
    checkIndex(index);
    const QString& line = languages_[index];
    // "German=german.lng" gives "German"; a line without an equals sign gives an empty name.
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.first(eq);
}

void TQCustomLanguageSource::SetActiveSettings(const TQLanguageSettings& settings) {
    if (&settings != &activeSettings_)
        activeSettings_.setStoredValues(settings.BiDiMode(), settings.FontCharSet());
}

void TQCustomLanguageSource::RegisterLocalizer(TQCustomLocalizer* localizer) {
    if (!localizer || localizers_.contains(localizer))
        return;
    localizers_.append(localizer);
    // A localizer that joins late catches up at once instead of waiting for the next change.
    if (activeLanguage_ >= 0)
        localizer->Localize();
}

void TQCustomLanguageSource::UnregisterLocalizer(TQCustomLocalizer* localizer) {
    localizers_.removeAll(localizer);
}

void TQCustomLanguageSource::AddFreeNotification(TQCustomLocalizer* localizer) {
    if (localizer && !freeNotifications_.contains(localizer))
        freeNotifications_.append(localizer);
}

void TQCustomLanguageSource::RemoveFreeNotification(TQCustomLocalizer* localizer) {
    freeNotifications_.removeAll(localizer);
}

// The calls below go through a copy of the list: a localizer's handler may close
// its window, which unregisters that localizer.
void TQCustomLanguageSource::LocalizeAll() {
    const QList<TQCustomLocalizer*> localizers = localizers_;
    for (TQCustomLocalizer* localizer : localizers) {
        if (localizers_.contains(localizer))
            localizer->Localize();
    }
}

void TQCustomLanguageSource::NotifyLanguageChanging(int languageIndex, bool& allowChange) {
    const QList<TQCustomLocalizer*> localizers = localizers_;
    for (TQCustomLocalizer* localizer : localizers) {
        if (!localizers_.contains(localizer))
            continue;
        // Each localizer gets a fresh flag whose answer is dropped; only the source's own
        // OnLanguageChanging handler receives allowChange.
        bool allow = true;
        localizer->LanguageChanging(languageIndex, allow);
    }
    if (OnLanguageChanging)
        OnLanguageChanging(this, languageIndex, allowChange);
}

void TQCustomLanguageSource::NotifyLanguageChanged() {
    const QList<TQCustomLocalizer*> localizers = localizers_;
    for (TQCustomLocalizer* localizer : localizers) {
        if (localizers_.contains(localizer))
            localizer->LanguageChanged();
    }
    if (OnLanguageChanged)
        OnLanguageChanged(this);
}

void TQCustomLanguageSource::SetSection(const QString& section) {
    if (section != currentSection_)
        currentSection_ = section;
}

void TQCustomLanguageSource::checkWritable() const {
    if (IsReadOnly())
        throw EQLocalError(QStringLiteral("Cannot write to source file (ReadOnly = True)!"));
}

void TQCustomLanguageSource::WriteValue(const QString& key, const QString& value) {
    checkWritable();
    storeValue(key, value);
}

void TQCustomLanguageSource::WriteSectionEntries(const QStringList& list) {
    checkWritable();
    storeSectionEntries(list);
}

void TQCustomLanguageSource::EraseCurrentSection() {
    checkWritable();
    eraseSection();
}

void TQCustomLanguageSource::ClearStorage() {
    checkWritable();
    clearAll();
}
