// Plants and projects written for spreadsheet programs: what the tables show, in
// the user's locale and language, complete or not at all.
#include "db/alias.h"
#include "db/table.h"
#include "exchange/csv.h"
#include "exchange/exchange_menu.h"
#include "exchange/export.h"
#include "exchange/progress_window.h"
#include "exchange_fixture.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <map>

using namespace exchange;

namespace {

// Takes an exported file apart for checking: decodes the bytes as UTF-8, drops a leading byte
// order mark and cuts at CRLF. Quotes are not looked at, so a field with a line break inside would
// be cut in two; a test with such notes reads its file with csv::read instead.
QStringList lines(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList result = text.split(QStringLiteral("\r\n"));
    // The line end after the last record leaves an empty piece: "a\r\nb\r\n" splits into "a", "b"
    // and "". One such piece is dropped, so an unexpected blank line before it would still be
    // counted.
    if (!result.isEmpty() && result.back().isEmpty())
        result.removeLast();
    return result;
}

} // namespace

// Exports the same table twice to the same path: first filtered, in the Danish locale with Danish
// titles, then unfiltered with American settings.
TEST_F(ExchangeTest, PlantsAreWrittenAsTheOverviewLeftTheTable) {
    addPlant({{"Plantenavn", "Tulipan"},
              {"Familie", "Liliaceae"},
              {"Antal", "12"},
              {"Plantet", "05-04-2010"},
              {"Pris", "1234,5"}});
    // The filter keeps this plant out of the first file. In the second it tests the quoting, and
    // its amount, typed with the Danish comma, must come out as 2.5.
    addPlant({{"Plantenavn", "Rose; \"Ingrid\""}, {"Familie", "Rosaceae"}, {"Antal", "2,5"}});
    addPlant({{"Plantenavn", "Lilje"}, {"Familie", "Liliaceae"}});
    plants().setFilter(QStringLiteral("Familie = 'Liliaceae'"));

    const QString path = QDir(files).filePath("planter.csv");
    const ExportResult result = exportPlants(plants(), path, -1);
    ASSERT_TRUE(result.written) << result.error.toStdString();
    EXPECT_EQ(result.rows, 2);
    const QByteArray bytes = readFile(path);
    // Looked for in the raw bytes, since lines() removes the mark.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList written = lines(bytes);
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(written[0],
              QString::fromUtf8("Regnr.;Plantenavn;Latin;Antal;Plantetype;Plantefamilie;Lysforhold;"
                                "Jordbund;Størrelse;Blomster;Blomstring;Plantning;Vanding;Gødning;"
                                "Placering;Plantet;Omplantning 1;Omplantning 2;Omplantning 3;"
                                "Omplantning 4;Fjernet;Erhvervet fra;Pris;Notater"));
    // Every stored field, dates as ISO dates, money without its currency.
    const QStringList tulipan = written[1].split(u';');
    // A plain split is enough here because no value of this plant holds a semicolon. The 24 parts
    // answer to the 24 titles, so index 15 is Plantet and 22 is Pris.
    ASSERT_EQ(tulipan.size(), 24);
    EXPECT_EQ(tulipan[0], "1");
    EXPECT_EQ(tulipan[1], "Tulipan");
    EXPECT_EQ(tulipan[3], "12");
    // Typed day first as 05-04-2010, so 5 April and not 4 May.
    EXPECT_EQ(tulipan[15], "2010-04-05");
    EXPECT_EQ(tulipan[22], "1234,50");
    // Lilje is the second plant in the file but keeps its number 3: the number comes from the
    // record and not from the line.
    EXPECT_TRUE(written[2].startsWith("3;Lilje;"));

    // In an English locale and language: commas and the English titles; a value
    // holding the separator or a quote is quoted.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    plants().setFiltered(false);
    ASSERT_TRUE(exportPlants(plants(), path, 0).written);
    const QStringList english = lines(readFile(path));
    ASSERT_EQ(english.size(), 4);
    EXPECT_TRUE(
        english[0].startsWith("Reg. no.,Plant name,Latin,Quantity,Plant type,Plant family"));
    // The separator is now a comma, so the semicolon in the name needs no quoting; the quote marks
    // do, and they are doubled inside the field. The empty field before 2.5 is Latin.
    EXPECT_TRUE(english[2].startsWith("2,\"Rose; \"\"Ingrid\"\"\",,2.5,"));
}

