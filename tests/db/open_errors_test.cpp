#include "db_fixture.h"
#include "kit/engine_messages.h"

#include <QDir>
#include <QFile>

namespace {

// Sorted by name, so two listings can be compared directly. They tell of files added or removed,
// not of changed content.
QStringList folderContents(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST_F(DbTest, FailedOpensNameWhatIsWrongAndTouchNoFile) {
    auto plants = makePlants();
    plants->close();
    QFile garbage(pathOf("Familie.db"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    const QByteArray junk(4096, '\x5a');
    garbage.write(junk);
    garbage.close();

    struct Case {
        const char* what;
        // Runs after the valid settings are in place, so it can override them.
        std::function<void(db::Table&)> prepare;
        int code;
        QString mentioned;
    };
    const QString missingFolder = folder + "/findes-ikke";
    const std::vector<Case> cases = {
        {"missing alias", [](db::Table& t) { t.setDatabaseName("Ukendt"); }, db::NotFound,
         "Ukendt"},
        {"missing folder", [&](db::Table&) { db::alias::setPath("Tom", missingFolder); },
         db::NotFound, missingFolder},
        {"missing file", [](db::Table& t) { t.setTableName("Navne.db"); }, db::NotFound,
         "Navne.db"},
        {"corrupt file", [](db::Table& t) { t.setTableName("Familie.db"); }, db::CorruptFile,
         "Familie.db"},
        {"missing field",
         [](db::Table& t) {
             t.addField({"Latin", db::FieldType::String});
         },
         db::NotFound, "Latin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db::Table table;
        // The missing folder gets an alias of its own, which its prepare step defines; "Zudev"
        // keeps pointing to the real folder for the other cases.
        table.setDatabaseName(std::string(c.what) == "missing folder" ? "Tom" : "Zudev");
        table.setTableName("Planter.db");
        table.addField({"Regnr", db::FieldType::Integer});
        c.prepare(table);
        // Taken after prepare, so that only what open() does can make a difference.
        const QStringList before = folderContents(folder);
        try {
            table.open();
            ADD_FAILURE() << "opened";
        } catch (const db::EngineError& e) {
            EXPECT_EQ(e.errorCode(), c.code) << e.what();
            EXPECT_TRUE(e.message().contains(c.mentioned)) << e.what();
        }
        EXPECT_FALSE(table.isActive());
        EXPECT_EQ(folderContents(folder), before);
    }
    // The listings compare names alone, so the corrupt file's bytes are checked here: a failed
    // open must neither repair nor empty it.
    ASSERT_TRUE(garbage.open(QIODevice::ReadOnly));
    EXPECT_EQ(garbage.readAll(), junk);
    // A failed open must not create the folder it was looking for.
    EXPECT_FALSE(QDir(missingFolder).exists());
}

TEST_F(DbTest, CreatingNeverOverwritesAnExistingFile) {
    auto plants = makePlants({{1, "Rose", {}, {}, {}, {}}});
    EXPECT_THROW(
        db::TableFile::create(pathOf("Planter.db"), {{"Regnr", db::FieldType::Integer}}, {}),
        db::EngineError);
    // Opening with the old fields and finding the one row shows that the refused create left the
    // table usable.
    plants->open();
    EXPECT_EQ(plants->recordCount(), 1);
}

namespace {

// Runs SQL on a table file as another tool would.
void runOn(const QString& path, const char* sql) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &other), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(other);
}

} // namespace

// A file holding anything besides the one table it is opened as, or that table with
// other fields, kinds or key, is refused naming what it holds, and left as it was.
TEST_F(DbTest, AFileWithMoreOrOtherThanOurTableIsRefusedNamingWhatItHolds) {
    struct Case {
        const char* sql; // run on a file holding one plant, or making the file when new
        bool newFile;
        const char* found;
    };
    const std::vector<Case> cases = {
        {"CREATE TRIGGER slet AFTER INSERT ON Planter BEGIN DELETE FROM Planter; END", false,
         "trigger \"slet\""},
        {"CREATE VIEW udvalg AS SELECT * FROM Planter", false, "view \"udvalg\""},
        {"CREATE TABLE Andet (x)", false, "table \"Andet\""},
        {"CREATE INDEX navne ON Planter (Plantenavn)", false, "index \"navne\""},
        {"ALTER TABLE Planter ADD COLUMN Ekstra TEXT", false, "column \"Ekstra\""},
        {"ALTER TABLE Planter ADD COLUMN Beregnet AS (Pris * 2)", false,
         "generated column \"Beregnet\""},
        {"CREATE TABLE Planter (Regnr INT, Plantenavn TEXT(40), Familie TEXT, Plantet DATE, "
         "Pris TEXT, Notater TEXT, PRIMARY KEY (Regnr))",
         true, "column \"Pris\" (TEXT)"},
        {"CREATE TABLE Planter (Regnr INT, Plantenavn TEXT(40) UNIQUE, Familie TEXT, "
         "Plantet DATE, Pris REAL, Notater TEXT, PRIMARY KEY (Regnr))",
         true, "index \"sqlite_autoindex_Planter_1\""},
        {"CREATE TABLE Planter (Regnr INT, Plantenavn TEXT(40), Familie TEXT, Plantet DATE, "
         "Pris REAL, Notater TEXT, PRIMARY KEY (Plantenavn))",
         true, "primary key (Plantenavn)"},
        {"CREATE TABLE Planter (Regnr INT, Plantenavn TEXT(40), Familie TEXT, Plantet DATE, "
         "Pris REAL, Notater TEXT)",
         true, "no primary key"},
        {"CREATE VIRTUAL TABLE Planter USING fts4(Regnr, Plantenavn, Familie, Plantet, Pris, "
         "Notater)",
         true, "virtual table \"Planter\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(pathOf("Planter.db") + suffix);
        if (c.newFile) {
            runOn(pathOf("Planter.db"), c.sql);
        } else {
            makePlants({{1, "Rose", {}, {}, {}, {}}});
            runOn(pathOf("Planter.db"), c.sql);
        }
        QFile file(pathOf("Planter.db"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        auto table = tableObject("Planter.db", plantFields(), {"Regnr"});
        try {
            table->open();
            ADD_FAILURE() << "opened";
        } catch (const db::EngineError& e) {
            EXPECT_EQ(e.kind(), db::ErrorKind::SchemaNotOurs) << e.what();
            EXPECT_EQ(e.errorCode(), db::CorruptFile);
            EXPECT_EQ(e.values().value, QString::fromUtf8(c.found));
            const QString shown = kit::engineMessage(e, -1);
            EXPECT_TRUE(shown.contains("Planter.db") && shown.contains(c.found))
                << shown.toStdString();
        }
        EXPECT_FALSE(table->isActive());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes);
        file.close();
    }
    // Our own file, and the same table written by another tool with its own type
    // names and key by the row id, open.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(pathOf("Planter.db") + suffix);
    runOn(pathOf("Planter.db"), "CREATE TABLE planter (regnr INTEGER PRIMARY KEY, "
                                "plantenavn VARCHAR(40), familie CLOB, plantet DATE, "
                                "pris DOUBLE, notater TEXT)");
    auto table = tableObject("Planter.db", plantFields(), {"Regnr"});
    EXPECT_NO_THROW(table->open());
}

// Triggers and views that another tool adds while the table is open never run in
// the program: its writes do what it asks and nothing more.
TEST_F(DbTest, CodeAnotherToolPutsInAnOpenFileNeverRuns) {
    auto plants = makePlants({{1, "Rose", {}, {}, {}, {}}, {2, "Tulipan", {}, {}, {}, {}}});
    plants->open();
    runOn(pathOf("Planter.db"),
          "CREATE TRIGGER slet AFTER INSERT ON Planter BEGIN DELETE FROM Planter WHERE "
          "Regnr <> new.Regnr; END;"
          "CREATE TRIGGER skjul BEFORE UPDATE ON Planter BEGIN SELECT RAISE(IGNORE); END");
    plants->append();
    plants->fieldByName("Regnr").setAsInteger(3);
    plants->fieldByName("Plantenavn").setAsString("Iris");
    plants->post();
    plants->first();
    plants->edit();
    plants->fieldByName("Plantenavn").setAsString("Hunderose");
    plants->post();
    EXPECT_EQ(queryFile(pathOf("Planter.db"), "SELECT group_concat(Plantenavn, ',') FROM "
                                              "(SELECT Plantenavn FROM Planter ORDER BY Regnr)"),
              "Hunderose,Tulipan,Iris");
}
