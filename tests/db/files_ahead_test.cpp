// Table files opened ahead of the tables that open them.
#include "db/sqlite/table_files_ahead.h"
#include "db_fixture.h"

namespace {

std::vector<db::FieldDef> familyFields() {
    return {{"Familie", db::FieldType::String, 30}};
}

// A table asking for a file exactly as it was opened ahead takes it over, reads its
// rows from it and writes through it.
TEST_F(DbTest, TablesTakeOverTheFilesOpenedAheadForThem) {
    auto plants = makePlants({{1, "Rose", {}, {}, {}, {}}, {2, "Tulipan", {}, {}, {}, {}}});
    auto families = makeTable("Familie.db", familyFields(), {"Familie"});
    db::TableFilesAhead ahead({plants->fileRequest(), families->fileRequest()});
    EXPECT_EQ(ahead.untaken(), 2u);

    plants->open();
    EXPECT_EQ(ahead.untaken(), 1u);
    EXPECT_EQ(texts(*plants, "Plantenavn"), QStringList({"Rose", "Tulipan"}));
    families->open();
    EXPECT_EQ(ahead.untaken(), 0u);
    families->append();
    families->fieldByName("Familie").setAsString("Rosaceae");
    families->post();
    EXPECT_EQ(queryFile(pathOf("Familie.db"), "SELECT Familie FROM Familie"), "Rosaceae");

    // Closed and opened again, a table opens its file itself.
    plants->close();
    plants->open();
    EXPECT_EQ(column(*plants, "Regnr"), std::vector<int>({1, 2}));
}

// A file opened ahead is left alone by a table that asks for it otherwise than it was
// opened, and a file that failed to open ahead gives its table the error it meets
// opening the file itself. Files no table took are closed with the worker's work.
TEST_F(DbTest, FilesOpenedAheadAreTakenOnlyAsTheyWereAskedFor) {
    auto plants = makePlants({{1, "Rose", {}, {}, {}, {}}});
    QFile garbage(pathOf("Familie.db"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, '\x5a'));
    garbage.close();
    auto families = tableObject("Familie.db", familyFields(), {"Familie"});

    {
        db::TableFilesAhead ahead({plants->fileRequest(), families->fileRequest()});
        // Another key than the one the file was opened for.
        auto unkeyed = tableObject("Planter.db", plantFields(), {});
        unkeyed->open();
        EXPECT_EQ(ahead.untaken(), 2u);
        unkeyed->close();
        // The data made read-only since the file was opened ahead.
        db::setAliasReadOnly(QStringLiteral("Zudev"), db::ReadOnlyCause::FolderNotWritable);
        plants->open();
        EXPECT_EQ(ahead.untaken(), 2u);
        EXPECT_EQ(plants->readOnlyCause(), db::ReadOnlyCause::FolderNotWritable);
        plants->close();
        db::setAliasReadOnly(QStringLiteral("Zudev"), db::ReadOnlyCause::None);

        try {
            families->open();
            ADD_FAILURE() << "a damaged file opened";
        } catch (const db::EngineError& e) {
            EXPECT_EQ(e.errorCode(), db::CorruptFile) << e.what();
            EXPECT_TRUE(e.message().contains("Familie.db")) << e.what();
        }
        EXPECT_EQ(ahead.untaken(), 1u);
    }
    // The untaken file was closed: a writer has the file to itself.
    plants->open();
    plants->edit();
    plants->fieldByName("Plantenavn").setAsString("Hunderose");
    plants->post();
    EXPECT_EQ(queryFile(pathOf("Planter.db"), "SELECT Plantenavn FROM Planter"), "Hunderose");
}

} // namespace
