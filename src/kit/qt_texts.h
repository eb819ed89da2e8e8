#pragma once

#include <QLocale>

namespace kit {

// Qt's own texts that the program's windows show (the buttons of message boxes,
// the file dialog, the print preview and print dialogs, the context menus of edits
// and scroll bars) in the interface language, switched whenever it changes.
// Qt's catalogues of the system serve where they exist (Danish, German; Nynorsk
// under Norwegian and the older Swedish catalogue under Swedish); the program's
// own catalogues (resources/qt-texts) fill what they lack and give Norwegian
// Bokmål and Swedish whole. English needs none. The program calls this once.
void installQtTexts();

// The locale whose names of months and days the interface language uses (the
// calendar's); numbers, dates and money keep the forms of the system locale.
QLocale interfaceLocale(int languageIndex);

} // namespace kit
