/*
 * Picks one of five texts by language index and shows it; inform and warn both rely on textFor, so
 * they accept the same indexes.
 */
#include "language_texts.h"

#include "kit/dialogs.h"

namespace plants {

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

void inform(const LanguageTexts& texts, int languageIndex) {
    // Tests whether there is a text, not whether it is empty: an empty text still opens a box.
    if (const auto text = textFor(texts, languageIndex))
        kit::Dialogs::information(*text);
}

void warn(const LanguageTexts& texts, int languageIndex) {
    if (const auto text = textFor(texts, languageIndex))
        kit::Dialogs::warning(*text);
}

} // namespace plants
