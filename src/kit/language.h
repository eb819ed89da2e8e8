#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace kit {

// The interface language of the program by its index: -1 Dansk (the design texts),
// 0 English, 1 Norsk, 2 Svensk, 3 Deutsch. The shell sets it whenever the active
// language changes; the kit's own messages, the engine's messages and Qt's dialogs
// follow it.
int interfaceLanguage();
void setInterfaceLanguage(int languageIndex);

// Tells who cares (Qt's translations, open dialogs) that the interface language changed.
class InterfaceLanguage : public QObject {
    Q_OBJECT
public:
    static InterfaceLanguage& instance();

signals:
    void changed(int languageIndex);

private:
    InterfaceLanguage() = default;
};

// One message in the five languages of the program, by language index.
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
// The text in the interface language; Danish for an index outside -1..3.
QString textInInterfaceLanguage(const LanguageTexts& texts);

// Shows the text for the language as an information box; nothing for an unknown index.
void inform(const LanguageTexts& texts, int languageIndex);
// The same as a warning box.
void warn(const LanguageTexts& texts, int languageIndex);

} // namespace kit
