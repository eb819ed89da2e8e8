/*
 * Turns the rows of a journal or task table into a ShownList of plain strings, which is the common
 * form for paper and file. journalList and taskList fill it from the table's display texts;
 * listReport lays it out as a report for printList, and exportList writes it as separated text for
 * exportListAs. After the list is built the table is no longer needed, so print and export work
 * from the same copied rows. Headings, widths and the cells of a row belong together by position,
 * so a new column must be added in all three.
 */
#include "journal_lists.h"

#include "db/table.h"
#include "exchange/csv.h"
#include "kit/dialogs.h"
#include "kit/language.h"
#include "report/list_bands.h"
#include "report/preview_window.h"

#include <QDir>

namespace journal {
namespace {

// Measures in the millimetres of the column widths: the height of a detail line and the left edge
// of the first column.
constexpr double kLineHeight = 5.0;
constexpr double kFirstLeft = 2.6;

QString text(const kit::LanguageTexts& texts) {
    return kit::textInInterfaceLanguage(texts);
}

// The strings of a text stand in the order Danish, English, Norwegian, Swedish, German; a new text
// must keep to it, as the position alone tells the language.
const kit::LanguageTexts kJournalTitle{"Dagbog", "Journal", "Dagbok", "Dagbok", "Tagebuch"};
const kit::LanguageTexts kTasksTitle{"Opgaver", "Tasks", "Oppgaver", "Uppgifter", "Aufgaben"};
const kit::LanguageTexts kDate{"Dato", "Date", "Dato", "Datum", "Datum"};
const kit::LanguageTexts kKind{"Slags", "Kind", "Type", "Typ", "Art"};
const kit::LanguageTexts kText{"Tekst", "Text", "Tekst", "Text", "Text"};
const kit::LanguageTexts kAmount{"Mængde", "Amount", "Mengde", "Mängd", "Menge"};
const kit::LanguageTexts kTask{"Opgave", "Task", "Oppgave", "Uppgift", "Aufgabe"};
const kit::LanguageTexts kOwner{"Plante eller anlæg", "Plant or project", "Plante eller prosjekt",
                                "Växt eller projekt", "Pflanze oder Projekt"};
const kit::LanguageTexts kRepeat{"Gentages", "Repeats", "Gjentas", "Upprepas", "Wiederholung"};
const kit::LanguageTexts kAllTasks{
    "Forsinkede, dagens og de næste 14 dages", "Overdue, today's and those of the next 14 days",
    "Forsinkede, dagens og de neste 14 dagenes", "Försenade, dagens och de närmaste 14 dagarnas",
    "Überfällige, heutige und die der nächsten 14 Tage"};

// Reads a given row by its number, without moving the table's cursor, and takes the display text,
// so dates and numbers come out as formatted for the screen.
QString shown(const db::Table& table, int row, const char* field) {
    return table.rowDisplayText(row, table.fieldByName(QString::fromLatin1(field)).index());
}

} // namespace

ShownList journalList(const db::Table& journal, const QString& owner) {
    // The widths add up to 22 + 28 + 110 + 30 = 190, the same total as in taskList; widening one
    // column means narrowing another to keep that.
    ShownList list{text(kJournalTitle),
                   owner,
                   {text(kDate), text(kKind), text(kText), text(kAmount)},
                   {22, 28, 110, 30},
                   {}};
    for (int row = 0; row < journal.rowCount(); ++row) {
        // Pending rows are left out, so the list can be shorter than rowCount().
        if (journal.isPendingRow(row))
            continue;
        QString amount = shown(journal, row, "Maengde");
        const QString unit = shown(journal, row, "Enhed");
        // The unit is added when there is an amount to go with it: "5" and "kg" give "5 kg", while
        // an empty amount stays empty even if a unit is stored.
        if (!amount.isEmpty() && !unit.isEmpty())
            amount += u' ' + unit;
        // simplified() turns line breaks and runs of spaces into single spaces, so a note of
        // several lines fits the one line a row has.
        list.rows.push_back({shown(journal, row, "Dato"), shown(journal, row, "Slagsnavn"),
                             shown(journal, row, "Tekst").simplified(), amount});
    }
    return list;
}

ShownList taskList(const db::Table& tasks) {
    // The sub-title is a fixed text and is not derived from the table's filter; the rows are
    // whatever the table has in view.
    ShownList list{text(kTasksTitle),
                   text(kAllTasks),
                   {text(kDate), text(kTask), text(kOwner), text(kRepeat)},
                   {22, 70, 60, 38},
                   {}};
    for (int row = 0; row < tasks.rowCount(); ++row) {
        if (tasks.isPendingRow(row))
            continue;
        list.rows.push_back({shown(tasks, row, "Naeste"), shown(tasks, row, "Opgave"),
                             shown(tasks, row, "Hvem"), shown(tasks, row, "Gentages")});
    }
    return list;
}

report::Report listReport(const ShownList& list) {
    report::Report r;
    report::Band* titleBand = nullptr;
    report::Item* title = nullptr;
    report::Item* subTitle = nullptr;
    report::Band* headings = nullptr;
    // setUpList hands back the bands and items through its reference parameters; the sub-title and
    // headings below are filled through them.
    report::setUpList(r, list.title, titleBand, title, subTitle, headings);
    subTitle->text = list.subTitle;
    std::vector<double> lefts;
    double left = kFirstLeft;
    // Adds up the widths to get the left edges: for the journal 2.6, 24.6, 52.6 and 162.6. There
    // must be at least as many widths as headings, as they are read by the same index without a
    // check.
    for (size_t c = 0; c < size_t(list.headings.size()); ++c) {
        lefts.push_back(left);
        report::Item* heading = report::addHeading(
            r, *headings, QStringLiteral("Heading%1").arg(c + 1), left, list.headings[int(c)]);
        // One millimetre less than the column leaves a gap to the next one; the cells below do the
        // same, so they line up with their heading.
        heading->width = list.widths[c] - 1.0;
        left += list.widths[c];
    }
    int number = 0;
    for (const QStringList& row : list.rows) {
        ++number;
        report::Band& band =
            r.addBand(report::BandKind::Detail, QStringLiteral("Line%1").arg(number), kLineHeight);
        // The headings set the number of cells. value() gives an empty string for a missing cell,
        // so a short row prints blanks, and cells beyond the last heading are not printed.
        for (size_t c = 0; c < lefts.size(); ++c) {
            report::Item& cell =
                r.addLabel(band, QStringLiteral("Line%1Cell%2").arg(number).arg(c + 1), lefts[c],
                           1.0, row.value(int(c)));
            cell.width = list.widths[c] - 1.0;
        }
    }
    return r;
}

QString exportList(const ShownList& list, const QString& path) {
    // The result is the error text, so an empty string means success. Opening and committing are
    // both checked, and the commit comes after the last record.
    exchange::csv::Writer writer(path, exchange::csv::separatorFor());
    if (!writer.open())
        return writer.errorString();
    writer.writeRecord(list.headings);
    for (const QStringList& row : list.rows) {
        QStringList cells;
        // Cells pass through textCell before they are written; the headings, which are the
        // program's own texts, go in as they are.
        for (const QString& cell : row)
            cells << exchange::csv::textCell(cell);
        writer.writeRecord(cells);
    }
    if (!writer.commit())
        return writer.errorString();
    return {};
}

void printList(const ShownList& list, QWidget* parent) {
    report::Report r = listReport(list);
    r.title = list.title;
    report::preview(r, parent);
}

void exportListAs(const ShownList& list, const QString& fileName) {
    static const kit::LanguageTexts title{"Eksporter til regneark", "Export to spreadsheet",
                                          "Eksporter til regneark", "Exportera till kalkylblad",
                                          "In Tabellenkalkulation exportieren"};
    static const kit::LanguageTexts filter{"Regneark (*.csv)", "Spreadsheets (*.csv)",
                                           "Regneark (*.csv)", "Kalkylblad (*.csv)",
                                           "Tabellen (*.csv)"};
    static const kit::LanguageTexts saved{"Listen er gemt i %1.", "The list has been saved in %1.",
                                          "Listen er lagret i %1.", "Listan har sparats i %1.",
                                          "Die Liste wurde in %1 gespeichert."};
    static const kit::LanguageTexts failed{
        "Listen kunne ikke gemmes i %1:\n\r%2", "The list could not be saved in %1:\n\r%2",
        "Listen kunne ikke lagres i %1:\n\r%2", "Listan kunde inte sparas i %1:\n\r%2",
        "Die Liste konnte nicht in %1 gespeichert werden:\n\r%2"};
    const QString path = kit::Dialogs::saveFile({.title = text(title),
                                                 .filter = text(filter),
                                                 .directory = QDir::homePath(),
                                                 .fileName = fileName,
                                                 .save = true,
                                                 .defaultSuffix = QStringLiteral("csv")});
    // An empty path means that no file was chosen, so nothing is written and no message appears.
    if (path.isEmpty())
        return;
    // The native form of the path is for the messages; the file is written with the path as the
    // dialog returned it.
    const QString shownPath = QDir::toNativeSeparators(path);
    const QString reason = exportList(list, path);
    // The failure text gets path and reason in a single arg() call, so a "%2" that happens to
    // stand in the path is not taken for the place of the reason.
    if (reason.isEmpty())
        kit::Dialogs::information(text(saved).arg(shownPath));
    else
        kit::Dialogs::error(text(failed).arg(shownPath, reason));
}

} // namespace journal
