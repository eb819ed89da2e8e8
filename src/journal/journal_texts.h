#pragma once

#include "kit/language.h"

// The journal's and the tasks' messages and fixed texts in the five languages.
namespace journal::texts {

extern const kit::LanguageTexts kNoDate;
extern const kit::LanguageTexts kBadAmount;
extern const kit::LanguageTexts kNoTaskText;
extern const kit::LanguageTexts kBadEvery;
extern const kit::LanguageTexts kDeleteEntry;
extern const kit::LanguageTexts kDeleteTask;
extern const kit::LanguageTexts kPickEntry;
extern const kit::LanguageTexts kPickTask;
extern const kit::LanguageTexts kAlsoJournal;
extern const kit::LanguageTexts kNotStoredYet;
// The repeat choices of a new task, in the order of data::Repeat.
extern const kit::LanguageTexts kRepeatChoices[5];
// The bottom band's notice: one and several tasks due today, overdue.
extern const kit::LanguageTexts kOneToday;
extern const kit::LanguageTexts kSomeToday;
extern const kit::LanguageTexts kOneOverdue;
extern const kit::LanguageTexts kSomeOverdue;

// "Eksporter kalender": the file dialog and the outcome (%1 the file, %2 the reason).
extern const kit::LanguageTexts kCalendarTitle;
extern const kit::LanguageTexts kCalendarFilter;
extern const kit::LanguageTexts kCalendarFileName;
extern const kit::LanguageTexts kCalendarSaved;
extern const kit::LanguageTexts kCalendarFailed;

// The file names offered by "Eksporter".
extern const kit::LanguageTexts kJournalFileName;
extern const kit::LanguageTexts kTasksFileName;

QString text(const kit::LanguageTexts& texts);

} // namespace journal::texts
