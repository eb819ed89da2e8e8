// Plants and projects written as spreadsheets (.xlsx) and read back by another
// program (openpyxl): typed cells with every value as the tables hold it.
#include "db/table.h"
#include "exchange/exchange_menu.h"
#include "exchange/export.h"
#include "exchange/progress.h"
#include "exchange/sheet.h"
#include "exchange_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using namespace exchange;

namespace {

// Every cell of the file's first sheet as openpyxl reads it: its kind ("s" text,
// "n" number, "d" date), its value (a date as an ISO date) and its number format,
// with the frozen cell and the widths of the columns.
const char* const kReader = R"(
import json, sys, datetime, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
rows = []
for row in sheet.iter_rows():
    cells = []
    for c in row:
        v = c.value
        if isinstance(v, datetime.datetime):
            v = v.date().isoformat()
        cells.append({"kind": c.data_type, "value": v, "format": c.number_format})
    rows.append(cells)
widths = [sheet.column_dimensions[openpyxl.utils.get_column_letter(i + 1)].width
          for i in range(sheet.max_column)]
print(json.dumps({"title": sheet.title, "freeze": sheet.freeze_panes, "rows": rows,
                  "widths": widths}))
)";

// Runs kReader through the interpreter's -c option, so the path arrives in the script as
// sys.argv[1], and parses the one JSON object it prints. The checks here don't stop the test: if
// Python fails, its error output is reported and the caller goes on with whatever was parsed.
QJsonObject readBack(const QString& path) {
    QProcess python;
    // Debian's Python, which has its openpyxl.
    python.start("/usr/bin/python3", {"-c", kReader, path});
    // Waiting also covers the start of the process, and QProcess gathers the output meanwhile, so
    // a large sheet can't block Python on a full pipe.
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // Output that is no JSON gives an empty object, so callers assert the number of rows before
    // they index into them where they compare whole tables.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Both indexes count from zero and must exist. Row 0 is the heading line, so record n of the
// export is found at row n + 1.
QJsonObject cellAt(const QJsonObject& sheet, int row, int column) {
    return sheet["rows"].toArray()[row].toArray()[column].toObject();
}

// What the cell of a field must hold: its kind and value, empty for none.
void expectCell(const db::Table& table, int row, int field, const QJsonObject& cell) {
    const QVariant value = table.rowValue(row, field);
    SCOPED_TRACE(table.field(field).fieldName().toStdString());
    // A missing value and an empty text are both written as no value at all. The kind isn't
    // checked here, because openpyxl calls a blank cell "n" whatever its field's type.
    if (!value.isValid() || value.toString().isEmpty()) {
        EXPECT_TRUE(cell["value"].isNull()) << cell["value"].toVariant().toString().toStdString();
        return;
    }
    switch (table.field(field).dataType()) {
    case db::FieldType::Date:
        EXPECT_EQ(cell["kind"].toString(), "d");
        // The reader has already turned the date into ISO text, since JSON has no dates, so two
        // texts are compared, such as 2024-04-15.
        EXPECT_EQ(cell["value"].toString(), value.toDate().toString(Qt::ISODate));
        break;
    case db::FieldType::Integer:
    case db::FieldType::Float:
        EXPECT_EQ(cell["kind"].toString(), "n");
        EXPECT_DOUBLE_EQ(cell["value"].toDouble(), value.toDouble());
        break;
    // Money is an ordinary number in the file; only the cell's format shows that it is a currency,
    // so that is checked as well.
    case db::FieldType::Currency:
        EXPECT_EQ(cell["kind"].toString(), "n");
        EXPECT_DOUBLE_EQ(cell["value"].toDouble(), value.toDouble());
        EXPECT_EQ(cell["format"].toString(), currencyNumberFormat());
        break;
    case db::FieldType::String:
    case db::FieldType::Memo:
        // A line break in a cell is a line feed alone.
        EXPECT_EQ(cell["kind"].toString(), "s");
        EXPECT_EQ(cell["value"].toString(), value.toString().replace("\r\n", "\n"));
        break;
    }
}

} // namespace

