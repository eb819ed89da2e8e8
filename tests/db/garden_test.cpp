// A garden made on an empty server database holds what a new data folder holds.
#include "data/data_folder.h"
#include "data/dm.h"
#include "data/schema.h"
#include "db/alias.h"
#include "db/postgres/server_files.h"
#include "db/table.h"
#include "garden_contents.h"
#include "pg_test_server.h"
#include "test_home.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using testing_support::openGardenTable;

// Every table's rows as text, in the table's order.
QStringList contents(const QString& alias) {
    // Both aliases are read through the same list of schemas, so the two results can be compared
    // line by line.
    return testing_support::gardenContents(alias, data::schemas());
}

// Gives each test a database of its own under the alias "Server", and a freshly made data folder
// under "Folder" to compare it with. The database starts without a garden; a test that needs one
// calls makeServerGarden itself.
class GardenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here returns from SetUp and keeps the test body from running, so database stays
        // null and is never used.
        if (testing_support::testServerUri().isEmpty())
            GTEST_SKIP() << "no test server (run through CTest, fixture pg_server)";
        // Aliases are kept in a file, so one left by an earlier test would otherwise still be
        // there.
        QFile::remove(db::alias::aliasFilePath());
        // The database must exist before the alias is set, since the alias is made from its
        // address.
        database = std::make_unique<testing_support::TestDatabase>();
        db::alias::setServer("Server", db::ServerAddress::parse(database->uri()));
        db::alias::setPath("Folder", testing_support::makeFolder("data"));
        data::makeDataFolder(db::alias::path("Folder"));
    }
    std::unique_ptr<testing_support::TestDatabase> database;
};

} // namespace

TEST_F(GardenTest, AnEmptyDatabaseGetsTheNineTablesWithTheStartingRowsOfANewFolder) {
    // A schema the administrator made for it, still empty, is no garden yet.
    database->exec("CREATE SCHEMA verdalo");
    // True means that a garden was made; false, further down, means that one was already there.
    ASSERT_TRUE(data::makeServerGarden("Server"));
    const QStringList made = contents("Server");
    EXPECT_EQ(made, contents("Folder"));
    // Two empty lists would be equal too, so the size shows that there were rows to compare.
    EXPECT_GT(made.size(), 20);

    // Made again: the garden is the user's now and is left as it is.
    auto families = openGardenTable("Server", "Familie.db");
    families->first();
    // Removing a starting row makes a second filling visible: if the next call put the rows back,
    // the count would not be one less.
    families->remove();
    EXPECT_FALSE(data::makeServerGarden("Server"));
    EXPECT_EQ(contents("Server").size(), made.size() - 1);
}

// The cases run in order on one database. The first starts from the empty database, and each of
// the others from a complete garden that its statement then damages.
TEST_F(GardenTest, APartialOrForeignGardenIsRefusedAndLeftAlone) {
    struct Case {
        QString sql;
        db::ErrorKind kind;
    };
    // In the first case the schema already holds a table, so it must not be filled as the empty
    // schema in the test above is.
    const std::vector<Case> cases = {
        {"CREATE SCHEMA verdalo; CREATE TABLE verdalo.planter (navn text)",
         db::ErrorKind::ServerTableMissing},
        {"DROP TABLE verdalo.\"Navne.db\"", db::ErrorKind::ServerTableMissing},
        {"ALTER TABLE verdalo.\"Planter.db\" ADD COLUMN \"Ejer\" text",
         db::ErrorKind::ServerSchemaNotOurs},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].sql.toStdString());
        if (i == 1) {
            // CASCADE is needed because PostgreSQL refuses to drop a schema that still contains
            // tables. With the schema gone, the next call makes a whole garden again and returns
            // true.
            database->exec("DROP SCHEMA verdalo CASCADE");
            ASSERT_TRUE(data::makeServerGarden("Server"));
        }
        if (i == 2) {
            database->exec("DROP SCHEMA verdalo CASCADE");
            ASSERT_TRUE(data::makeServerGarden("Server"));
        }
        database->exec(cases[i].sql);
        try {
            data::makeServerGarden("Server");
            ADD_FAILURE() << "accepted";
        } catch (const db::EngineError& e) {
            EXPECT_EQ(e.kind(), cases[i].kind) << e.what();
        }
    }
    // The column added by the last case is still there, so the refusal did not repair the table
    // behind the user's back.
    EXPECT_EQ(database->query("SELECT count(*) FROM information_schema.columns WHERE "
                              "table_schema = 'verdalo' AND table_name = 'Planter.db' AND "
                              "column_name = 'Ejer'"),
              "1");
}

