/*
 * Holds the wording of the journal and task windows, of the due notice and of the calendar and
 * list exports, as constant tables with one string per language. Code passes an entry to text(),
 * which picks the string for the interface language, and then fills in any %1 and %2 itself. The
 * header must stay included here: its extern declarations give these constants external linkage,
 * which a const at namespace scope would otherwise lack, and other files could not link to them.
 */
#include "journal_texts.h"

namespace journal::texts {

// The order within an entry is Danish, English, Norwegian, Swedish, German, here and in the
// entries below. Some are set in columns, so read them along the row, not down.
const kit::LanguageTexts kNoDate{
    "Skriv en dato.",           "Enter a date.", "Skriv inn en dato.", "Ange ett datum.",
    "Geben Sie ein Datum ein.",
};

const kit::LanguageTexts kBadAmount{
    "Mængden skal være et tal.",   "The amount must be a number.",   "Mengden må være et tall.",
    "Mängden måste vara ett tal.", "Die Menge muss eine Zahl sein.",
};

const kit::LanguageTexts kNoTaskText{
    "Skriv hvad opgaven går ud på.",
    "Enter what the task is.",
    "Skriv hva oppgaven går ut på.",
    "Ange vad uppgiften gäller.",
    "Geben Sie an, worin die Aufgabe besteht.",
};

// The range 1 to 999 is written out in all five strings; if the accepted range changes, they must
// change with it. The quoted word is the field's name in that language, with the quotation marks
// usual there.
const kit::LanguageTexts kBadEvery{
    "Skriv et helt tal fra 1 til 999 ved \"Hver\".",
    "Enter a whole number from 1 to 999 at \"Every\".",
    "Skriv et heltall fra 1 til 999 ved «Hver».",
    "Ange ett heltal från 1 till 999 vid \"Var\".",
    "Geben Sie bei „Alle“ eine ganze Zahl von 1 bis 999 ein.",
};

const kit::LanguageTexts kDeleteEntry{
    "Slet denne notering?",          "Delete this entry?",      "Slette denne noteringen?",
    "Ta bort den här anteckningen?", "Diesen Eintrag löschen?",
};

const kit::LanguageTexts kDeleteTask{
    "Slet denne opgave?",         "Delete this task?",      "Slette denne oppgaven?",
    "Ta bort den här uppgiften?", "Diese Aufgabe löschen?",
};

const kit::LanguageTexts kPickEntry{
    "Vælg først en notering i listen.",
    "First choose an entry in the list.",
    "Velg først en notering i listen.",
    "Välj först en anteckning i listan.",
    "Wählen Sie zuerst einen Eintrag in der Liste.",
};

const kit::LanguageTexts kPickTask{
    "Vælg først en opgave i listen.",
    "First choose a task in the list.",
    "Velg først en oppgave i listen.",
    "Välj först en uppgift i listan.",
    "Wählen Sie zuerst eine Aufgabe in der Liste.",
};

// One question covers both journal and tasks, so a single answer decides for the two together.
const kit::LanguageTexts kAlsoJournal{
    "Slet også dagbog og opgaver?",        "Also delete the journal and tasks?",
    "Slette også dagbok og oppgaver?",     "Ta även bort dagbok och uppgifter?",
    "Auch Tagebuch und Aufgaben löschen?",
};

// Tells the user that a record must be stored before it can have a journal.
const kit::LanguageTexts kNotStoredYet{
    "Gem først den nye registrering; så kan den få en dagbog.",
    "Save the new record first; then it can have a journal.",
    "Lagre først den nye registreringen; så kan den få en dagbok.",
    "Spara först den nya registreringen; sedan kan den få en dagbok.",
    "Speichern Sie zuerst den neuen Eintrag; dann kann er ein Tagebuch bekommen.",
};

// The position is the meaning: 0 once, 1 days, 2 weeks, 3 months, 4 yearly. Reordering these rows
// without the enum would show a task's repeat under the wrong name.
const kit::LanguageTexts kRepeatChoices[5]{
    {"Én gang", "Once", "Én gang", "En gång", "Einmal"},
    {"Dage", "Days", "Dager", "Dagar", "Tage"},
    {"Uger", "Weeks", "Uker", "Veckor", "Wochen"},
    {"Måneder", "Months", "Måneder", "Månader", "Monate"},
    {"Hvert år", "Every year", "Hvert år", "Varje år", "Jedes Jahr"},
};

// The notice texts come in pairs, as noun and verb change with the number: German has "ist" for
// one and "sind" for several. They carry no full stop because dueNoticeFor joins them with a
// comma.
const kit::LanguageTexts kOneToday{"1 opgave i dag", "1 task today", "1 oppgave i dag",
                                   "1 uppgift i dag", "1 Aufgabe heute"};
// %1 is the count. The singular texts have the 1 written out and take no argument.
const kit::LanguageTexts kSomeToday{"%1 opgaver i dag", "%1 tasks today", "%1 oppgaver i dag",
                                    "%1 uppgifter i dag", "%1 Aufgaben heute"};
const kit::LanguageTexts kOneOverdue{"1 opgave er forsinket", "1 task is overdue",
                                     "1 oppgave er forsinket", "1 uppgift är försenad",
                                     "1 Aufgabe ist überfällig"};
const kit::LanguageTexts kSomeOverdue{"%1 opgaver er forsinket", "%1 tasks are overdue",
                                      "%1 oppgaver er forsinket", "%1 uppgifter är försenade",
                                      "%1 Aufgaben sind überfällig"};

const kit::LanguageTexts kCalendarTitle{"Eksporter kalender", "Export calendar",
                                        "Eksporter kalender", "Exportera kalender",
                                        "Kalender exportieren"};
// The pattern in brackets is what the file dialog filters by, so it stays *.ics in all languages
// while the words before it are translated.
const kit::LanguageTexts kCalendarFilter{"Kalenderfiler (*.ics)", "Calendar files (*.ics)",
                                         "Kalenderfiler (*.ics)", "Kalenderfiler (*.ics)",
                                         "Kalenderdateien (*.ics)"};
// The name is translated but the .ics ending is not, in keeping with the filter above.
const kit::LanguageTexts kCalendarFileName{"Haveopgaver.ics", "Garden tasks.ics",
                                           "Hageoppgaver.ics", "Trädgårdsuppgifter.ics",
                                           "Gartenaufgaben.ics"};
// Here %1 is the number of tasks and %2 the file, unlike the failure text below, where %1 is the
// file and %2 the reason. The arguments must be given in that order.
const kit::LanguageTexts kCalendarSaved{
    "%1 opgaver er gemt i %2.\n\rÅbn filen med telefonens eller computerens kalender.",
    "%1 tasks have been saved in %2.\n\rOpen the file with the calendar of your phone or "
    "computer.",
    "%1 oppgaver er lagret i %2.\n\rÅpne filen med kalenderen på telefonen eller datamaskinen.",
    "%1 uppgifter har sparats i %2.\n\rÖppna filen med kalendern i telefonen eller datorn.",
    "%1 Aufgaben wurden in %2 gespeichert.\n\rÖffnen Sie die Datei mit dem Kalender Ihres "
    "Telefons oder Computers.",
};
const kit::LanguageTexts kCalendarFailed{
    "Kalenderen kunne ikke gemmes i %1:\n\r%2",
    "The calendar could not be saved in %1:\n\r%2",
    "Kalenderen kunne ikke lagres i %1:\n\r%2",
    "Kalendern kunde inte sparas i %1:\n\r%2",
    "Der Kalender konnte nicht in %1 gespeichert werden:\n\r%2",
};

// Offered as names for the comma-separated lists, so all end in .csv; Norwegian and Swedish share
// the same word for the journal.
const kit::LanguageTexts kJournalFileName{"Dagbog.csv", "Journal.csv", "Dagbok.csv", "Dagbok.csv",
                                          "Tagebuch.csv"};
const kit::LanguageTexts kTasksFileName{"Opgaver.csv", "Tasks.csv", "Oppgaver.csv", "Uppgifter.csv",
                                        "Aufgaben.csv"};

// The language is looked up at the call and nothing is kept here, so a caller that holds on to the
// result keeps the language of that moment.
QString text(const kit::LanguageTexts& texts) {
    return kit::textInInterfaceLanguage(texts);
}

} // namespace journal::texts
