#pragma once

#include <QLocale>

// Makes a locale the user's own for the life of the guard.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale)
        : previous_(QLocale()) {
        QLocale::setDefault(locale);
    }
    ~LocaleGuard() { QLocale::setDefault(previous_); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale previous_;
};

// The locales whose forms the engine is tested with.
inline const char* const kTestedLocales[] = {"da_DK", "de_DE", "sv_SE", "nb_NO", "en_US", "en_GB"};
