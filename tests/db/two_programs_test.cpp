// Two table objects on one file stand for two programs on one data folder: neither
// may overwrite what the other wrote.
#include "db_fixture.h"

#include <QFile>
#include <sqlite3.h>

using db::EngineError;
using db::ErrorKind;
using db::TableState;

namespace {

std::vector<std::vector<QVariant>> twoPlants() {
    return {{1, "Rose", "Rosenfamilien", {}, 10.0, {}},
            {2, "Tulipan", "Liljefamilien", {}, 4.0, {}}};
}

void expectRowError(const std::function<void()>& post, ErrorKind kind, const QString& key) {
    try {
        post();
        ADD_FAILURE() << "the post went through";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.kind(), kind) << e.what();
        EXPECT_EQ(e.values().table, "Planter.db");
        EXPECT_EQ(e.values().key, key);
    }
}

} // namespace

class TwoProgramsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        a = makePlants(twoPlants());
        b = tableObject("Planter.db", plantFields(), {"Regnr"});
        a->open();
        b->open();
    }

    // What a third program reads from the file now.
    QStringList stored(const char* field) {
        auto c = tableObject("Planter.db", plantFields(), {"Regnr"});
        c->open();
        return texts(*c, field);
    }

    std::unique_ptr<db::Table> a, b;
};

TEST_F(TwoProgramsTest, AnEditOfARowDeletedElsewhereNeverOverwritesTheRowAddedSince) {
    // B deletes the plant stored last and adds one: its row id is a new one.
    ASSERT_TRUE(b->locate("Regnr", 2));
    b->remove();
    b->append();
    b->fieldByName("Regnr").setAsInteger(3);
    b->fieldByName("Plantenavn").setAsString("Iris");
    b->post();
    EXPECT_EQ(queryFile(pathOf("Planter.db"), "SELECT rowid FROM Planter WHERE Regnr = 3"), "3");

    ASSERT_TRUE(a->locate("Regnr", 2));
    a->edit();
    a->fieldByName("Plantenavn").setAsString("Tulipan 'Apeldoorn'");
    expectRowError([&] { a->post(); }, ErrorKind::RowDeleted, "Regnr 2");
    EXPECT_EQ(a->state(), TableState::Edit);
    EXPECT_EQ(a->fieldByName("Plantenavn").asString(), "Tulipan 'Apeldoorn'");
    a->cancel();
    EXPECT_EQ(stored("Plantenavn"), QStringList({"Rose", "Iris"}));

    // The highest id ever given is kept with the file, so reopening never hands it out again.
    b->close();
    b->open();
    ASSERT_TRUE(b->locate("Regnr", 3));
    b->remove();
    b->close();
    b->open();
    b->append();
    b->fieldByName("Regnr").setAsInteger(4);
    b->post();
    EXPECT_EQ(queryFile(pathOf("Planter.db"), "SELECT rowid FROM Planter WHERE Regnr = 4"), "4");
}

TEST_F(TwoProgramsTest, EditsOfDifferentFieldsBothStay) {
    ASSERT_TRUE(a->locate("Regnr", 1));
    ASSERT_TRUE(b->locate("Regnr", 1));
    a->edit();
    b->edit();
    a->fieldByName("Plantenavn").setAsString("Rose 'Gloria Dei'");
    b->fieldByName("Pris").setAsFloat(12.5);
    b->post();
    a->post();
    EXPECT_EQ(stored("Plantenavn"), QStringList({"Rose 'Gloria Dei'", "Tulipan"}));
    EXPECT_EQ(stored("Pris"), QStringList({"12,5", "4"}));
    // A shows the row as it is stored now, B's price included.
    EXPECT_DOUBLE_EQ(a->fieldByName("Pris").asFloat(), 12.5);
}

TEST_F(TwoProgramsTest, AFieldChangedElsewhereIsReportedAndTheTypedValuesStay) {
    ASSERT_TRUE(a->locate("Regnr", 1));
    ASSERT_TRUE(b->locate("Regnr", 1));
    a->edit();
    b->edit();
    a->fieldByName("Plantenavn").setAsString("Rose A");
    b->fieldByName("Plantenavn").setAsString("Rose B");
    b->fieldByName("Familie").setAsString("Roser");
    b->post();

    expectRowError([&] { a->post(); }, ErrorKind::RowChanged, "Regnr 1");
    EXPECT_EQ(a->state(), TableState::Edit);
    EXPECT_EQ(a->fieldByName("Plantenavn").asString(), "Rose A");
    EXPECT_EQ(a->fieldByName("Familie").asString(), "Roser") << "the row is read again";
    EXPECT_EQ(stored("Plantenavn"), QStringList({"Rose B", "Tulipan"}));

    // Having seen the other change, the user saves again.
    a->post();
    EXPECT_EQ(stored("Plantenavn"), QStringList({"Rose A", "Tulipan"}));
    EXPECT_EQ(stored("Familie"), QStringList({"Roser", "Liljefamilien"}));
}

TEST_F(TwoProgramsTest, AKeyAddedElsewhereIsAViolationNamingTableAndKeyOnce) {
    a->append();
    a->fieldByName("Regnr").setAsInteger(3);
    a->post();

    b->append();
    b->fieldByName("Regnr").setAsInteger(3);
    b->fieldByName("Plantenavn").setAsString("Iris");
    try {
        b->post();
        FAIL() << "the duplicate key must be refused";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.errorCode(), db::KeyViolation);
        EXPECT_EQ(e.values().table, "Planter.db");
        EXPECT_EQ(e.values().key, "Regnr 3");
    }
    EXPECT_EQ(b->state(), TableState::Insert);
    EXPECT_EQ(b->fieldByName("Plantenavn").asString(), "Iris");
    // B has read the rows again, so the next number goes through.
    b->fieldByName("Regnr").setAsInteger(4);
    b->post();
    EXPECT_EQ(column(*b, "Regnr"), std::vector<int>({1, 2, 3, 4}));
}

TEST_F(DbTest, AFileKeyedByTheRowIdTakesNewRows) {
    // Another tool may key a table by SQLite's row id itself.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(pathOf("Familie.db")), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TABLE Familie (Nr INTEGER PRIMARY KEY, Familie TEXT);"
                           "INSERT INTO Familie VALUES (7, 'Roser')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    const std::vector<db::FieldDef> fields = {{"Nr", db::FieldType::Integer},
                                              {"Familie", db::FieldType::String}};
    auto families = tableObject("Familie.db", fields, {"Nr"});
    families->open();
    families->append();
    families->fieldByName("Nr").setAsInteger(3);
    families->fieldByName("Familie").setAsString("Liljer");
    families->post();
    EXPECT_EQ(families->fieldByName("Familie").asString(), "Liljer");
    EXPECT_EQ(texts(*families, "Familie"), QStringList({"Liljer", "Roser"}));
    families->close();
    families->open();
    EXPECT_EQ(column(*families, "Nr"), std::vector<int>({3, 7}));
}
