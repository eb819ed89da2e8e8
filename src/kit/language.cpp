/*
 * Holds the program's current interface language and picks message texts by it or by an index
 * given by the caller. textFor makes the choice for both paths; they differ only in what happens
 * when it finds no text.
 */
#include "language.h"

#include "dialogs.h"

namespace kit {

namespace {
int currentLanguage = -1;
}

int interfaceLanguage() {
    return currentLanguage;
}

void setInterfaceLanguage(int languageIndex) {
    // Setting the same language again emits nothing, so listeners run only on a real change.
    if (languageIndex == currentLanguage)
        return;
    // Stored before the signal, so listeners that call interfaceLanguage already read the new
    // value.
    currentLanguage = languageIndex;
    emit InterfaceLanguage::instance().changed(languageIndex);
}

InterfaceLanguage& InterfaceLanguage::instance() {
    static InterfaceLanguage notifier;
    return notifier;
}

std::optional<QString> textFor(const LanguageTexts& texts, int languageIndex) {
    switch (languageIndex) {
    case -1:
        return QString::fromUtf8(texts.dansk);
    case 0:
        return QString::fromUtf8(texts.english);
    case 1:
        return QString::fromUtf8(texts.norsk);
    case 2:
        return QString::fromUtf8(texts.svensk);
    case 3:
        return QString::fromUtf8(texts.deutsch);
    default:
        return std::nullopt;
    }
}

QString textInInterfaceLanguage(const LanguageTexts& texts) {
    // Index 7, for example, gives no text in textFor and so ends in Danish here, while inform and
    // warn stay silent.
    return textFor(texts, interfaceLanguage()).value_or(QString::fromUtf8(texts.dansk));
}

void inform(const LanguageTexts& texts, int languageIndex) {
    if (const auto text = textFor(texts, languageIndex))
        Dialogs::information(*text);
}

void warn(const LanguageTexts& texts, int languageIndex) {
    if (const auto text = textFor(texts, languageIndex))
        Dialogs::warning(*text);
}

} // namespace kit