TEST_F(ExchangeTest, PlantsAreReadBackFromTheSpreadsheetValueForValue) {
    // The texts begin with the characters a spreadsheet could take for a formula or a number: =,
    // @, -, + and an apostrophe. Numbers and dates are given as a Danish user types them, with a
    // decimal comma and the day first.
    addPlant({{"Plantenavn", "=HYPERLINK(\"http://x\")"},
              {"Latin", "Tulipa"},
              {"Familie", "Liliaceae"},
              {"Antal", "-2,5"},
              {"Placering", "@hjørnet"},
              {"Stoerrelse", "-30 cm"},
              {"Blomster", "'=ikke en formel"},
              {"Erhvervet_fra", "+45 12 34 56 78"},
              {"Plantet", "15-04-2024"},
              {"Omplantning_1", "01-03-2025"},
              {"Pris", "1234567,5"}});
    // The notes are set before the other plants are added, while last() still lands on this one.
    // They hold a leading =, quotes and a CR LF pair, which the cell must give back as a single
    // line feed.
    plants().last();
    plants().edit();
    plants().fieldByName("Notater").setAsString("=SUM(A1:A2)\r\nVand hver uge; \"ikke\" i juli.");
    plants().post();
    addPlant({{"Plantenavn", "Lilje"}, {"Familie", "Liliaceae"}, {"Pris", "-12,25"}});
    addPlant({{"Plantenavn", "Rose"}, {"Familie", "Rosaceae"}});
    // The filter keeps the first plant and Lilje and drops Rose. The export must follow it: two
    // rows are reported, and the sheet has three with its headings.
    plants().setFilter(QStringLiteral("Familie = 'Liliaceae'"));

    const QString path = QDir(files).filePath("planter.xlsx");
    const ExportResult result = exportPlants(plants(), path, -1);
    ASSERT_TRUE(result.written) << result.error.toStdString();
    EXPECT_EQ(result.rows, 2);
    // Hidden files are listed too, so a temporary file left beside the finished one would be
    // found.
    EXPECT_EQ(QDir(files).entryList(QDir::Files | QDir::Hidden), QStringList{"planter.xlsx"});

    const QJsonObject sheet = readBack(path);
    EXPECT_EQ(sheet["title"].toString(), "Planter");
    EXPECT_EQ(sheet["freeze"].toString(), "A2");
    const QJsonArray rows = sheet["rows"].toArray();
    ASSERT_EQ(rows.size(), 3);
    // The fields in the order of the sheet's columns. Each is looked up by name in the loop below,
    // so the table may hold its fields in another order.
    const QStringList fields{"Regnr",         "Plantenavn",    "Latin",         "Antal",
                             "Plantetype",    "Familie",       "Lysforhold",    "Jordbund",
                             "Stoerrelse",    "Blomster",      "Blomstring",    "Plantning",
                             "Vanding",       "Goedning",      "Placering",     "Plantet",
                             "Omplantning_1", "Omplantning_2", "Omplantning_3", "Omplantning_4",
                             "Fjernet",       "Erhvervet_fra", "Pris",          "Notater"};
    ASSERT_EQ(rows[0].toArray().size(), fields.size());
    // The headings are captions, not field names: Regnr becomes "Regnr." and Stoerrelse becomes
    // "Størrelse".
    EXPECT_EQ(cellAt(sheet, 0, 0)["value"].toString(), "Regnr.");
    EXPECT_EQ(cellAt(sheet, 0, 8)["value"].toString(), "Størrelse");
    EXPECT_EQ(cellAt(sheet, 0, 23)["value"].toString(), "Notater");
    for (int row = 0; row < 2; ++row)
        for (qsizetype f = 0; f < fields.size(); ++f)
            expectCell(plants(), row, plants().fieldByName(fields[f]).index(),
                       cellAt(sheet, row + 1, int(f)));
    // Texts that look like formulas stay texts, money has the locale's currency form.
    EXPECT_EQ(cellAt(sheet, 1, 1)["value"].toString(), "=HYPERLINK(\"http://x\")");
    EXPECT_EQ(cellAt(sheet, 1, 23)["kind"].toString(), "s");
    EXPECT_EQ(currencyNumberFormat(), "#,##0.00 \"kr.\"");
    // Lilje is the second record, so row 2, and Pris is column 22: the typed "-12,25" must have
    // become the number -12.25.
    EXPECT_DOUBLE_EQ(cellAt(sheet, 2, 22)["value"].toDouble(), -12.25);
    for (const QJsonValue width : sheet["widths"].toArray())
        EXPECT_GE(width.toDouble(), 8.0);
    // The name in column 1 has 22 characters, so a column left at the minimum width would fail
    // here.
    EXPECT_GE(sheet["widths"].toArray()[1].toDouble(), 20.0); // the long name
}

