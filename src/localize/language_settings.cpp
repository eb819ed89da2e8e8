/*
 * Reads and sets the reading direction and font character set either in this object's fields or in
 * the active language's "General Settings" section. The getters choose by ActiveLanguage(), the
 * setters by writesStoredValues(). The section is reached through the source's current section,
 * which other users of the source share, so readGeneral and writeGeneral switch it and put it
 * back.
 */
#include "language_settings.h"

#include "char_sets.h"
#include "custom_language_source.h"
#include "local_error.h"

namespace {

const QString kGeneralSettings = QStringLiteral("General Settings");

} // namespace

TQLanguageSettings::TQLanguageSettings(TQCustomLanguageSource* source)
    : source_(source) {
    if (!source_)
        throw EQLocalError(QStringLiteral("Language source must be specified!"));
}

QString TQLanguageSettings::readGeneral(const QString& key, const QString& def) const {
    const QString remembered = source_->GetSection();
    source_->SetSection(kGeneralSettings);
    QString value;
    try {
        value = source_->ReadValue(key, def);
    } catch (...) {
        // Restored on the failing path too, or the caller's next read would go to the general
        // settings.
        source_->SetSection(remembered);
        throw;
    }
    source_->SetSection(remembered);
    return value;
}

TBiDiMode TQLanguageSettings::BiDiMode() const {
    if (source_->ActiveLanguage() == -1)
        return biDiMode_;
    bool ok = false;
    const int mode = readGeneral(QStringLiteral("BiDiMode"), QStringLiteral("0")).toInt(&ok, 10);
    // The range is checked before the cast: "2" gives bdRightToLeftNoAlign, while "7" and "abc"
    // give bdLeftToRight.
    return ok && mode >= 0 && mode <= 3 ? static_cast<TBiDiMode>(mode) : bdLeftToRight;
}

quint8 TQLanguageSettings::FontCharSet() const {
    if (source_->ActiveLanguage() == -1)
        return fontCharSet_;
    return localize::charSetFromName(
        readGeneral(QStringLiteral("FontCharSet"), QStringLiteral("DEFAULT_CHARSET")));
}

// The getters do not ask IsReadOnly(): a value set while a read-only translation is active waits
// in the fields until the original language is active.
bool TQLanguageSettings::writesStoredValues() const {
    return source_->ActiveLanguage() == -1 || source_->IsReadOnly();
}

void TQLanguageSettings::writeGeneral(const QString& key, const QString& value) {
    const QString remembered = source_->GetSection();
    source_->SetSection(kGeneralSettings);
    try {
        source_->WriteValue(key, value);
    } catch (...) {
        source_->SetSection(remembered);
        throw;
    }
    source_->SetSection(remembered);
}

void TQLanguageSettings::SetBiDiMode(TBiDiMode mode) {
    if (source_->isLoading())
        return;
    if (writesStoredValues())
        biDiMode_ = mode;
    else
        writeGeneral(QStringLiteral("BiDiMode"), QString::number(int(mode)));
}

void TQLanguageSettings::SetFontCharSet(quint8 charSet) {
    if (source_->isLoading())
        return;
    // Stored as a name, not a number, because FontCharSet() reads it back through charSetFromName.
    if (writesStoredValues())
        fontCharSet_ = charSet;
    else
        writeGeneral(QStringLiteral("FontCharSet"), localize::charSetName(charSet));
}

// Has no isLoading() check, so it also works while the setters ignore their calls.
void TQLanguageSettings::setStoredValues(TBiDiMode mode, quint8 charSet) {
    biDiMode_ = mode;
    fontCharSet_ = charSet;
}