// Three projects are made, one of them filtered out, to show that the export writes one line for
// each material, repeats the project's own columns on it and still gives a project without
// materials a line.
TEST_F(ExchangeTest, ProjectsAreWrittenAsFilteredEachWithItsMaterials) {
    db::Table& projects = *dm->HaveTable;
    db::Table& materials = *dm->MaterialeTable;
    auto addProject = [&](const QString& name, bool planned) {
        projects.append();
        projects.fieldByName("Arbejdet").setAsString(name);
        projects.fieldByName("Planlagt").setAsString(planned ? "Ja" : "Nej");
        projects.post();
    };
    // No project is named here: the material goes to the project that is current, which is the one
    // added last. The order of the addProject and addMaterial calls below therefore decides what
    // belongs to what.
    auto addMaterial = [&](const QString& what, int count, const QString& price) {
        materials.append();
        materials.fieldByName("Materialer").setAsString(what);
        materials.fieldByName("Antal").setAsInteger(count);
        materials.fieldByName("Pris").setEditText(price);
        materials.post();
    };
    addProject("Terrasse", true);
    // The project just posted is still the current record, so it can be edited without looking it
    // up.
    projects.edit();
    projects.fieldByName("Datostart").setAsDate(QDate(2024, 4, 15));
    projects.fieldByName("Notater").setAsString("Ved huset");
    projects.post();
    addMaterial("Fliser", 40, "12,5");
    materials.edit();
    materials.fieldByName("Notater").setAsString(QString::fromUtf8("Grå"));
    materials.post();
    addMaterial("Sand", 2, "100");
    addProject("Hæk", false);
    addMaterial("Bøgeplanter", 10, "25");
    addProject("Bed", true);
    // Leaves Terrasse and Bed. Hæk drops out, and its Bøgeplanter must go with it.
    projects.setFilter(QStringLiteral("Planlagt = 'Ja'"));
    // Puts the cursor on Terrasse, the position compared again after the export.
    projects.first();

    const QString path = QDir(files).filePath("anlaeg.csv");
    const ExportResult result = exportProjects(*dm, path, -1);
    ASSERT_TRUE(result.written) << result.error.toStdString();
    // Counts projects and not lines: the file has four lines, which are the titles, two for the
    // materials of Terrasse and one for Bed.
    EXPECT_EQ(result.rows, 2);
    const QStringList written = lines(readFile(path));
    ASSERT_EQ(written.size(), 4);
    EXPECT_EQ(written[0], QString::fromUtf8("Regnr.;Betegnelse;Placering;Kategori;Startdato;"
                                            "Slutdato;Planlagt;Pris;Notater;Materialer;Antal;"
                                            "Stk. pris;Forhandler;Ialt;Materialenotater"));
    const QStringList fliser = written[1].split(u';');
    ASSERT_EQ(fliser.size(), 15);
    EXPECT_EQ(fliser[1], "Terrasse");
    EXPECT_EQ(fliser[4], "2024-04-15");
    EXPECT_EQ(fliser[8], "Ved huset");
    EXPECT_EQ(fliser[9], "Fliser");
    EXPECT_EQ(fliser[10], "40");
    EXPECT_EQ(fliser[11], "12,50");
    // The total of the line: 40 pieces at 12,50 make 500,00.
    EXPECT_EQ(fliser[13], "500,00");
    EXPECT_EQ(fliser[14], QString::fromUtf8("Grå"));
    EXPECT_TRUE(written[2].startsWith("1;Terrasse;")) << written[2].toStdString();
    // 2 at 100,00 make 200,00; the empty field between them is Forhandler, which was not filled
    // in.
    EXPECT_TRUE(written[2].contains(";Sand;2;100,00;;200,00;"));
    // A project without materials has its line with the material columns empty.
    EXPECT_TRUE(written[3].startsWith("3;Bed;"));
    // Six separators in a row at the end stand for the six empty columns from Materialer to
    // Materialenotater.
    EXPECT_TRUE(written[3].endsWith(";;;;;;"));
    // The shared tables were not moved.
    EXPECT_EQ(projects.fieldByName("Arbejdet").asString(), "Terrasse");
}