TEST_F(ExchangeTest, ProjectsAreReadBackFromTheSpreadsheetWithTheirMaterials) {
    db::Table& projects = *dm->HaveTable;
    db::Table& materials = *dm->MaterialeTable;
    projects.append();
    projects.fieldByName("Arbejdet").setAsString("Terrasse");
    projects.fieldByName("Datostart").setAsDate(QDate(2024, 4, 15));
    projects.fieldByName("Notater").setAsString("-ved huset");
    projects.post();
    // Nothing here names the project: the material belongs to the one that is current. It must
    // therefore be added after Terrasse is posted and before Bed is appended.
    materials.append();
    materials.fieldByName("Materialer").setAsString("Fliser");
    materials.fieldByName("Antal").setAsInteger(40);
    materials.fieldByName("Pris").setEditText("12,5");
    materials.post();
    projects.append();
    projects.fieldByName("Arbejdet").setAsString("Bed");
    projects.post();

    // The sheet's title follows the interface language, so the language is set before the export;
    // the title checked below is the English one.
    kit::setInterfaceLanguage(0);
    // The ending is in capitals to show that the choice of kind ignores case.
    const QString path = QDir(files).filePath("Anlaeg.XLSX");
    const ExportResult result = exportProjects(*dm, path, 0);
    ASSERT_TRUE(result.written) << result.error.toStdString();
    const QJsonObject sheet = readBack(path);
    EXPECT_EQ(sheet["title"].toString(), "Garden projects");
    const QJsonArray rows = sheet["rows"].toArray();
    ASSERT_EQ(rows.size(), 3);
    ASSERT_EQ(rows[0].toArray().size(), 15);
    // A project and its material share one row, and column 13 holds the amount: 40 pieces at 12.5
    // give 500. Bed has no material but still gets a row, with column 9 blank.
    const struct {
        int row, column;
        const char* kind;
        QVariant value;
    } cells[] = {
        {1, 1, "s", "Terrasse"}, {1, 4, "d", "2024-04-15"}, {1, 8, "s", "-ved huset"},
        {1, 9, "s", "Fliser"},   {1, 10, "n", 40.0},        {1, 11, "n", 12.5},
        {1, 13, "n", 500.0},     {2, 1, "s", "Bed"},        {2, 9, "n", QVariant()},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(std::to_string(c.row) + ":" + std::to_string(c.column));
        const QJsonObject cell = cellAt(sheet, c.row, c.column);
        // An invalid QVariant in the table means that the cell must be blank; its kind is then not
        // looked at.
        if (!c.value.isValid()) {
            EXPECT_TRUE(cell["value"].isNull());
            continue;
        }
        EXPECT_EQ(cell["kind"].toString(), c.kind);
        // QVariant compares numbers by value, so a whole 40 from the JSON equals 40.0.
        EXPECT_EQ(cell["value"].toVariant(), c.value);
    }
    EXPECT_EQ(cellAt(sheet, 1, 13)["format"].toString(), currencyNumberFormat());
}

