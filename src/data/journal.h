#pragma once

#include "kit/language.h"
#include "repeat_rules.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class TDM;
namespace db {
class Table;
}

namespace data {

// Whose journal entry or task it is: a plant, a project or the whole garden.
enum class Owner { Plant, Project, Garden };

QString ownerCode(Owner owner); // "P", "A", "H" as stored in Ejer
std::optional<Owner> ownerFromCode(const QString& code);

struct OwnerRef {
    Owner owner = Owner::Garden;
    int regnr = 0; // the plant's or project's number; 0 for the garden
    bool operator==(const OwnerRef&) const = default;
};

// The filter expression that shows one owner's rows of "Dagbog.db" or "Opgaver.db".
QString ownerFilter(const OwnerRef& ref);

// The kinds of a journal entry: a fixed code stored in Slags, shown in the language.
struct JournalKind {
    const char* code;
    kit::LanguageTexts name;
};
const std::vector<JournalKind>& journalKinds();
// The name of a stored code in a language; a code not in the list is shown as stored.
QString journalKindName(const QString& code, int languageIndex);
// The code of a name shown in any of the five languages, or of a code itself.
std::optional<QString> journalKindCode(const QString& nameOrCode);
extern const char* const kNoteKind;
extern const char* const kHarvestKind;

// How a repeat is shown: "hver 3. dag", "i marts", "fra september til oktober" ...
QString repeatText(const RepeatRule& rule, int languageIndex);
// A month's name in a language (1..12).
QString monthName(int month, int languageIndex);

// The number a new row of a journal table gets: one more than the highest stored.
int nextNumber(const db::Table& table);

// Makes the row numbered `nr` current; the table's filter is switched off when the
// row is not among the rows shown. Returns whether the row exists.
bool goToNumber(db::Table& table, int nr);

// The rule of the current task of "Opgaver.db".
RepeatRule ruleOfCurrentTask(const db::Table& tasks);

// Every task with its rule and next date, read from the stored rows without moving
// the table.
std::vector<TaskDates> storedTaskDates(const db::Table& tasks);

// A task or an entry as the calendar shows it, read from the stored rows.
struct StoredTask {
    TaskDates dates;
    QDate anchor;
    QString text;
    QString ownerCode;
    int regnr = 0;
};
std::vector<StoredTask> storedTasks(const db::Table& tasks);

struct StoredEntry {
    QDate date;
    QString kind;
    QString text;
    QString ownerCode;
    int regnr = 0;
};
// The journal entries dated within [from, to].
std::vector<StoredEntry> storedEntries(const db::Table& journal, const QDate& from,
                                       const QDate& to);

// A new journal entry, posted.
struct NewEntry {
    OwnerRef owner = {};
    QDate date = {};
    QString kind = QString::fromLatin1("NOTE");
    QString text = {};
    std::optional<double> amount = {};
    QString unit = {};
    int task = 0;
};
int addJournalEntry(db::Table& journal, const NewEntry& entry);

// A new task, posted; its first date is the start's (for a yearly task the first day
// of its span that holds the start or comes next).
struct NewTask {
    OwnerRef owner = {};
    QString text = {};
    QString kind = QString::fromLatin1("NOTE");
    RepeatRule rule = {};
    QDate start = {};
};
int addTask(db::Table& tasks, const NewTask& task);

// "Udført": the task numbered `nr` was done on `done`: a journal entry is written for
// its owner with its kind and text, and the task moves to its next date (a task
// done once keeps no date). An entry's kind is the task's own (Slags). Throws the engine's error
// when a post fails.
void markTaskDone(TDM& dm, int nr, const QDate& done);

// "Udsæt": the task's date moves on by `days` days; its rhythm stays.
void postponeTask(TDM& dm, int nr, int days);

// How many journal entries and tasks an owner has.
int countOwned(TDM& dm, const OwnerRef& ref);
// Deletes an owner's journal entries and tasks, as one batch per table.
void deleteOwned(TDM& dm, const OwnerRef& ref);

} // namespace data
