/*
 * Binds a localizer to at most one source and treats a change of source as a change of language
 * when the active indexes differ. Binding enters the localizer in both lists of the source;
 * unbinding and destruction take it out of both, so the source keeps no pointer to a destroyed
 * localizer.
 */
#include "custom_localizer.h"

#include "custom_language_source.h"

#include <utility>

TQCustomLocalizer::TQCustomLocalizer(QObject* owner)
    : QObject(owner) {}

TQCustomLocalizer::~TQCustomLocalizer() {
    destroying_ = true;
    if (source_) {
        source_->UnregisterLocalizer(this);
        source_->RemoveFreeNotification(this);
    }
}

QString TQCustomLocalizer::ownerName() const {
    return Owner() ? Owner()->objectName() : QString();
}

void TQCustomLocalizer::SetSource(TQCustomLanguageSource* source) {
    if (loading_) {
        pendingSource_ = source;
        sourceAssigned_ = true;
        return;
    }
    bindSource(source);
}

void TQCustomLocalizer::endLoading() {
    loading_ = false;
    // Only a source assigned while loading is bound; otherwise the binding stays.
    if (std::exchange(sourceAssigned_, false))
        bindSource(pendingSource_);
}

void TQCustomLocalizer::bindSource(TQCustomLanguageSource* source) {
    if (source == source_)
        return;
    if (source_) {
        source_->UnregisterLocalizer(this);
        source_->RemoveFreeNotification(this);
    }
    // No source counts as index -1, so leaving a source at language 2 is a change from 2 to -1.
    const int newIndex = source ? source->ActiveLanguage() : -1;
    const int oldIndex = source_ ? source_->ActiveLanguage() : -1;
    if (newIndex != oldIndex) {
        bool allow = true;
        LanguageChanging(newIndex, allow);
    }
    // LanguageChanging must run before this assignment and LanguageChanged after it, because
    // overrides look at Source() to see which language is left and which is reached.
    source_ = source;
    if (newIndex != oldIndex)
        LanguageChanged();
    if (source) {
        source->AddFreeNotification(this);
        // May call Localize at once, which needs source_ to be set already.
        source->RegisterLocalizer(this);
    }
    pendingSource_ = nullptr;
}

void TQCustomLocalizer::SaveToSource() {
    if (clearBeforeSave_ && source_) {
        // The section must be selected first, as the erasing acts on the current one. A read-only
        // source throws here.
        source_->SetSection(ownerName());
        source_->EraseCurrentSection();
    }
}

void TQCustomLocalizer::LanguageChanging(int languageIndex, bool& allowChange) {
    if (OnLanguageChanging)
        OnLanguageChanging(this, languageIndex, allowChange);
}

void TQCustomLocalizer::LanguageChanged() {
    if (OnLanguageChanged)
        OnLanguageChanged(this);
}

void TQCustomLocalizer::SourceDestroying(TQCustomLanguageSource* source) {
    if (source != source_)
        return;
    bindSource(nullptr);
    if (!isDestroying())
        Localize();
}