TEST_F(ExchangeTest, TheCurrencyFormFollowsTheLocale) {
    // The symbol's place and text change with the locale, but the comma and point don't: a format
    // code in the file is written the same way everywhere, and the program that opens it puts in
    // local separators.
    const std::pair<const char*, const char*> cases[] = {
        {"da_DK", "#,##0.00 \"kr.\""},
        {"en_US", "\"$\"#,##0.00"},
        {"de_DE", "#,##0.00 \"€\""},
    };
    for (const auto& [locale, form] : cases) {
        SCOPED_TRACE(locale);
        // The form is asked for again after each change of the default locale, so a value kept
        // from the first call would fail on the second.
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        EXPECT_EQ(currencyNumberFormat(), QString::fromUtf8(form));
    }
}

// The menu offers both kinds; the name chosen decides which is written. A stopped
// spreadsheet leaves an old file as it was and no part of a new one.
TEST_F(ExchangeTest, TheNameChosenDecidesTheKindAndAStoppedSpreadsheetLeavesNoFile) {
    addPlant({{"Plantenavn", "Tulipan"}});
    const QString path = QDir(files).filePath("valgt.xlsx");
    // The answer is laid ready before the export asks for a file name.
    dialogs->chooseFileNext(path);
    exportPlantsToFile(*dm);
    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    EXPECT_TRUE(dialogs->fileRequests[0].filter.contains("(*.csv)"));
    EXPECT_TRUE(dialogs->fileRequests[0].filter.contains("(*.xlsx)"));
    // A spreadsheet file is a zip archive, which starts with the letters PK; comma-separated text
    // would not.
    EXPECT_TRUE(readFile(path).startsWith("PK"));
    EXPECT_EQ(cellAt(readBack(path), 1, 1)["value"].toString(), "Tulipan");

    // Refuses to go on at the first question, so the export is stopped as early as it asks.
    struct Stop : exchange::Progress {
        bool proceed(qint64, qint64) override { return false; }
    } stop;
    // The target exists beforehand, so the comparison shows that a stopped export doesn't touch
    // it.
    const QString old = writeFile("gammel.xlsx", "old contents");
    EXPECT_TRUE(exportPlants(plants(), old, -1, &stop).cancelled);
    EXPECT_EQ(readFile(old), "old contents");
    EXPECT_EQ(QDir(files).entryList(QDir::Files | QDir::Hidden),
              QStringList({"gammel.xlsx", "valgt.xlsx"}));
}

// A note longer than a cell holds is cut to fit, and the user is told; the
// comma-separated file keeps it whole.
TEST_F(ExchangeTest, ANoteLongerThanACellHoldsIsCutAndTheUserIsTold) {
    addPlant({{"Plantenavn", "Tulipan"}});
    plants().edit();
    // The emoji takes two UTF-16 units, at 32,767 and 32,768. A plain cut at the limit of 32,767
    // would keep only its first half, so the text must end one unit earlier, after the 32,766
    // letters.
    const QString note = QString(32766, u'x') + QString::fromUtf8("😀") + "ende";
    plants().fieldByName("Notater").setAsString(note);
    plants().post();

    const QString path = QDir(files).filePath("lang.xlsx");
    dialogs->chooseFileNext(path);
    exportPlantsToFile(*dm);
    // Not between the two halves of the last character.
    EXPECT_EQ(cellAt(readBack(path), 1, 23)["value"].toString(), QString(32766, u'x'));
    // The whole list is compared, so there must be exactly one warning, carrying both the count of
    // plants and the count of shortened texts.
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Warning),
              QStringList{"1 planter er gemt i " + QDir::toNativeSeparators(path) +
                          ".\n\n1 tekster var længere, end en celle i et regneark kan rumme "
                          "(32.767 tegn), og er afkortet. En CSV-fil rummer dem hele."});

    const QString csvPath = QDir(files).filePath("lang.csv");
    const ExportResult whole = exportPlants(plants(), csvPath, -1);
    ASSERT_TRUE(whole.written);
    EXPECT_EQ(whole.cutTexts, 0);
    // The note has no quotes or line breaks, so it stands unchanged in the file and can be
    // searched for as it is.
    EXPECT_TRUE(QString::fromUtf8(readFile(csvPath)).contains(note));
}