// One plant with awkward values is written in four locales and read back with csv::read. The
// values are set by type and not as typed text, so the locale can affect nothing but the writing.
TEST_F(ExchangeTest, ValuesAreWrittenAsSpreadsheetsReadThemInEachLocale) {
    // Holds a line break, a semicolon and quote marks, so the field survives only if it is quoted
    // and its quotes are doubled.
    const QString notes = QString::fromUtf8("Vand hver uge.\r\nGød i maj; \"ikke\" i juli.");
    plants().append();
    plants().fieldByName("Plantenavn").setAsString("=HYPERLINK(\"http://x\")");
    plants().fieldByName("Antal").setAsFloat(-2.5);
    plants().fieldByName("Placering").setAsString(QString::fromUtf8("@hjørnet"));
    plants().fieldByName("Stoerrelse").setAsString("-30 cm");
    // Already starts with an apostrophe and must get a second one. Otherwise the cell would look
    // the same as a marked "=ikke en formel", and a reader could not tell the two apart.
    plants().fieldByName("Blomster").setAsString("'=ikke en formel");
    plants().fieldByName("Erhvervet_fra").setAsString("+45 12 34 56 78");
    plants().fieldByName("Plantet").setAsDate(QDate(2024, 4, 15));
    // Over a million, so that a thousands separator slipping into the file would show.
    plants().fieldByName("Pris").setAsFloat(1234567.5);
    plants().fieldByName("Notater").setAsString(notes);
    plants().post();

    // The separator goes with the decimal sign: a semicolon where the locale has a decimal comma,
    // a comma where it has a point. A plain number thus never holds the separator.
    const struct {
        const char* locale;
        QChar separator;
        const char* antal;
        const char* pris;
    } cases[] = {
        {"da_DK", u';', "-2,5", "1234567,50"},
        {"en_US", u',', "-2.5", "1234567.50"},
        // The typographic minus of the locale would make the number a text.
        {"sv_SE", u';', "-2,5", "1234567,50"},
        {"de_CH", u',', "-2.5", "1234567.50"},
    };
    const QString path = QDir(files).filePath("alt.csv");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        ASSERT_TRUE(exportPlants(plants(), path, -1).written);
        const csv::Document doc = csv::read(readFile(path));
        EXPECT_EQ(doc.separator, c.separator);
        ASSERT_EQ(doc.records.size(), 2u);
        // Cells are looked up by title, so the checks don't depend on the column order. A record
        // shorter than the header gives empty texts.
        std::map<QString, QString> cell;
        for (qsizetype i = 0; i < doc.records[0].fields.size(); ++i)
            cell[doc.records[0].fields[i]] = doc.records[1].fields.value(i);
        // Texts a spreadsheet would take for formulas are marked as text; numbers
        // keep their signs.
        EXPECT_EQ(cell["Plantenavn"], "'=HYPERLINK(\"http://x\")");
        EXPECT_EQ(cell["Placering"], QString::fromUtf8("'@hjørnet"));
        EXPECT_EQ(cell[QString::fromUtf8("Størrelse")], "'-30 cm");
        EXPECT_EQ(cell["Blomster"], "''=ikke en formel");
        EXPECT_EQ(cell["Erhvervet fra"], "'+45 12 34 56 78");
        // Starts with a minus just as "-30 cm" does, yet gets no apostrophe, because the field is
        // a number.
        EXPECT_EQ(cell["Antal"], c.antal);
        EXPECT_EQ(cell["Pris"], c.pris);
        EXPECT_EQ(cell["Plantet"], "2024-04-15");
        EXPECT_EQ(cell["Fjernet"], "");
        EXPECT_EQ(cell["Notater"], notes);
    }
}

TEST_F(ExchangeTest, MenuExportAsksForTheFileAndTellsTheOutcome) {
    addPlant({{"Plantenavn", "Tulipan"}});
    const QString path = QDir(files).filePath("valgt.csv");
    // The answer is queued before the call, since the export asks for the file while it runs.
    dialogs->chooseFileNext(path);
    exportPlantsToFile(*dm);
    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    EXPECT_TRUE(dialogs->fileRequests[0].save);
    EXPECT_EQ(dialogs->fileRequests[0].fileName, "Planter.csv");
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Information),
              QStringList{"1 planter er gemt i " + QDir::toNativeSeparators(path) + "."});

    // A file that cannot be written is reported, in the interface language.
    kit::setInterfaceLanguage(0);
    // The folder "mangler" is never made, so the file cannot be created there.
    dialogs->chooseFileNext(QDir(files).filePath("mangler/x.csv"));
    exportProjectsToFile(*dm);
    ASSERT_EQ(dialogs->texts(kit::MessageIcon::Error).size(), 1);
    EXPECT_TRUE(dialogs->texts(kit::MessageIcon::Error)[0].startsWith("The file "));
    EXPECT_FALSE(QFile::exists(QDir(files).filePath("mangler/x.csv")));
}

