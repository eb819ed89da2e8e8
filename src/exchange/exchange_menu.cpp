/*
 * Runs the exports of plants and garden projects and the import of plants as dialogs with the
 * user. An export asks for a target, writes it under a progress window in the order kept for the
 * grid, and tells the outcome. An import goes through the file several times with one csv::Reader:
 * to tell its encoding, to show its first rows, to check it against a column mapping, and to store
 * it. The import plan from the check feeds the confirmation, its details and the storing, and
 * nothing is stored before the user agrees.
 */
#include "exchange_menu.h"

#include "data/dm.h"
#include "db/table.h"
#include "export.h"
#include "kit/dialogs.h"
#include "kit/engine_messages.h"
#include "kit/grid_order.h"
#include "kit/grid_shape.h"
#include "kit/language.h"
#include "kolonne_form.h"
#include "plant_import.h"
#include "progress_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

namespace exchange {

namespace {

// Every constant here holds its texts in the order Danish, English, Norwegian, Swedish, German;
// one put in another slot shows up in the wrong language. The numbered placeholders must be the
// same in all five, since arg fills them by number.
const kit::LanguageTexts kExportPlantsTitle = {"Eksporter planter", "Export plants",
                                               "Eksporter planter", "Exportera växter",
                                               "Pflanzen exportieren"};
const kit::LanguageTexts kExportProjectsTitle = {
    "Eksporter anlæg", "Export garden projects", "Eksporter hageprosjekter",
    "Exportera trädgårdsprojekt", "Gartenprojekte exportieren"};
const kit::LanguageTexts kImportPlantsTitle = {"Importer planter", "Import plants",
                                               "Importer planter", "Importera växter",
                                               "Pflanzen importieren"};
// The kinds an export writes; the chosen kind or the suffix typed decides.
const kit::LanguageTexts kExportFilter = {
    "Semikolonseparerede filer (*.csv);;Excel-regneark (*.xlsx);;Alle filer (*)",
    "Comma-separated files (*.csv);;Excel workbooks (*.xlsx);;All files (*)",
    "Semikolonseparerte filer (*.csv);;Excel-regneark (*.xlsx);;Alle filer (*)",
    "Semikolonseparerade filer (*.csv);;Excel-kalkylblad (*.xlsx);;Alla filer (*)",
    "Semikolongetrennte Dateien (*.csv);;Excel-Arbeitsmappen (*.xlsx);;Alle Dateien (*)"};
// The import goes through csv::Reader, which reads delimited text, so workbooks are not among the
// kinds offered although an export can write them.
const kit::LanguageTexts kImportFilter = {"Regnearksfiler (*.csv *.txt);;Alle filer (*)",
                                          "Spreadsheet files (*.csv *.txt);;All files (*)",
                                          "Regnearkfiler (*.csv *.txt);;Alle filer (*)",
                                          "Kalkylbladsfiler (*.csv *.txt);;Alla filer (*)",
                                          "Tabellendateien (*.csv *.txt);;Alle Dateien (*)"};
// Only a suggestion for the save dialog; the suffix is part of the name and fits the first kind in
// kExportFilter.
const kit::LanguageTexts kPlantsFileName = {"Planter.csv", "Plants.csv", "Planter.csv",
                                            "Växter.csv", "Pflanzen.csv"};
const kit::LanguageTexts kProjectsFileName = {"Haveanlæg.csv", "Garden projects.csv",
                                              "Hageprosjekter.csv", "Trädgårdsprojekt.csv",
                                              "Gartenprojekte.csv"};
// %1 is the number of rows written and %2 the path. The number is filled in first and the path
// last, so that a "%1" within a file name is not taken for a placeholder.
const kit::LanguageTexts kPlantsWritten = {
    "%1 planter er gemt i %2.", "%1 plants were saved in %2.", "%1 planter er lagret i %2.",
    "%1 växter har sparats i %2.", "%1 Pflanzen wurden in %2 gespeichert."};
const kit::LanguageTexts kProjectsWritten = {
    "%1 anlæg med deres materialer er gemt i %2.",
    "%1 garden projects with their materials were saved in %2.",
    "%1 hageprosjekter med sine materialer er lagret i %2.",
    "%1 trädgårdsprojekt med sina material har sparats i %2.",
    "%1 Gartenprojekte mit ihren Materialien wurden in %2 gespeichert."};
// Added below the success message, not shown in its place: the file was written, and %1 counts the
// texts shortened in it.
const kit::LanguageTexts kTextsCut = {
    "%1 tekster var længere, end en celle i et regneark kan rumme (32.767 tegn), og er "
    "afkortet. En CSV-fil rummer dem hele.",
    "%1 texts were longer than a spreadsheet cell holds (32,767 characters) and were cut "
    "short. A CSV file holds them whole.",
    "%1 tekster var lengre enn en celle i et regneark kan romme (32 767 tegn), og er "
    "forkortet. En CSV-fil rommer dem hele.",
    "%1 texter var längre än en cell i ett kalkylblad rymmer (32 767 tecken) och har "
    "kortats. En CSV-fil rymmer dem hela.",
    "%1 Texte waren länger, als eine Tabellenzelle fasst (32.767 Zeichen), und wurden "
    "gekürzt. Eine CSV-Datei enthält sie vollständig."};
// Path and reason are filled in by one arg call with two arguments, which replaces both in a
// single pass; a "%2" within the path stays as it is.
const kit::LanguageTexts kNotWritten = {
    "Filen %1 kunne ikke skrives: %2\nIntet er gemt.",
    "The file %1 could not be written: %2\nNothing was saved.",
    "Filen %1 kunne ikke skrives: %2\nIngenting er lagret.",
    "Filen %1 kunde inte skrivas: %2\nIngenting har sparats.",
    "Die Datei %1 konnte nicht geschrieben werden: %2\nNichts wurde gespeichert."};
const kit::LanguageTexts kNotRead = {
    "Filen %1 kunne ikke læses: %2", "The file %1 could not be read: %2",
    "Filen %1 kunne ikke leses: %2", "Filen %1 kunde inte läsas: %2",
    "Die Datei %1 konnte nicht gelesen werden: %2"};
// Used when the file has fewer than two records, so also for one that holds nothing but a header.
const kit::LanguageTexts kEmptyFile = {
    "Filen %1 indeholder ingen planter.", "The file %1 holds no plants.",
    "Filen %1 inneholder ingen planter.", "Filen %1 innehåller inga växter.",
    "Die Datei %1 enthält keine Pflanzen."};
// For a plan in which no row was accepted; the reasons stand in the message's details.
const kit::LanguageTexts kNothingToImport = {
    "Ingen af filens rækker kan importeres; se detaljerne. Intet er gemt.",
    "None of the file's rows can be imported; see the details. Nothing was stored.",
    "Ingen av filens rader kan importeres; se detaljene. Ingenting er lagret.",
    "Ingen av filens rader kan importeras; se detaljerna. Ingenting har sparats.",
    "Keine Zeile der Datei kann importiert werden; siehe Details. Nichts wurde gespeichert."};
const kit::LanguageTexts kReady = {
    "%1 planter kan importeres fra %2.", "%1 plants can be imported from %2.",
    "%1 planter kan importeres fra %2.", "%1 växter kan importeras från %2.",
    "%1 Pflanzen können aus %2 importiert werden."};
// %1 is the full count of refused rows, which can be higher than the number of them the details
// list.
const kit::LanguageTexts kRejectedCount = {
    "%1 rækker afvises og importeres ikke; se detaljerne.",
    "%1 rows are refused and will not be imported; see the details.",
    "%1 rader avvises og importeres ikke; se detaljene.",
    "%1 rader avvisas och importeras inte; se detaljerna.",
    "%1 Zeilen werden abgewiesen und nicht importiert; siehe Details."};
// %1 is a list of names already shortened by someOf, not a number.
const kit::LanguageTexts kNewFamilies = {
    "Plantefamilier, som ikke findes i listen: %1", "Plant families not in the list: %1",
    "Plantefamilier som ikke finnes i listen: %1", "Växtfamiljer som inte finns i listan: %1",
    "Pflanzenfamilien, die nicht in der Liste stehen: %1"};
const kit::LanguageTexts kNewTypes = {
    "Plantetyper, som ikke findes i listen: %1", "Plant types not in the list: %1",
    "Plantetyper som ikke finnes i listen: %1", "Växttyper som inte finns i listan: %1",
    "Pflanzentypen, die nicht in der Liste stehen: %1"};
const kit::LanguageTexts kNothingStoredYet = {
    "Intet er gemt endnu.", "Nothing has been stored yet.", "Ingenting er lagret ennå.",
    "Ingenting har sparats ännu.", "Noch wurde nichts gespeichert."};
// This and the next two are the buttons of the confirmation: the first two are offered together
// when the file brings new list values, kImport alone when it brings none.
const kit::LanguageTexts kImportAndAdd = {
    "Importer og tilføj til listerne", "Import and add to the lists",
    "Importer og legg til i listene", "Importera och lägg till i listorna",
    "Importieren und zu den Listen hinzufügen"};
const kit::LanguageTexts kImportOnly = {
    "Importer uden at tilføje", "Import without adding", "Importer uten å legge til",
    "Importera utan att lägga till", "Importieren ohne hinzuzufügen"};
const kit::LanguageTexts kImport = {"Importer", "Import", "Importer", "Importera", "Importieren"};
const kit::LanguageTexts kCancel = {"Annuller", "Cancel", "Avbryt", "Avbryt", "Abbrechen"};
// %1 is a line of the file, not a count of rows; the two differ once a quoted field holds line
// breaks.
const kit::LanguageTexts kLine = {"Linje %1: %2", "Line %1: %2", "Linje %1: %2", "Rad %1: %2",
                                  "Zeile %1: %2"};
const kit::LanguageTexts kNewFamilyLine = {
    "Plantefamilien \"%1\" findes ikke i listen.", "The plant family \"%1\" is not in the list.",
    "Plantefamilien \"%1\" finnes ikke i listen.", "Växtfamiljen \"%1\" finns inte i listan.",
    "Die Pflanzenfamilie \"%1\" steht nicht in der Liste."};
const kit::LanguageTexts kNewTypeLine = {
    "Plantetypen \"%1\" findes ikke i listen.", "The plant type \"%1\" is not in the list.",
    "Plantetypen \"%1\" finnes ikke i listen.", "Växttypen \"%1\" finns inte i listan.",
    "Der Pflanzentyp \"%1\" steht nicht in der Liste."};
const kit::LanguageTexts kImported = {"%1 planter er importeret.", "%1 plants were imported.",
                                      "%1 planter er importert.", "%1 växter har importerats.",
                                      "%1 Pflanzen wurden importiert."};
// %1 is the line at which storing failed and %2 the reason.
const kit::LanguageTexts kStopped = {
    "Importen stoppede ved linje %1: %2\nIngen planter er importeret.",
    "The import stopped at line %1: %2\nNo plants were imported.",
    "Importen stoppet ved linje %1: %2\nIngen planter er importert.",
    "Importen avbröts vid rad %1: %2\nInga växter har importerats.",
    "Der Import brach bei Zeile %1 ab: %2\nEs wurden keine Pflanzen importiert."};

// This and the next two head the progress windows of the import's three long steps, in the order
// in which they run.
const kit::LanguageTexts kReading = {"Læser filen …", "Reading the file …", "Leser filen …",
                                     "Läser filen …", "Die Datei wird gelesen …"};
const kit::LanguageTexts kChecking = {"Kontrollerer rækkerne …", "Checking the rows …",
                                      "Kontrollerer radene …", "Kontrollerar raderna …",
                                      "Die Zeilen werden geprüft …"};
const kit::LanguageTexts kStoring = {"Importerer planterne …", "Importing the plants …",
                                     "Importerer plantene …", "Importerar växterna …",
                                     "Die Pflanzen werden importiert …"};
const kit::LanguageTexts kWriting = {"Skriver filen …", "Writing the file …", "Skriver filen …",
                                     "Skriver filen …", "Die Datei wird geschrieben …"};
const kit::LanguageTexts kImportCancelled = {
    "Importen er afbrudt. Intet er gemt.", "The import was cancelled. Nothing was stored.",
    "Importen er avbrutt. Ingenting er lagret.", "Importen avbröts. Ingenting har sparats.",
    "Der Import wurde abgebrochen. Nichts wurde gespeichert."};
const kit::LanguageTexts kExportCancelled = {
    "Eksporten er afbrudt. Ingen fil er skrevet.", "The export was cancelled. No file was written.",
    "Eksporten er avbrutt. Ingen fil er skrevet.", "Exporten avbröts. Ingen fil har skrivits.",
    "Der Export wurde abgebrochen. Es wurde keine Datei geschrieben."};
// For a file that became different between the check and the storing, so that what the user agreed
// to no longer describes it.
const kit::LanguageTexts kFileChanged = {
    "Filen %1 er ændret, siden den blev kontrolleret. Intet er gemt.",
    "The file %1 changed after it was checked. Nothing was stored.",
    "Filen %1 er endret etter at den ble kontrollert. Ingenting er lagret.",
    "Filen %1 har ändrats sedan den kontrollerades. Ingenting har sparats.",
    "Die Datei %1 wurde nach der Prüfung geändert. Nichts wurde gespeichert."};
// %1 is the number of findings the plan counted but did not keep one by one, as detailsOf works it
// out.
const kit::LanguageTexts kMoreLines = {"… og %1 linjer mere.", "… and %1 more lines.",
                                       "… og %1 linjer til.", "… och %1 rader till.",
                                       "… und %1 weitere Zeilen."};
// Ends the import before any row is looked at, because undecodable parts have been replaced and
// would be stored as if they were the file's text.
const kit::LanguageTexts kNotUtf16 = {
    "Filen %1 er mærket som UTF-16, men en del af den er ikke gyldig UTF-16. Intet er gemt.",
    "The file %1 is marked as UTF-16, but part of it is not valid UTF-16. Nothing was stored.",
    "Filen %1 er merket som UTF-16, men en del av den er ikke gyldig UTF-16. Ingenting er "
    "lagret.",
    "Filen %1 är märkt som UTF-16, men en del av den är inte giltig UTF-16. Ingenting har "
    "sparats.",
    "Die Datei %1 ist als UTF-16 gekennzeichnet, aber ein Teil davon ist kein gültiges UTF-16. "
    "Nichts wurde gespeichert."};
const kit::LanguageTexts kEncodingMarked = {
    "Tegnsæt: %1 (angivet i filen).", "Encoding: %1 (marked in the file).",
    "Tegnsett: %1 (angitt i filen).", "Teckenkodning: %1 (angiven i filen).",
    "Zeichenkodierung: %1 (in der Datei angegeben)."};
const kit::LanguageTexts kEncodingGuessed = {
    "Tegnsæt: %1 (ikke angivet i filen).", "Encoding: %1 (not marked in the file).",
    "Tegnsett: %1 (ikke angitt i filen).", "Teckenkodning: %1 (inte angiven i filen).",
    "Zeichenkodierung: %1 (nicht in der Datei angegeben)."};
// After the first names of a long list; the details list them all.
const kit::LanguageTexts kAndMore = {"og %1 flere (se detaljerne)", "and %1 more (see the details)",
                                     "og %1 flere (se detaljene)", "och %1 till (se detaljerna)",
                                     "und %1 weitere (siehe Details)"};

// How many rows of a file the column-matching window shows.
constexpr std::size_t kPreviewRows = 8;
// How many new families or types the confirmation names in its text.
constexpr qsizetype kNamesInText = 10;

QString say(const kit::LanguageTexts& texts) {
    return kit::textInInterfaceLanguage(texts);
}

QString startFolder() {
    // The system can name a documents folder that does not exist; the dialog then starts in the
    // home folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

QString chooseTarget(const kit::LanguageTexts& title, const kit::LanguageTexts& fileName) {
    // The default suffix is for a name typed without one, which thus becomes a CSV file. Both
    // exports take an empty result as no file chosen and end quietly.
    return kit::Dialogs::saveFile({.title = say(title),
                                   .filter = say(kExportFilter),
                                   .directory = startFolder(),
                                   .fileName = say(fileName),
                                   .save = true,
                                   .defaultSuffix = QStringLiteral("csv")});
}

void tellExport(const ExportResult& result, const QString& path, const kit::LanguageTexts& done) {
    const QString shown = QDir::toNativeSeparators(path);
    // Cancelling is tested first, so that a file left unwritten because the user stopped is told
    // as plain information and not as an error.
    if (result.cancelled)
        kit::Dialogs::information(say(kExportCancelled));
    else if (!result.written)
        kit::Dialogs::error(say(kNotWritten).arg(shown, result.error));
    else if (result.cutTexts > 0)
        kit::Dialogs::warning(say(done).arg(result.rows).arg(shown) + QStringLiteral("\n\n") +
                              say(kTextsCut).arg(result.cutTexts));
    else
        kit::Dialogs::information(say(done).arg(result.rows).arg(shown));
}

// The new list values with the lines that use them, one line each.
QStringList newValueLines(const std::vector<NewListValue>& values, const kit::LanguageTexts& text,
                          std::vector<std::pair<int, QString>>& byLine) {
    // Does two things in one pass: returns each value's name once, in the plan's order, and
    // appends one entry to byLine for each line kept with it. A value kept with three lines gives
    // one name and three entries.
    QStringList names;
    for (const NewListValue& v : values) {
        names << v.value;
        for (int line : v.lines)
            byLine.emplace_back(line, say(text).arg(v.value));
    }
    return names;
}

// Everything the check found, line by line.
QString detailsOf(const ImportPlan& plan) {
    // Gathers refusals, new families and new types as pairs of line and text, so that one sort can
    // put them into the order of the file.
    std::vector<std::pair<int, QString>> byLine;
    for (const RejectedRow& r : plan.rejected)
        byLine.emplace_back(r.line, r.reason);
    newValueLines(plan.newFamilies, kNewFamilyLine, byLine);
    newValueLines(plan.newTypes, kNewTypeLine, byLine);
    // The sort must be stable: findings on the same line then keep the order in which they were
    // added, a refusal first, then the family, then the type.
    std::stable_sort(byLine.begin(), byLine.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList lines;
    for (const auto& [line, text] : byLine)
        lines << say(kLine).arg(line).arg(text);
    // Counts and kept entries are separate in the plan. With 1,200 refusals of which 1,000 are
    // kept, and a family used 50 times with 20 lines kept, 200 + 30 = 230 lines are reported as
    // left out.
    qint64 untold = plan.rejectedCount - qint64(plan.rejected.size());
    for (const auto* values : {&plan.newFamilies, &plan.newTypes})
        for (const NewListValue& v : *values)
            untold += v.uses - v.lines.size();
    if (untold > 0)
        lines << say(kMoreLines).arg(untold);
    return lines.join(u'\n');
}

// How the file's bytes were read, in a line.
QString encodingLine(const csv::Reader& reader) {
    // Both texts take the encoding's name as %1; they differ in whether a byte-order mark told it
    // or the bytes were tried.
    return say(reader.encodingMarked() ? kEncodingMarked : kEncodingGuessed)
        .arg(csv::encodingName(reader.encoding()));
}

// The first names of a list, the rest counted, so that the text keeps to a few lines.
QString someOf(const QStringList& names) {
    // Up to ten names are shown in full. Thirteen give the first ten, followed by "and 3 more (see
    // the details)".
    if (names.size() <= kNamesInText)
        return names.join(QStringLiteral(", "));
    return names.first(kNamesInText).join(QStringLiteral(", ")) + QStringLiteral(", ") +
           say(kAndMore).arg(names.size() - kNamesInText);
}

// The outcome of the check, and the user's choice: 0 import adding new values,
// 1 import without adding them, -1 nothing. How the file was read is said when the
// file did not mark it.
int confirm(const ImportPlan& plan, const csv::Reader& reader, const QString& shownPath) {
    // The text is built from paragraphs that each appear only when they have something to tell,
    // joined by blank lines at the end.
    QStringList text{say(kReady).arg(plan.accepted).arg(shownPath)};
    if (!reader.encodingMarked())
        text << encodingLine(reader);
    if (plan.rejectedCount > 0)
        text << say(kRejectedCount).arg(plan.rejectedCount);
    // newValueLines is called here for the names alone; the lines it appends go unused, as
    // detailsOf gathers its own.
    std::vector<std::pair<int, QString>> unused;
    const QStringList families = newValueLines(plan.newFamilies, kNewFamilyLine, unused);
    const QStringList types = newValueLines(plan.newTypes, kNewTypeLine, unused);
    if (!families.isEmpty())
        text << say(kNewFamilies).arg(someOf(families));
    if (!types.isEmpty())
        text << say(kNewTypes).arg(someOf(types));
    text << say(kNothingStoredYet);

    // One new value of either kind is enough to make adding to the lists a choice.
    const bool offerToAdd = !families.isEmpty() || !types.isEmpty();
    kit::Message message{.title = say(kImportPlantsTitle),
                         .text = text.join(QStringLiteral("\n\n")),
                         .icon = kit::MessageIcon::Question,
                         .details = detailsOf(plan)};
    // Cancel has to stay last, because the answer is judged by its position below; the meaning of
    // the other positions depends on this order too.
    message.choices = offerToAdd ? QStringList{say(kImportAndAdd), say(kImportOnly), say(kCancel)}
                                 : QStringList{say(kImport), say(kCancel)};
    const int taken = kit::Dialogs::choose(message);
    // With new values the buttons are 0, 1 and 2, and 2 becomes -1; without any they are 0 and 1,
    // and 1 becomes -1.
    if (taken == int(message.choices.size()) - 1)
        return -1;
    // When nothing is new, the single import button is position 0, which would mean adding values;
    // it is turned into 1, importing without adding.
    return offerToAdd ? taken : 1;
}

// The file's header and first rows: our own header gives the columns, another one
// the user matches in the column-matching window.
std::optional<ColumnMapping> chooseColumns(const std::vector<csv::Record>& head,
                                           const csv::Reader& reader,
                                           TQCustomLanguageSource* source) {
    // The caller must pass at least one record, the header; front() on an empty vector is
    // undefined.
    const QStringList& header = head.front().fields;
    // A header recognised as our own settles the mapping without a window.
    if (auto ours = mappingFromHeader(header))
        return ours;
    std::vector<std::pair<int, QStringList>> preview;
    // Record 0 is the header and goes to the form separately.
    for (std::size_t r = 1; r < head.size(); ++r) {
        QStringList cells;
        // Takes off the apostrophe that guards a formula sign, so that "'=1" is shown as "=1", the
        // text it stands for.
        for (const QString& cell : head[r].fields)
            cells << csv::fromTextCell(cell);
        // The record's own line is kept instead of counting rows, since records with line breaks
        // inside quotes take up several lines.
        preview.emplace_back(head[r].line, cells);
    }
    auto form = std::make_unique<TKolonneForm>(source);
    // The guessed mapping is where the user starts from; what counts is the mapping read back
    // after the form is accepted.
    form->setFile(header, preview, guessMapping(header), encodingLine(reader));
    // Closing the window in any other way gives no mapping, and the import then ends without a
    // message.
    if (kit::showModal(*form) != QDialog::Accepted)
        return std::nullopt;
    return form->mapping();
}

// Tells how a stopped or failed import ended; true when it stored its rows.
void tellImport(const StoreResult& result, const QString& shown) {
    // The first case that applies is the one told, and success is what remains. Lines count from
    // 1, so a failedLine above 0 means that storing stopped there.
    if (result.cancelled)
        kit::Dialogs::information(say(kImportCancelled));
    else if (result.fileChanged)
        kit::Dialogs::error(say(kFileChanged).arg(shown));
    else if (result.failedLine > 0)
        kit::Dialogs::error(say(kStopped).arg(result.failedLine).arg(result.error));
    else
        kit::Dialogs::information(say(kImported).arg(result.stored));
}

// The order a user chose for a window's grid by a heading, which an export
// follows as the window showed it; empty for the table's order.
std::vector<int> keptOrder(const db::Table& table, const QString& gridSettings) {
    // The settings may name no field, or one this table does not have. Both end in a null field
    // and an empty result, so the export falls back to the table's order.
    const kit::GridShape::KeptSort sort = kit::GridShape::keptSort(gridSettings);
    const db::Field* field = sort.field.isEmpty() ? nullptr : table.findField(sort.field);
    return field ? kit::sortedDisplayRows(table, field->index(), sort.descending)
                 : std::vector<int>();
}

} // namespace

// The string given to keptOrder names the grid whose kept sort is looked up, and the table beside
// it must be the one that grid shows, or the field is not found.
void exportPlantsToFile(TDM& dm) {
    const QString path = chooseTarget(kExportPlantsTitle, kPlantsFileName);
    // No path means that the user left the dialog; nothing has been created yet.
    if (path.isEmpty())
        return;
    ProgressWindow progress(say(kExportPlantsTitle), say(kWriting));
    tellExport(exportPlants(*dm.PlanteTable, path, kit::interfaceLanguage(), &progress,
                            keptOrder(*dm.PlanteTable, QStringLiteral("OversigtForm.DBGrid1"))),
               path, kPlantsWritten);
}

void exportProjectsToFile(TDM& dm) {
    const QString path = chooseTarget(kExportProjectsTitle, kProjectsFileName);
    if (path.isEmpty())
        return;
    ProgressWindow progress(say(kExportProjectsTitle), say(kWriting));
    // The whole data module is passed, not just one table, because the materials are exported
    // along with the projects. The kept order is looked up in HaveTable.
    tellExport(exportProjects(dm, path, kit::interfaceLanguage(), &progress,
                              keptOrder(*dm.HaveTable, QStringLiteral("HaveForm.DBGrid1"))),
               path, kProjectsWritten);
}

void importPlantsFromFile(TDM& dm, TQCustomLanguageSource* source) {
    // Asked before the file dialog, so that nobody picks a file and matches its columns for a
    // table that cannot take the rows.
    const db::ReadOnlyCause cause = dm.PlanteTable->readOnlyCause();
    if (cause != db::ReadOnlyCause::None) {
        kit::Dialogs::warning(kit::readOnlyMessage(cause, dm.PlanteTable->tableName()));
        return;
    }
    const QString path = kit::Dialogs::openFile({.title = say(kImportPlantsTitle),
                                                 .filter = say(kImportFilter),
                                                 .directory = startFolder()});
    if (path.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(path);
    // The reader created below keeps a reference to this file, so the file has to be declared
    // first and stay open until storing is done.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        kit::Dialogs::error(say(kNotRead).arg(shown, file.errorString()));
        return;
    }
    // Captures by reference, so the reason is the file's error at the time of the call and not at
    // this point.
    const auto notRead = [&] { kit::Dialogs::error(say(kNotRead).arg(shown, file.errorString())); };
    // The file is read in parts, each step under a progress window of its own, so
    // that a file of any size takes the same memory.
    csv::Reader reader(file);
    {
        // The progress window has a block of its own and is gone before any later message or
        // window appears.
        ProgressWindow progress(say(kImportPlantsTitle), say(kReading));
        if (!reader.start(&progress)) {
            // start also returns false when the user stops it. Only a failed read gets a message;
            // stopping needs none.
            if (reader.failed())
                notRead();
            return;
        }
    }
    // start succeeds for a file that is marked as UTF-16 but is not, so this has to be asked
    // separately.
    if (reader.undecodable()) {
        kit::Dialogs::error(say(kNotUtf16).arg(shown));
        return;
    }
    std::vector<csv::Record> head;
    // The header comes on top of the preview rows: with 8 rows wanted, reading stops at 9 records.
    // The size is tested before next is called, so no further record is taken.
    for (csv::Record record; head.size() <= kPreviewRows && reader.next(record);)
        head.push_back(record);
    // A failed read can leave some records in `head`, so this is asked before their number is
    // judged; a short list would else be reported as an empty file.
    if (reader.failed())
        return notRead();
    if (head.size() < 2) {
        kit::Dialogs::warning(say(kEmptyFile).arg(shown));
        return;
    }
    const std::optional<ColumnMapping> mapping = chooseColumns(head, reader, source);
    if (!mapping)
        return;
    std::optional<ImportPlan> checked;
    {
        ProgressWindow progress(say(kImportPlantsTitle), say(kChecking));
        // The preview has already taken the first records, so the reader goes back to the header
        // and the check sees the file from its beginning.
        if (!reader.restart())
            return notRead();
        checked = checkPlants(reader, *mapping, dm, kit::interfaceLanguage(), &progress);
    }
    // No plan means that the check ended early, either because reading failed, which is told, or
    // else without a message from here.
    if (!checked) {
        if (reader.failed())
            notRead();
        return;
    }
    // Refers to the plan inside `checked`, which therefore must not be changed while it is in use.
    const ImportPlan& plan = *checked;
    // Without an accepted row there is nothing to confirm, so the question is skipped and the
    // reasons are shown directly.
    if (plan.accepted == 0) {
        kit::Dialogs::show({.title = say(kImportPlantsTitle),
                            .text = say(kNothingToImport),
                            .icon = kit::MessageIcon::Warning,
                            .details = detailsOf(plan)});
        return;
    }
    const int choice = confirm(plan, reader, shown);
    // Up to here nothing has been stored, so leaving needs no undoing.
    if (choice < 0)
        return;
    StoreResult result;
    {
        // The file may have changed while the confirmation was open, which is why the plan is
        // handed over with the reader; such a change comes back in the result. Choice 0 is the one
        // that also adds new families and types to the lists.
        ProgressWindow progress(say(kImportPlantsTitle), say(kStoring));
        result = storePlants(dm, reader, *mapping, plan, choice == 0, kit::interfaceLanguage(),
                             &progress);
    }
    // Told after the block has closed, so that the progress window no longer stands beside the
    // message.
    tellImport(result, shown);
}

} // namespace exchange
