#pragma once

#include <QLocale>
#include <cstdlib>

// What the fuzz targets share.

// Ends the run, so the fuzzer keeps the input, when a property does not hold.
inline void check(bool holds) {
    if (!holds)
        std::abort();
}

// Makes one of the locales whose forms the program is tested with the user's own,
// chosen by a byte of the input, and returns it.
inline QLocale localeForInput(unsigned char choice) {
    static const char* const names[] = {"da_DK", "de_DE", "sv_SE", "nb_NO", "en_US", "en_GB"};
    const QLocale locale(names[choice % 6]);
    QLocale::setDefault(locale);
    return locale;
}