// The export writes the plants in the order the overview showed them last: by the
// heading the user sorted it by, kept in the program's settings.
TEST_F(ExchangeTest, MenuExportFollowsTheOverviewsSort) {
    // The prices tell a sort by number from one by text: descending, numbers give 120, 30, 5,
    // while texts would give 5, 30, 120.
    addPlant({{"Plantenavn", "Tulipan"}, {"Pris", "30"}});
    addPlant({{"Plantenavn", "Rose"}, {"Pris", "120"}});
    addPlant({{"Plantenavn", "Krokus"}});
    addPlant({{"Plantenavn", "Aster"}, {"Pris", "5"}});
    // Exports through the menu and returns the plant names in file order, finding their column by
    // its title and skipping record 0, the header.
    const auto namesWritten = [&](const QString& fileName) {
        const QString path = QDir(files).filePath(fileName);
        dialogs->chooseFileNext(path);
        exportPlantsToFile(*dm);
        const csv::Document doc = csv::read(readFile(path));
        const qsizetype name = doc.records.at(0).fields.indexOf("Plantenavn");
        QStringList names;
        for (size_t i = 1; i < doc.records.size(); ++i)
            names << doc.records[i].fields.value(name);
        return names;
    };
    // With no sort saved yet, the plants come in the order of their numbers.
    EXPECT_EQ(namesWritten("nøgle.csv"), QStringList({"Tulipan", "Rose", "Krokus", "Aster"}));
    QSettings settings(QFileInfo(db::alias::aliasFilePath()).dir().filePath("Zudev.ini"),
                       QSettings::IniFormat);
    settings.setValue("OversigtForm.DBGrid1/Sort", "Pris");
    settings.setValue("OversigtForm.DBGrid1/Descending", true);
    // QSettings may hold changes back for a while; this puts them in the ini file before the next
    // export looks for them.
    settings.sync();
    // Descending by price, the plant without a price last.
    EXPECT_EQ(namesWritten("pris.csv"), QStringList({"Rose", "Tulipan", "Aster", "Krokus"}));
}

namespace {

// Lets the work go on until 300 units are done and refuses from then on, which is partway through
// the 1000 plants of the test below.
struct StopAfter : exchange::Progress {
    bool proceed(qint64 done, qint64) override { return done < 300; }
};

} // namespace

TEST_F(ExchangeTest, AStoppedExportWritesNoFileAndLeavesAnOldOneAsItWas) {
    for (int i = 1; i <= 1000; ++i)
        addPlant({{"Plantenavn", QStringLiteral("Plante %1").arg(i)}});
    const QString path = writeFile("gammel.csv", "old contents\r\n");
    const QString fresh = QDir(files).filePath("ny.csv");
    // The same stop is tried on a file that exists and on one that doesn't.
    for (const QString& target : {path, fresh}) {
        SCOPED_TRACE(target.toStdString());
        StopAfter stop;
        EXPECT_TRUE(exportPlants(plants(), target, -1, &stop).cancelled);
    }
    EXPECT_EQ(readFile(path), "old contents\r\n");
    EXPECT_FALSE(QFileInfo::exists(fresh));
    // Hidden files are listed too, so a temporary file left behind by the stopped export would
    // also fail the test.
    EXPECT_EQ(QDir(files).entryList(QDir::Files | QDir::Hidden), QStringList{"gammel.csv"});
}

TEST(ProgressWindow, ShowsTheWorkAndStopsItWhenTheUserCancels) {
    kit::setInterfaceLanguage(-1);
    exchange::ProgressWindow progress("Eksporter planter", "Skriver filen …", 0);
    bool clicked = false;
    // The user clicks "Annuller" on the window while the work runs.
    QTimer poll;
    // The timer fires only if proceed() lets events through while the work runs, so the click also
    // proves that the window stays responsive. The flag keeps it to a single click, and ticks
    // before the window is visible do nothing.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        kit::ProgressWindow* dialog = progress.dialog();
        if (clicked || !dialog->isVisible())
            return;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "Annuller") {
                clicked = true;
                QTest::mouseClick(button, Qt::LeftButton);
            }
    });
    poll.start(5);
    QElapsedTimer running;
    running.start();
    qint64 done = 0;
    // The time limit keeps the test from hanging if the click never gets through. With at least
    // 100 microseconds a step, 10 seconds allow about 100000 steps, far from the total of 1000000,
    // so the work cannot simply finish.
    while (progress.proceed(done, 1000000) && running.elapsed() < 10000) {
        ++done;
        QThread::usleep(100);
    }
    EXPECT_TRUE(clicked);
    // Shows that the loop was ended by proceed() and not by the time limit.
    EXPECT_LT(running.elapsed(), 10000);
    // A cancel is lasting: asking again after it still gives false.
    EXPECT_FALSE(progress.proceed(done, 1000000));
    EXPECT_EQ(progress.dialog()->windowTitle(), "Eksporter planter");
    EXPECT_EQ(progress.dialog()->text(), "Skriver filen …");
}
