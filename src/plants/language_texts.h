#pragma once

#include <QString>
#include <optional>

namespace plants {

// One message in the five languages of the program, by language index: -1 Dansk,
// 0 English, 1 Norsk, 2 Svensk, 3 Deutsch.
struct LanguageTexts {
    const char* dansk;
    const char* english;
    const char* norsk;
    const char* svensk;
    const char* deutsch;
};

// The text for a language index, or nothing for an index outside -1..3 (the
// handler then goes on without a message).
std::optional<QString> textFor(const LanguageTexts& texts, int languageIndex);

// Shows the text for the language as an information box; nothing for an unknown index.
void inform(const LanguageTexts& texts, int languageIndex);
// The same as a warning box.
void warn(const LanguageTexts& texts, int languageIndex);

} // namespace plants