TEST_F(GardenTest, TwoDataModulesOnOneServerGardenGiveEachNewPlantAndProjectItsOwnNumber) {
    ASSERT_TRUE(data::makeServerGarden("Server"));
    // The alias is pointed at the server garden before the data modules are created and their
    // tables opened.
    db::alias::setServer("Zudev", db::alias::server("Server"));
    TDM first, second;
    for (TDM* dm : {&first, &second})
        for (db::Table* t : dm->tablesInOpeningOrder())
            t->open();
    // Both start a new plant and a new project before either saves.
    for (TDM* dm : {&first, &second}) {
        // Neither module has saved anything when both have begun, so a number worked out from the
        // saved rows would come out the same for both.
        dm->PlanteTable->append();
        dm->PlanteTable->fieldByName("Plantenavn").setAsString("Rose");
        dm->HaveTable->append();
        dm->HaveTable->fieldByName("Arbejdet").setAsString("Bed");
    }
    std::vector<int> plants, projects;
    for (TDM* dm : {&first, &second}) {
        // The number is read before the module posts its own row, so it must already be in the
        // field by then.
        plants.push_back(dm->PlanteTable->fieldByName("Regnr").asInteger());
        projects.push_back(dm->HaveTable->fieldByName("Regnr").asInteger());
        dm->PlanteTable->post();
        dm->HaveTable->post();
    }
    EXPECT_EQ(plants, std::vector<int>({1, 2}));
    EXPECT_EQ(projects, std::vector<int>({1, 2}));
    // The numbers are joined in order into one text, so a number that is missing or stored twice
    // would change "1,2".
    EXPECT_EQ(database->query("SELECT string_agg(\"Regnr\"::text, ',' ORDER BY \"Regnr\") "
                              "FROM verdalo.\"Regnr.db\""),
              "1,2");
    EXPECT_EQ(database->query("SELECT count(DISTINCT \"Regnr\") FROM verdalo.\"Planter.db\""), "2");
}

// A garden's picture files live in its database by name: one written is read back
// byte for byte, replaced by the next of its name, and a name never written is none.
TEST_F(GardenTest, PictureFilesAreKeptInTheGardenByName) {
    ASSERT_TRUE(data::makeServerGarden("Server"));
    // A name that was never written gives an empty result and not an error.
    EXPECT_FALSE(db::postgres::readServerFile("Server", "Plante1.jpg"));
    QByteArray bytes(70000, '\0');
    // Since 31 is odd, i * 31 % 256 runs through all 256 byte values before it repeats: 0, 31, 62
    // and so on. Zero bytes and bytes that are not valid text are thus included, and a conversion
    // to text on the way would show.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31 % 256);
    db::postgres::writeServerFile("Server", "Plante1.jpg", bytes);
    EXPECT_EQ(db::postgres::readServerFile("Server", "Plante1.jpg"), bytes);
    // The new content is far shorter than the old, so any rest of the 70000 bytes would show in
    // the next read.
    db::postgres::writeServerFile("Server", "Plante1.jpg", "ny");
    EXPECT_EQ(db::postgres::readServerFile("Server", "Plante1.jpg"), QByteArray("ny"));
    EXPECT_FALSE(db::postgres::readServerFile("Server", "Have1.jpg"));
}
