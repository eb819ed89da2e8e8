#pragma once

#include <QString>

class TQCustomLanguageSource;

// Reading direction of a language.
enum TBiDiMode : quint8 {
    bdLeftToRight = 0,
    bdRightToLeft = 1,
    bdRightToLeftNoAlign = 2,
    bdRightToLeftReadingOnly = 3,
};

// The per-language settings of a source: reading direction and font character
// set. While the original language is active they are the values stored here;
// for a translation they come from the "General Settings" section of its file.
class TQLanguageSettings {
public:
    // Throws EQLocalError without a source.
    explicit TQLanguageSettings(TQCustomLanguageSource* source);
    TQLanguageSettings(const TQLanguageSettings&) = delete;
    TQLanguageSettings& operator=(const TQLanguageSettings&) = delete;

    TQCustomLanguageSource* Source() const { return source_; }

    TBiDiMode BiDiMode() const;
    quint8 FontCharSet() const;
    void SetBiDiMode(TBiDiMode mode);
    void SetFontCharSet(quint8 charSet);

    // Takes over the values as this object's stored ones, without writing a file.
    void setStoredValues(TBiDiMode mode, quint8 charSet);

private:
    QString readGeneral(const QString& key, const QString& def) const;
    bool writesStoredValues() const;
    void writeGeneral(const QString& key, const QString& value);

    TQCustomLanguageSource* source_;
    TBiDiMode biDiMode_ = bdLeftToRight;
    quint8 fontCharSet_ = 1;
};
