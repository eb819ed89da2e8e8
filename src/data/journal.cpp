/*
 * Turns stored journal and task rows into typed values and display texts, and writes new entries,
 * tasks and due dates back. The reading functions walk the stored rows through StoredReader, while
 * the writing ones work on the table's current record after requireWritable and checkBrowseMode.
 * Marking a task done ties the two tables together: the task is found by number, logged as a
 * journal entry, then moved to the dates that nextAfterDone gives. A row belongs to its owner by
 * the pair Ejer and Regnr, on which filtering and counting rest. countOwned and deleteOwned skip a
 * closed table; the other functions do not check for one.
 */
#include "journal.h"

#include "db/record.h"
#include "db/table.h"
#include "dm.h"
#include "kit/qt_texts.h"

#include <QLocale>
#include <algorithm>

namespace data {

// Must stay equal to a code in journalKinds, since markTaskDone stores it for a task whose kind is
// not recognised.
const char* const kNoteKind = "NOTE";
const char* const kHarvestKind = "HOESTET";

namespace {

// Field names that the journal and the task table have in common, so the helpers below can serve
// both.
const QString kEjer = QStringLiteral("Ejer");
const QString kRegnr = QStringLiteral("Regnr");
const QString kNr = QStringLiteral("Nr");

// Falls back to the Danish text when textFor has none for the index, so callers always have a
// string to show or compare.
QString pick(const kit::LanguageTexts& texts, int languageIndex) {
    return kit::textFor(texts, languageIndex).value_or(QString::fromUtf8(texts.dansk));
}

// Typed reads of a stored row.
struct StoredReader {
    // Held by reference: a reader must not outlive its table.
    const db::Table& table;
    // Looks the field up by name, so callers do it once per field before their row loop and reuse
    // the index.
    int at(const QString& name) const { return table.storedIndex(table.fieldByName(name)); }
    QString text(QByteArrayView row, int index) const {
        return QString::fromUtf8(db::record::raw(row, index));
    }
    // Whether readInt succeeded is not reported here, unlike in date; the value merely starts from
    // 0.
    qint64 number(QByteArrayView row, int index, db::FieldType type) const {
        qint64 value = 0;
        db::record::readInt(row, index, value, type);
        return value;
    }
    // Dates are stored as Julian day numbers, for example 2451545 for 1 January 2000. A field that
    // cannot be read gives an invalid QDate, which callers test with isValid.
    QDate date(QByteArrayView row, int index) const {
        qint64 julian = 0;
        if (!db::record::readInt(row, index, julian, db::FieldType::Date))
            return {};
        return QDate::fromJulianDay(julian);
    }
};

// Brings stored values into the range the rest of the code counts on: an unknown code becomes
// Once, the interval is at least 1 and both months lie within 1 to 12.
RepeatRule ruleFrom(const QString& code, int every, int from, int to, const QString& afterDone) {
    RepeatRule rule;
    rule.kind = repeatFromCode(code).value_or(Repeat::Once);
    rule.every = std::max(1, every);
    rule.fromMonth = std::clamp(from, 1, 12);
    // A missing end month means a single month: from 4 and to 0 give 4 to 4, which repeatText
    // shows as "in April" rather than a span.
    rule.toMonth = std::clamp(to == 0 ? from : to, 1, 12);
    // The comparison is exact, so a blank or any other spelling counts as no. addTask writes the
    // same "Ja".
    rule.afterDone = afterDone == QLatin1String("Ja");
    return rule;
}

} // namespace

QString ownerCode(Owner owner) {
    switch (owner) {
    case Owner::Plant:
        return QStringLiteral("P");
    case Owner::Project:
        return QStringLiteral("A");
    case Owner::Garden:
        // Leaves the switch for the shared return below, so a value outside the enumeration also
        // gets the garden's code.
        break;
    }
    return QStringLiteral("H");
}

std::optional<Owner> ownerFromCode(const QString& code) {
    if (code == QLatin1String("P"))
        return Owner::Plant;
    if (code == QLatin1String("A"))
        return Owner::Project;
    if (code == QLatin1String("H"))
        return Owner::Garden;
    return std::nullopt;
}

// A project numbered 12 gives "Ejer = 'A' and Regnr = 12". Both parts are needed, as a plant and a
// project may carry the same number.
QString ownerFilter(const OwnerRef& ref) {
    return QStringLiteral("Ejer = '%1' and Regnr = %2").arg(ownerCode(ref.owner)).arg(ref.regnr);
}

const std::vector<JournalKind>& journalKinds() {
    // Built once, on the first call, so the returned reference stays valid between calls. The
    // codes are what the tables store; changing one would orphan the rows that already hold it,
    // while the names may be reworded.
    static const std::vector<JournalKind> kinds{
        {"SAAET", {"sået", "sown", "sådd", "sådd", "gesät"}},
        {"PLANTET", {"plantet", "planted", "plantet", "planterad", "gepflanzt"}},
        {"FLYTTET", {"flyttet", "moved", "flyttet", "flyttad", "umgesetzt"}},
        {"VANDET", {"vandet", "watered", "vannet", "vattnad", "gegossen"}},
        {"GOEDET", {"gødet", "fed", "gjødslet", "gödslad", "gedüngt"}},
        {"BESKAARET", {"beskåret", "pruned", "beskåret", "beskuren", "geschnitten"}},
        {"DELT", {"delt", "divided", "delt", "delad", "geteilt"}},
        {"BEHANDLET", {"behandlet", "treated", "behandlet", "behandlad", "behandelt"}},
        {"HOESTET", {"høstet", "harvested", "høstet", "skördad", "geerntet"}},
        {"NOTE", {"note", "note", "notat", "anteckning", "Notiz"}},
    };
    return kinds;
}

QString journalKindName(const QString& code, int languageIndex) {
    for (const JournalKind& kind : journalKinds())
        if (code == QLatin1String(kind.code))
            return pick(kind.name, languageIndex);
    // An unknown code is shown as it stands, so the row does not lose its kind on screen.
    return code;
}

// Accepts a code or a name in any of the languages, ignoring case and surrounding blanks: " Sown "
// gives SAAET. The first match in list order wins, and no match gives nullopt.
std::optional<QString> journalKindCode(const QString& nameOrCode) {
    const QString wanted = nameOrCode.trimmed();
    for (const JournalKind& kind : journalKinds()) {
        if (wanted.compare(QLatin1String(kind.code), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(kind.code);
        // Five indexes for the five languages. An index without a text of its own compares against
        // the Danish name through pick.
        for (int language = -1; language <= 3; ++language)
            if (wanted.compare(pick(kind.name, language), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(kind.code);
    }
    return std::nullopt;
}

QString monthName(int month, int languageIndex) {
    // Out-of-range months are pulled to the nearest end: 0 gives January and 13 gives December.
    return kit::interfaceLocale(languageIndex).standaloneMonthName(std::clamp(month, 1, 12));
}

QString repeatText(const RepeatRule& rule, int languageIndex) {
    static const kit::LanguageTexts once{"én gang", "once", "én gang", "en gång", "einmal"};
    static const kit::LanguageTexts everyDay{"hver dag", "every day", "hver dag", "varje dag",
                                             "täglich"};
    static const kit::LanguageTexts everyNDays{"hver %1. dag", "every %1 days", "hver %1. dag",
                                               "var %1:e dag", "alle %1 Tage"};
    static const kit::LanguageTexts everyWeek{"hver uge", "every week", "hver uke", "varje vecka",
                                              "wöchentlich"};
    static const kit::LanguageTexts everyNWeeks{"hver %1. uge", "every %1 weeks", "hver %1. uke",
                                                "var %1:e vecka", "alle %1 Wochen"};
    static const kit::LanguageTexts everyMonth{"hver måned", "every month", "hver måned",
                                               "varje månad", "monatlich"};
    static const kit::LanguageTexts everyNMonths{
        "hver %1. måned", "every %1 months", "hver %1. måned", "var %1:e månad", "alle %1 Monate"};
    static const kit::LanguageTexts inMonth{"i %1", "in %1", "i %1", "i %1", "im %1"};
    static const kit::LanguageTexts fromTo{"fra %1 til %2", "from %1 to %2", "fra %1 til %2",
                                           "från %1 till %2", "von %1 bis %2"};
    // Guards rules that were not built by ruleFrom; an interval of 0 or less reads as 1 and so
    // takes the unnumbered phrase. Weeks with 2 gives "every 2 weeks", with 1 "every week".
    const int n = std::max(1, rule.every);
    switch (rule.kind) {
    case Repeat::Once:
        return pick(once, languageIndex);
    case Repeat::Days:
        return n == 1 ? pick(everyDay, languageIndex) : pick(everyNDays, languageIndex).arg(n);
    case Repeat::Weeks:
        return n == 1 ? pick(everyWeek, languageIndex) : pick(everyNWeeks, languageIndex).arg(n);
    case Repeat::Months:
        return n == 1 ? pick(everyMonth, languageIndex) : pick(everyNMonths, languageIndex).arg(n);
    case Repeat::Yearly:
        if (rule.fromMonth == rule.toMonth)
            return pick(inMonth, languageIndex).arg(monthName(rule.fromMonth, languageIndex));
        // Both names go in with one arg call, so text inserted for the first cannot be taken for a
        // placeholder by the second.
        return pick(fromTo, languageIndex)
            .arg(monthName(rule.fromMonth, languageIndex), monthName(rule.toMonth, languageIndex));
    }
    return {};
}

// One above the highest stored number, so gaps are not refilled: 1, 2 and 7 give 8, and an empty
// table gives 1. The scan leaves the current record where it is.
int nextNumber(const db::Table& table) {
    const StoredReader read{table};
    const int at = read.at(kNr);
    qint64 highest = 0;
    for (int row = 0; row < table.storedRowCount(); ++row)
        highest =
            std::max(highest, read.number(table.storedRowData(row), at, db::FieldType::Integer));
    return int(highest + 1);
}

// Makes the numbered record current. If an active filter may be hiding it, the filter is switched
// off and the search repeated; it then stays off, even when the number is not found.
bool goToNumber(db::Table& table, int nr) {
    if (table.locate(kNr, nr))
        return true;
    if (!table.filtered())
        return false;
    table.setFiltered(false);
    return table.locate(kNr, nr);
}

// Reads the current record, so the caller must have moved to the task first.
RepeatRule ruleOfCurrentTask(const db::Table& tasks) {
    return ruleFrom(tasks.fieldByName(QStringLiteral("Gentagelse")).asString(),
                    tasks.fieldByName(QStringLiteral("Antal")).asInteger(),
                    tasks.fieldByName(QStringLiteral("Fra_maaned")).asInteger(),
                    tasks.fieldByName(QStringLiteral("Til_maaned")).asInteger(),
                    tasks.fieldByName(QStringLiteral("Efter_udfoert")).asString());
}

std::vector<TaskDates> storedTaskDates(const db::Table& tasks) {
    const StoredReader read{tasks};
    const int nr = read.at(kNr);
    const int repeat = read.at(QStringLiteral("Gentagelse"));
    const int every = read.at(QStringLiteral("Antal"));
    const int from = read.at(QStringLiteral("Fra_maaned"));
    const int to = read.at(QStringLiteral("Til_maaned"));
    const int next = read.at(QStringLiteral("Naeste"));
    const int afterDone = read.at(QStringLiteral("Efter_udfoert"));
    std::vector<TaskDates> out;
    out.reserve(size_t(tasks.storedRowCount()));
    for (int row = 0; row < tasks.storedRowCount(); ++row) {
        const QByteArrayView data = tasks.storedRowData(row);
        const QDate due = read.date(data, next);
        // A task without a valid due date has nothing to be placed by and is left out; the result
        // can be shorter than the table.
        if (!due.isValid())
            continue;
        out.push_back({int(read.number(data, nr, db::FieldType::Integer)),
                       ruleFrom(read.text(data, repeat),
                                int(read.number(data, every, db::FieldType::Integer)),
                                int(read.number(data, from, db::FieldType::Integer)),
                                int(read.number(data, to, db::FieldType::Integer)),
                                read.text(data, afterDone)),
                       due});
    }
    return out;
}

std::vector<StoredTask> storedTasks(const db::Table& tasks) {
    const StoredReader read{tasks};
    const int nr = read.at(kNr);
    const int start = read.at(QStringLiteral("Start"));
    const int next = read.at(QStringLiteral("Naeste"));
    const int text = read.at(QStringLiteral("Opgave"));
    const int ejer = read.at(kEjer);
    const int regnr = read.at(kRegnr);
    // This list is in row order but lacks the undated tasks, so the loop below walks rows and
    // dates side by side.
    const std::vector<TaskDates> dates = storedTaskDates(tasks);
    std::vector<StoredTask> out;
    out.reserve(dates.size());
    size_t d = 0;
    for (int row = 0; row < tasks.storedRowCount() && d < dates.size(); ++row) {
        const QByteArrayView data = tasks.storedRowData(row);
        // Must use the same date test as storedTaskDates, or the two would drift apart. With tasks
        // 1, 2 and 3 where 2 has no due date, the dates are those of 1 and 3; row 2 is passed over
        // and d waits for row 3.
        if (!read.date(data, next).isValid() ||
            read.number(data, nr, db::FieldType::Integer) != dates[d].nr)
            continue;
        out.push_back({dates[d++], read.date(data, start), read.text(data, text),
                       read.text(data, ejer),
                       int(read.number(data, regnr, db::FieldType::Integer))});
    }
    return out;
}

std::vector<StoredEntry> storedEntries(const db::Table& journal, const QDate& from,
                                       const QDate& to) {
    const StoredReader read{journal};
    const int at = read.at(QStringLiteral("Dato"));
    const int kind = read.at(QStringLiteral("Slags"));
    const int text = read.at(QStringLiteral("Tekst"));
    const int ejer = read.at(kEjer);
    const int regnr = read.at(kRegnr);
    std::vector<StoredEntry> out;
    for (int row = 0; row < journal.storedRowCount(); ++row) {
        const QByteArrayView data = journal.storedRowData(row);
        const QDate day = read.date(data, at);
        // Both ends of the period are included. Entries come out in stored order, not sorted by
        // date.
        if (!day.isValid() || day < from || day > to)
            continue;
        out.push_back({day, read.text(data, kind), read.text(data, text), read.text(data, ejer),
                       int(read.number(data, regnr, db::FieldType::Integer))});
    }
    return out;
}

int addJournalEntry(db::Table& journal, const NewEntry& entry) {
    journal.requireWritable();
    journal.checkBrowseMode();
    // Taken after checkBrowseMode has settled any edit in progress, so a record stored by that
    // step is counted.
    const int nr = nextNumber(journal);
    journal.append();
    try {
        journal.fieldByName(kNr).setAsInteger(nr);
        journal.fieldByName(kEjer).setAsString(ownerCode(entry.owner.owner));
        journal.fieldByName(kRegnr).setAsInteger(entry.owner.regnr);
        journal.fieldByName(QStringLiteral("Dato")).setAsDate(entry.date);
        journal.fieldByName(QStringLiteral("Slags")).setAsString(entry.kind);
        journal.fieldByName(QStringLiteral("Tekst")).setAsString(entry.text);
        // Without an amount the field is left unset, which keeps "not measured" apart from a
        // measured 0.
        if (entry.amount)
            journal.fieldByName(QStringLiteral("Maengde")).setAsFloat(*entry.amount);
        journal.fieldByName(QStringLiteral("Enhed")).setAsString(entry.unit);
        // 0 stands for an entry that did not come from a task.
        if (entry.task != 0)
            journal.fieldByName(QStringLiteral("Opgave")).setAsInteger(entry.task);
        journal.post();
    } catch (...) {
        // Drops the half-filled record so the table is not left in insert mode, then passes the
        // error on to the caller.
        if (journal.isEditing())
            journal.cancel();
        throw;
    }
    return nr;
}

int addTask(db::Table& tasks, const NewTask& task) {
    tasks.requireWritable();
    tasks.checkBrowseMode();
    const int nr = nextNumber(tasks);
    // Worked out before append, so an error here leaves no record begun.
    const QDate first = firstDue(task.rule, task.start);
    tasks.append();
    try {
        tasks.fieldByName(kNr).setAsInteger(nr);
        tasks.fieldByName(kEjer).setAsString(ownerCode(task.owner.owner));
        tasks.fieldByName(kRegnr).setAsInteger(task.owner.regnr);
        tasks.fieldByName(QStringLiteral("Opgave")).setAsString(task.text);
        tasks.fieldByName(QStringLiteral("Slags")).setAsString(task.kind);
        tasks.fieldByName(QStringLiteral("Gentagelse")).setAsString(repeatCode(task.rule.kind));
        tasks.fieldByName(QStringLiteral("Antal")).setAsInteger(std::max(1, task.rule.every));
        // The months mean something to a yearly rule alone; for other repeats they are not
        // written.
        if (task.rule.kind == Repeat::Yearly) {
            tasks.fieldByName(QStringLiteral("Fra_maaned")).setAsInteger(task.rule.fromMonth);
            tasks.fieldByName(QStringLiteral("Til_maaned")).setAsInteger(task.rule.toMonth);
        }
        // Start and Naeste begin equal. Later Naeste is the date due, while Start is handed to
        // nextAfterDone as the anchor of the rhythm.
        tasks.fieldByName(QStringLiteral("Start")).setAsDate(first);
        tasks.fieldByName(QStringLiteral("Naeste")).setAsDate(first);
        tasks.fieldByName(QStringLiteral("Efter_udfoert"))
            .setAsString(task.rule.afterDone ? QStringLiteral("Ja") : QStringLiteral("Nej"));
        tasks.post();
    } catch (...) {
        if (tasks.isEditing())
            tasks.cancel();
        throw;
    }
    return nr;
}

void markTaskDone(TDM& dm, int nr, const QDate& done) {
    db::Table& tasks = *dm.OpgaverTable;
    tasks.requireWritable();
    // Both tables are checked before either is written, so a read-only journal stops the call with
    // the task untouched.
    dm.DagbogTable->requireWritable();
    tasks.checkBrowseMode();
    if (!goToNumber(tasks, nr))
        return;
    const RepeatRule rule = ruleOfCurrentTask(tasks);
    const QDate due = tasks.fieldByName(QStringLiteral("Naeste")).asDate();
    const QDate anchor = tasks.fieldByName(QStringLiteral("Start")).asDate();
    QString kind = tasks.fieldByName(QStringLiteral("Slags")).asString();
    if (!journalKindCode(kind))
        kind = QString::fromLatin1(kNoteKind);
    NewEntry entry;
    // An unreadable owner code files the entry under the garden, with the task's Regnr kept.
    entry.owner = {ownerFromCode(tasks.fieldByName(kEjer).asString()).value_or(Owner::Garden),
                   tasks.fieldByName(kRegnr).asInteger()};
    entry.date = done;
    entry.kind = kind;
    entry.text = tasks.fieldByName(QStringLiteral("Opgave")).asString();
    entry.task = nr;
    // The entry is posted before the task is changed: if it fails, the exception leaves the task
    // still due.
    addJournalEntry(*dm.DagbogTable, entry);

    // A task without a due date is treated as due on the day it was done.
    const NextDates next = nextAfterDone(rule, due.isValid() ? due : done, anchor, done);
    tasks.edit();
    tasks.fieldByName(QStringLiteral("Naeste")).setAsDate(next.due);
    tasks.fieldByName(QStringLiteral("Start")).setAsDate(next.anchor);
    tasks.fieldByName(QStringLiteral("Udfoert")).setAsDate(done);
    tasks.post();
}

void postponeTask(TDM& dm, int nr, int days) {
    db::Table& tasks = *dm.OpgaverTable;
    tasks.requireWritable();
    tasks.checkBrowseMode();
    if (!goToNumber(tasks, nr))
        return;
    const QDate due = tasks.fieldByName(QStringLiteral("Naeste")).asDate();
    if (!due.isValid())
        return;
    tasks.edit();
    // Counts from the due date, not from today: 3 May postponed by 7 days becomes 10 May. Start is
    // left alone, so the anchor used for later repeats does not move.
    tasks.fieldByName(QStringLiteral("Naeste")).setAsDate(due.addDays(days));
    tasks.post();
}

namespace {

int countIn(const db::Table& table, const OwnerRef& ref) {
    const StoredReader read{table};
    const int ejer = read.at(kEjer);
    const int regnr = read.at(kRegnr);
    // Encoded once as UTF-8 so the loop can compare raw bytes without building a string per row.
    const QByteArray code = ownerCode(ref.owner).toUtf8();
    int count = 0;
    for (int row = 0; row < table.storedRowCount(); ++row) {
        const QByteArrayView data = table.storedRowData(row);
        if (db::record::raw(data, ejer) == code &&
            read.number(data, regnr, db::FieldType::Integer) == ref.regnr)
            ++count;
    }
    return count;
}

void deleteIn(db::Table& table, const OwnerRef& ref) {
    // With nothing to delete, the table need not be writable and an edit in progress in it is not
    // disturbed.
    if (countIn(table, ref) == 0)
        return;
    table.requireWritable();
    table.checkBrowseMode();
    // The caller's filter and its on or off state are put back on both the normal and the failing
    // path.
    const QString filter = table.filter();
    const bool filtered = table.filtered();
    table.setFilter(ownerFilter(ref));
    table.beginBatch();
    try {
        while (!table.isEmpty()) {
            table.first();
            table.remove();
        }
        table.commitBatch();
    } catch (...) {
        // Undoes the removals made so far before the filter is restored and the error passed on.
        table.rollbackBatch();
        table.setFilter(filter);
        table.setFiltered(filtered);
        throw;
    }
    table.setFilter(filter);
    table.setFiltered(filtered);
}

} // namespace

// The sum over both journal tables: 3 entries and 2 tasks give 5. A closed table adds nothing, so
// 0 does not prove that the owner has no rows.
int countOwned(TDM& dm, const OwnerRef& ref) {
    int count = 0;
    for (db::Table* table : dm.journalTables())
        if (table->isActive())
            count += countIn(*table, ref);
    return count;
}

// Each open table runs its own batch, one after the other in the order of journalTables.
void deleteOwned(TDM& dm, const OwnerRef& ref) {
    for (db::Table* table : dm.journalTables())
        if (table->isActive())
            deleteIn(*table, ref);
}

} // namespace data
