/*
 * Opens tables in ways that must fail and checks that each failure gives the right error code,
 * names the culprit and leaves the folder as it was. The cases start from the same valid setup,
 * and each spoils one thing before opening. A second test tries to create a table over an existing
 * one and then reads the old row back.
 */
#include "db_fixture.h"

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
