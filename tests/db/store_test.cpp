// The table engine on both of its stores: a data folder's table files and a garden's
// tables on a PostgreSQL server. Each case runs once on each; two table objects
// stand for two programs on one garden.
#include "db/alias.h"
#include "db/postgres/garden.h"
#include "db/server_password.h"
#include "db/sqlite/table_file.h"
#include "db/table.h"
#include "pg_test_server.h"
#include "tcp_relay.h"
#include "test_home.h"

#include <QDate>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

using db::EngineError;
using db::ErrorKind;
using db::FieldType;
using db::TableState;
using db::postgres::sql::TableLayout;

namespace {

// The cases drive db::Table through its public calls, and many then read the result back through a
// fresh table object or plain SQL, so that an object's own view is not taken as proof of what was
// stored. The fixture points two aliases, Zudev and Other, at the same data, and a table opened on
// each plays one program. Kind picks the store behind them: a folder or a database on the test
// server. StoreTest cases run for both values, ServerTest cases for Server alone.
enum class Kind { Folder, Server };

// The order of the fields matters: twoPlants() and the lists given to appendInBatch() name no
// fields, so their fifth value lands in Pris and their sixth in Antal. Moving or adding a field
// means changing those seven-value lists too.
std::vector<db::FieldDef> plantFields() {
    return {{"Regnr", FieldType::Integer},  {"Plantenavn", FieldType::String, 40},
            {"Familie", FieldType::String}, {"Plantet", FieldType::Date},
            {"Pris", FieldType::Currency},  {"Antal", FieldType::Float},
            {"Notater", FieldType::Memo}};
}

// Serves two uses: with rows it tells make() what to create, and without them it merely describes
// the table to open(), which takes only name, fields and primary key from it.
TableLayout plants(std::vector<std::vector<QVariant>> rows = {}) {
    return {"Planter.db", plantFields(), {"Regnr"}, false, std::move(rows)};
}

// An empty {} is a QVariant without a value, so both rows start without date and notes. Later
// cases count on the two families being different: a filter on Rosenfamilien must leave exactly
// one row.
std::vector<std::vector<QVariant>> twoPlants() {
    return {{1, "Rose", "Rosenfamilien", {}, qint64(100000), 1.0, {}},
            {2, "Tulipan", "Liljefamilien", {}, qint64(40000), 3.0, {}}};
}

// Expects `action` to fail with an engine error of `kind`; returns it.
EngineError failure(const std::function<void()>& action, ErrorKind kind) {
    try {
        action();
    } catch (const EngineError& e) {
        // A wrong kind is recorded but does not end the case. EXPECT is needed here because
        // gtest's ASSERT macros return without a value, which a function returning an EngineError
        // cannot do.
        EXPECT_EQ(e.kind(), kind) << e.what() << " " << e.values().detail.toStdString();
        return e;
    }
    // Callers go on to read values() or errorCode() from the result, so an error object is
    // returned even when nothing was thrown; the recorded failure already marks the case as
    // failed.
    ADD_FAILURE() << "no error";
    return EngineError(ErrorKind::Other, {});
}

} // namespace

// gtest builds a new fixture for each case. GetParam() decides which of the two members is filled:
// database for Server, folder for Folder.
class StoreTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        // The alias file and the read-only marks live outside the fixture object, so they are
        // reset first. Otherwise an alias marked read-only by one case could still be so in the
        // next.
        QFile::remove(db::alias::aliasFilePath());
        for (const QString& alias : {QStringLiteral("Zudev"), QStringLiteral("Other")})
            db::setAliasReadOnly(alias, db::ReadOnlyCause::None);
        if (GetParam() == Kind::Server) {
            // A skip in SetUp() returns from it at once and gtest then leaves out the test body,
            // so no case runs with a null database.
            if (testing_support::testServerUri().isEmpty())
                GTEST_SKIP() << "no test server (run through CTest, fixture pg_server)";
            database = std::make_unique<testing_support::TestDatabase>();
            const db::ServerAddress address = db::ServerAddress::parse(database->uri());
            // Both aliases get the same address and differ only in name. The name matters on the
            // server too: the cases that cut connections pick them out by the application name
            // Zudev.
            db::alias::setServer(QStringLiteral("Zudev"), address);
            db::alias::setServer(QStringLiteral("Other"), address);
        } else {
            folder = testing_support::makeFolder(QStringLiteral("data"));
            db::alias::setPath(QStringLiteral("Zudev"), folder);
            db::alias::setPath(QStringLiteral("Other"), folder);
        }
    }

    // Call it once the aliases stand, since the server branch finds its address through Zudev. The
    // server gets all tables in one makeGarden() call, a folder one file per layout. The fourth
    // member of the layout is not passed on for a folder, so a case that depends on it, such as
    // the counter's, belongs in ServerTest.
    void make(const std::vector<TableLayout>& tables) {
        if (GetParam() == Kind::Server) {
            db::postgres::Connection connection(db::alias::server(QStringLiteral("Zudev")));
            ASSERT_TRUE(db::postgres::makeGarden(connection, tables));
            return;
        }
        for (const TableLayout& t : tables)
            db::TableFile::create(folder + QLatin1Char('/') + t.name, t.fields, t.primaryKey,
                                  t.rows);
    }

    // A table object of one program ("Zudev") or the other ("Other"), opened.
    static std::unique_ptr<db::Table> open(const TableLayout& layout,
                                           const QString& alias = QStringLiteral("Zudev")) {
        // Each call gives a separate object, even for the same alias, so a case can hold several
        // views of one table at once. Fields and key are set before open().
        auto table = std::make_unique<db::Table>();
        table->setDatabaseName(alias);
        table->setTableName(layout.name);
        for (const auto& f : layout.fields)
            table->addField(f);
        table->setPrimaryKey(layout.primaryKey);
        table->open();
        return table;
    }

    // Walks the table from first() to the end, so the caller's current row is lost and must be
    // located again. A filter in force applies, and a field without a value adds an empty string:
    // the list has one entry for each row visited.
    static QStringList texts(db::Table& t, const char* field) {
        QStringList out;
        t.first();
        for (; !t.eof(); t.next())
            out << t.fieldByName(field).asString();
        return out;
    }

    // What a third program reads now.
    QStringList stored(const TableLayout& layout, const char* field) {
        // A new object holds no rows from earlier, so the answer comes from the store and not from
        // what a case's other tables remember. It opens through Zudev, which must therefore still
        // lead to readable data.
        auto c = open(layout);
        return texts(*c, field);
    }

    // Null when the store is a folder. The tables are locals of the test body, so they are gone
    // before the fixture and this member are destroyed.
    std::unique_ptr<testing_support::TestDatabase> database;
    QString folder;
};

INSTANTIATE_TEST_SUITE_P(BothStores, StoreTest, ::testing::Values(Kind::Folder, Kind::Server),
                         [](const auto& info) {
                             // Gives the cases the suffix Folder or Server in place of a bare
                             // index. gtest requires these names to be unique and without spaces.
                             return info.param == Kind::Folder ? "Folder" : "Server";
                         });

TEST_P(StoreTest, ValuesComeBackAsWrittenAndOnlyTheChangedFieldIsWritten) {
    make({plants()});
    auto a = open(plants());
    struct Case {
        int regnr;
        QString name;
        QDate planted;
        qint64 price; // ten-thousandths
        double count;
        QString notes;
    };
    // The values sit at edges: prices of 12345.6789, -0.0005 and 99999999999.9999 use all four
    // decimals, 0.1 has no exact binary form, and the texts hold quotes, a line break, a tab and
    // letters outside ASCII. Row 3 has neither name nor date.
    const std::vector<Case> cases = {
        {1, "Ærenpris", QDate(2024, 5, 17), 123456789, 0.1, "Første linje\nanden linje"},
        {2, "øjentrøst 'Lille'", QDate(1944, 3, 14), -5, 1e-7, {}},
        {3, {}, {}, 0, 0, "\t\"citat\""},
        {4, "Åkande", QDate(9999, 12, 31), 999999999999999LL, 12345678.25, "ü ß €"},
    };
    for (const Case& c : cases) {
        a->append();
        a->fieldByName("Regnr").setAsInteger(c.regnr);
        // An empty member is not assigned at all, so the reading loop also checks that a field
        // never set comes back as an empty text or a null date.
        if (!c.name.isEmpty())
            a->fieldByName("Plantenavn").setAsString(c.name);
        if (c.planted.isValid())
            a->fieldByName("Plantet").setValue(c.planted);
        a->fieldByName("Pris").setValue(QVariant::fromValue(double(c.price) / 10000));
        a->fieldByName("Antal").setAsFloat(c.count);
        if (!c.notes.isEmpty())
            a->fieldByName("Notater").setAsString(c.notes);
        a->post();
    }
    auto b = open(plants(), "Other");
    b->first();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regnr);
        // Fatal, unlike the checks below it: with no row left, comparing its fields would only add
        // misleading failures.
        ASSERT_FALSE(b->eof());
        EXPECT_EQ(b->fieldByName("Regnr").asInteger(), c.regnr);
        EXPECT_EQ(b->fieldByName("Plantenavn").asString(), c.name);
        EXPECT_EQ(b->fieldByName("Plantet").value().toDate(), c.planted);
        // Compared within a few units in the last place, since the price passes through a double
        // on its way in and out.
        EXPECT_DOUBLE_EQ(b->fieldByName("Pris").asFloat(), double(c.price) / 10000);
        EXPECT_DOUBLE_EQ(b->fieldByName("Antal").asFloat(), c.count);
        EXPECT_EQ(b->fieldByName("Notater").asString(), c.notes);
        b->next();
    }
    EXPECT_TRUE(b->eof());
}

TEST_P(StoreTest, EditsOfDifferentFieldsOfOneRowByTwoProgramsBothStay) {
    make({plants(twoPlants())});
    auto a = open(plants());
    auto b = open(plants(), "Other");
    ASSERT_TRUE(a->locate("Regnr", 1));
    ASSERT_TRUE(b->locate("Regnr", 1));
    // Both edits begin before either post, so both start from the same stored row. B posts first,
    // and A then posts against a row that has changed since it was read. Were A to write all its
    // fields, Familie would fall back to Rosenfamilien.
    a->edit();
    b->edit();
    a->fieldByName("Plantenavn").setAsString("Rose 'Gloria Dei'");
    b->fieldByName("Familie").setAsString("Roser");
    b->post();
    a->post();
    EXPECT_EQ(stored(plants(), "Plantenavn"), QStringList({"Rose 'Gloria Dei'", "Tulipan"}));
    EXPECT_EQ(stored(plants(), "Familie"), QStringList({"Roser", "Liljefamilien"}));
    EXPECT_EQ(a->fieldByName("Familie").asString(), "Roser") << "A shows the row as stored";
}

TEST_P(StoreTest, AConflictOrADeletionElsewhereIsReportedOnThePostAndTheTypedValuesStay) {
    make({plants(twoPlants())});
    auto a = open(plants());
    auto b = open(plants(), "Other");
    // The same field changed by both: the second post is refused, the row read again.
    ASSERT_TRUE(a->locate("Regnr", 1));
    ASSERT_TRUE(b->locate("Regnr", 1));
    a->edit();
    b->edit();
    a->fieldByName("Plantenavn").setAsString("Rose A");
    b->fieldByName("Plantenavn").setAsString("Rose B");
    b->post();
    // The error names the row by key field and value, here "Regnr 1". The refused post leaves the
    // edit open with its typed text, which the next two checks confirm.
    EXPECT_EQ(failure([&] { a->post(); }, ErrorKind::RowChanged).values().key, "Regnr 1");
    EXPECT_EQ(a->state(), TableState::Edit);
    EXPECT_EQ(a->fieldByName("Plantenavn").asString(), "Rose A");
    // Nothing is typed again before this second post. It goes through because the refusal made the
    // row as now stored the one to compare with, so Rose B no longer counts as an unseen change.
    a->post(); // having seen the other's change, the user saves again
    EXPECT_EQ(stored(plants(), "Plantenavn"), QStringList({"Rose A", "Tulipan"}));

    // A row deleted by one is reported to the other on its next post.
    ASSERT_TRUE(b->locate("Regnr", 2));
    b->remove();
    // A has not read the table since B's removal, so it still shows row 2 and can start an edit on
    // it. The deletion comes to light only when A posts.
    ASSERT_TRUE(a->locate("Regnr", 2));
    a->edit();
    a->fieldByName("Familie").setAsString("Liljer");
    EXPECT_EQ(failure([&] { a->post(); }, ErrorKind::RowDeleted).values().key, "Regnr 2");
    EXPECT_EQ(a->fieldByName("Familie").asString(), "Liljer");
    a->cancel();
    EXPECT_EQ(stored(plants(), "Plantenavn"), QStringList({"Rose A"}));
}

TEST_P(StoreTest, ATextKeyRefusesExactlyTheSameTextLetterCaseAndDanishLettersCount) {
    const TableLayout families{"Familie.db", {{"Familie", FieldType::String}}, {"Familie"}};
    make({families});
    auto a = open(families);
    auto b = open(families, "Other"); // B does not hold A's rows: the store must refuse
    a->append();
    a->fieldByName("Familie").setAsString("Æblefamilien");
    a->post();
    struct Case {
        QString text;
        bool refused;
    };
    // Only the first text equals the stored one. The others differ by letter case, by Ae or Ä in
    // place of Æ, or by one trailing space, and each must be accepted as a key of its own.
    const std::vector<Case> cases = {{"Æblefamilien", true},   {"æblefamilien", false},
                                     {"Aeblefamilien", false}, {"Äblefamilien", false},
                                     {"Æblefamilien ", false}, {"ÆBLEFAMILIEN", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        b->append();
        b->fieldByName("Familie").setAsString(c.text);
        if (c.refused) {
            EXPECT_EQ(failure([&] { b->post(); }, ErrorKind::KeyViolation).errorCode(),
                      db::KeyViolation);
            // The refused insert is still pending, so it is cancelled before the loop appends the
            // next text.
            EXPECT_EQ(b->state(), TableState::Insert);
            b->cancel();
        } else {
            b->post();
        }
    }
    // One row from A and the five accepted ones from B; the refused duplicate adds none.
    EXPECT_EQ(stored(families, "Familie").size(), 6);
}

TEST_P(StoreTest, ABatchIsKeptWholeOrNotAtAll) {
    make({plants()});
    auto a = open(plants());
    a->beginBatch();
    for (int i = 1; i <= 50; ++i)
        a->appendInBatch({i, QStringLiteral("Plante %1").arg(i), {}, {}, {}, {}, {}});
    // The next batch uses the same keys 1 to 50, so a row surviving this rollback would show up
    // there as a key violation as well as in the count.
    a->rollbackBatch();
    EXPECT_EQ(a->recordCount(), 0);
    a->beginBatch();
    for (int i = 1; i <= 50; ++i)
        a->appendInBatch({i, QStringLiteral("Plante %1").arg(i), {}, {}, {}, {}, {}});
    // Key 7 is already in the open batch. The duplicate is refused by appendInBatch() itself, not
    // at the commit, and the batch stays usable: the commit after it keeps the 50 good rows.
    EXPECT_EQ(failure(
                  [&] {
                      a->appendInBatch({7, {}, {}, {}, {}, {}, {}});
                  },
                  ErrorKind::KeyViolation)
                  .errorCode(),
              db::KeyViolation);
    a->commitBatch();
    EXPECT_EQ(a->recordCount(), 50);
    EXPECT_EQ(stored(plants(), "Plantenavn").size(), 50);
}

TEST_P(StoreTest, ALargeTableIsReadWholeInStepsAndClosedWhileReading) {
    make({plants()});
    auto a = open(plants());
    a->beginBatch();
    for (int i = 1; i <= 9001; ++i)
        a->appendInBatch({i, QStringLiteral("Plante %1").arg(i), {}, {}, {}, {}, {}});
    a->commitBatch();
    // Opened, a table has its first rows; the rest come between events or when asked.
    auto b = open(plants(), "Other");
    // The count must cover the whole table even if open() has read only its beginning, and last()
    // must likewise reach the true last row.
    EXPECT_EQ(b->recordCount(), 9001);
    b->last();
    EXPECT_EQ(b->fieldByName("Plantenavn").asString(), "Plante 9001");
    // A table closed half read, and opened again, reads everything again.
    auto c = open(plants(), "Other");
    // No count or row is asked for before the close, as either could make the table read on to its
    // end. Rows kept from the first opening would make the count after the second differ from
    // 9001.
    c->close();
    c->open();
    EXPECT_EQ(c->storedRowCount(), 9001);
}

// ---------------------------------------------------------------- a garden on a server

class ServerTest : public StoreTest {};

// ServerTest reuses the fixture under a suite name of its own. The StoreTest cases are therefore
// not run again here, and cases written for ServerTest never get a folder.
INSTANTIATE_TEST_SUITE_P(OnServer, ServerTest, ::testing::Values(Kind::Server),
                         [](const auto&) { return "Server"; });

TEST_P(ServerTest, TwoProgramsTakingTheNextNumberAtOnceGetOneEach) {
    const TableLayout counter{"Regnr.db", {{"Regnr", FieldType::Integer}}, {"Regnr"}, true};
    make({counter, plants()});
    auto countA = open(counter), countB = open(counter, "Other");
    auto plantsA = open(plants()), plantsB = open(plants(), "Other");
    // Both read the last number before either posts, as two programs do.
    std::vector<int> issued;
    // On the empty counter Regnr reads as 0, so both programs arrive at 1. The number is read
    // before append(), which moves to the new row.
    for (db::Table* c : {countA.get(), countB.get()}) {
        c->last();
        const int next = c->fieldByName("Regnr").asInteger() + 1;
        c->append();
        c->fieldByName("Regnr").setAsInteger(next);
    }
    for (auto [c, p] : {std::pair{countA.get(), plantsA.get()}, {countB.get(), plantsB.get()}}) {
        c->post();
        // The number is read back after the post because the post may change it: A asked for 1 and
        // keeps it, B also asked for 1 and ends with 2. The plant must take this issued number,
        // not the one typed.
        issued.push_back(c->fieldByName("Regnr").asInteger());
        p->append();
        p->fieldByName("Regnr").setAsInteger(issued.back());
        p->post();
    }
    EXPECT_EQ(issued, std::vector<int>({1, 2}));
    EXPECT_EQ(stored(counter, "Regnr"), QStringList({"1", "2"})) << "one row per number";
    EXPECT_EQ(stored(plants(), "Regnr"), QStringList({"1", "2"}));
}

TEST_P(ServerTest, CatchingUpShowsWhatOthersDidAndKeepsRowFilterAndPendingInsert) {
    make({plants(twoPlants())});
    auto a = open(plants());
    auto b = open(plants(), "Other");
    // The filter stays on while A has an unposted insert, so catching up has to preserve both.
    a->setFilter("Familie = 'Rosenfamilien'");
    ASSERT_EQ(a->recordCount(), 1);
    a->append();
    a->fieldByName("Regnr").setAsInteger(10);
    a->fieldByName("Plantenavn").setAsString("Ny rose");
    a->fieldByName("Familie").setAsString("Rosenfamilien");

    b->append();
    b->fieldByName("Regnr").setAsInteger(3);
    b->fieldByName("Plantenavn").setAsString("Klatrerose");
    b->fieldByName("Familie").setAsString("Rosenfamilien");
    b->post();
    ASSERT_TRUE(b->locate("Regnr", 1));
    b->edit();
    b->fieldByName("Plantenavn").setAsString("Rose 'Eden'");
    b->post();
    ASSERT_TRUE(b->locate("Regnr", 2));
    b->remove();

    // By now B has added row 3, renamed row 1 and deleted row 2. A must take in all three without
    // disturbing row 10, which exists only in its pending insert.
    a->catchUp();
    EXPECT_EQ(a->state(), TableState::Insert);
    EXPECT_EQ(a->fieldByName("Plantenavn").asString(), "Ny rose");
    a->post();
    EXPECT_EQ(a->filter(), "Familie = 'Rosenfamilien'");
    // The rows come in key order 1, 3, 10; Tulipan is absent both through the filter and because B
    // deleted it. The unfiltered count below tells the two apart.
    EXPECT_EQ(texts(*a, "Plantenavn"), QStringList({"Rose 'Eden'", "Klatrerose", "Ny rose"}));
    a->setFiltered(false);
    EXPECT_EQ(a->storedRowCount(), 3) << "the deleted row is gone";

    // Opening the open table again catches up too, and keeps the current row.
    ASSERT_TRUE(a->locate("Regnr", 3));
    // B last read the table before A posted row 10, so it must catch up before it can find that
    // row.
    b->catchUp();
    ASSERT_TRUE(b->locate("Regnr", 10));
    b->remove();
    a->open();
    EXPECT_EQ(a->fieldByName("Regnr").asInteger(), 3);
    EXPECT_EQ(a->recordCount(), 2);
}

TEST_P(ServerTest, APostCutOffByALostConnectionIsNeitherLostNorDoubled) {
    make({plants(twoPlants())});
    auto a = open(plants());
    // Ends the server side of each Zudev connection to this case's database. The client is not
    // told through any call of its own, so the loss surfaces in the post that follows.
    auto killer = [&] {
        database->exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                      "WHERE datname = '%1' AND application_name = 'Zudev'")
                           .arg(database->name()));
    };
    // A new row.
    a->append();
    a->fieldByName("Regnr").setAsInteger(3);
    a->fieldByName("Plantenavn").setAsString("Iris");
    killer();
    failure([&] { a->post(); }, ErrorKind::ServerConnectionLost);
    // The insert is still open with its typed values, so the same post() can simply be repeated
    // once a connection can be made.
    EXPECT_EQ(a->state(), TableState::Insert);
    EXPECT_EQ(a->fieldByName("Plantenavn").asString(), "Iris");
    a->post(); // the connection is back
    EXPECT_EQ(stored(plants(), "Plantenavn"), QStringList({"Rose", "Tulipan", "Iris"}));

    // A change of a row.
    ASSERT_TRUE(a->locate("Regnr", 1));
    a->edit();
    a->fieldByName("Familie").setAsString("Roser");
    killer();
    failure([&] { a->post(); }, ErrorKind::ServerConnectionLost);
    EXPECT_EQ(a->state(), TableState::Edit);
    a->post();
    // Iris was posted without a family, hence the empty third text. The count after it shows that
    // the repeated posts left three rows, with none doubled.
    EXPECT_EQ(stored(plants(), "Familie"), QStringList({"Roser", "Liljefamilien", ""}));
    EXPECT_EQ(database->query(QStringLiteral("SELECT count(*) FROM verdalo.\"Planter.db\"")), "3");
}

TEST_P(ServerTest, ARoleThatMayOnlyReadOpensTheGardenReadOnly) {
    make({plants(twoPlants())});
    // Roles belong to the whole PostgreSQL server, not to one database, so an earlier run may have
    // left this one behind. The grant comes after make() because ON ALL TABLES covers only tables
    // that exist at that moment.
    database->exec(QStringLiteral("DROP ROLE IF EXISTS viewer; CREATE ROLE viewer LOGIN PASSWORD "
                                  "'se-kun'; GRANT USAGE ON SCHEMA verdalo TO viewer; "
                                  "GRANT SELECT ON ALL TABLES IN SCHEMA verdalo TO viewer"));
    // Changed only after make(), which needs Zudev to lead to a role that may create tables.
    db::alias::setServer("Zudev", db::ServerAddress::parse(database->uri("viewer")));
    std::vector<bool> asked;
    // The flag tells whether a password was already refused: false on the first call, true on the
    // second. The first answer is wrong on purpose to bring about that second call.
    db::setPasswordPrompt([&](const db::ServerAddress&, bool again) -> std::optional<QString> {
        asked.push_back(again);
        return asked.size() == 1 ? QStringLiteral("forkert") : QStringLiteral("se-kun");
    });
    auto a = open(plants());
    // The prompt refers to the local asked, so it is removed before the case ends.
    db::setPasswordPrompt({});
    EXPECT_EQ(asked, std::vector<bool>({false, true})) << "a refused password is asked again";
    EXPECT_EQ(a->readOnlyCause(), db::ReadOnlyCause::ServerRoleReadOnly);
    EXPECT_EQ(db::aliasReadOnlyCause("Zudev"), db::ReadOnlyCause::ServerRoleReadOnly);
    EXPECT_EQ(a->recordCount(), 2);
    // The refusal comes at append(), before anything can be typed, and carries the same cause as
    // the table and the alias.
    EXPECT_EQ(failure([&] { a->append(); }, ErrorKind::ReadOnly).values().cause,
              db::ReadOnlyCause::ServerRoleReadOnly);
    // The accepted password is remembered outside the table object; forgetting it keeps it out of
    // later cases.
    db::forgetPassword(db::alias::server("Zudev"));
}

TEST_P(ServerTest, FaultsOfServerDatabaseAndTableAreErrorsOfTheirKinds) {
    make({plants()});
    // Has the two underscore columns and a matching Navn, but its Pris is of type money. The last
    // entry of the list below expects such a table to be turned away as not ours.
    database->exec(QStringLiteral("CREATE TABLE verdalo.\"Navne.db\" (\"_row\" bigint, "
                                  "\"_change\" bigint, \"Navn\" text, \"Pris\" money)"));
    const db::ServerAddress here = db::ServerAddress::parse(database->uri());
    const auto elsewhere = [&](const QString& uri) {
        db::alias::setServer("Other", db::ServerAddress::parse(uri));
    };
    struct Case {
        std::function<void()> arrange;
        QString table;
        ErrorKind kind;
    };
    // Each entry first points Other at its target. The last two set the working address again,
    // because the entries before them leave the alias on one that fails.
    const std::vector<Case> cases = {
        {[&] { elsewhere(QString(database->uri()).replace(database->name(), "ingen")); },
         "Planter.db", ErrorKind::ServerDatabaseMissing},
        {[&] { elsewhere("postgresql://postgres@127.0.0.1:1/postgres"); }, "Planter.db",
         ErrorKind::ServerUnreachable},
        {[&] { elsewhere(database->uri("ukendt")); }, "Planter.db", ErrorKind::ServerLoginRefused},
        {[&] { db::alias::setServer("Other", here); }, "Familie.db", ErrorKind::ServerTableMissing},
        {[&] { db::alias::setServer("Other", here); }, "Navne.db", ErrorKind::ServerSchemaNotOurs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.toStdString() + " " + std::to_string(int(c.kind)));
        c.arrange();
        const TableLayout layout{c.table, {{"Navn", FieldType::String}}, {}};
        const EngineError e =
            failure([&] { open(c.table == "Planter.db" ? plants() : layout, "Other"); }, c.kind);
        // All these kinds share one error code, so only kind() tells them apart.
        EXPECT_EQ(e.errorCode(), db::ServerFailure);
        EXPECT_FALSE(e.values().value.isEmpty()) << "the server is named";
    }
    // A role without the right to read the table.
    database->exec(
        QStringLiteral("DROP ROLE IF EXISTS stranger; CREATE ROLE stranger LOGIN PASSWORD 'x'; "
                       "GRANT USAGE ON SCHEMA verdalo TO stranger"));
    // This role can log in and use the schema but was granted no right on any table, so the
    // failure comes from reading the table and not from the login.
    db::alias::setServer("Other", db::ServerAddress::parse(database->uri("stranger")));
    db::setPasswordPrompt([](const db::ServerAddress&, bool) { return QStringLiteral("x"); });
    failure([&] { open(plants(), "Other"); }, ErrorKind::ServerNoRights);
    db::setPasswordPrompt({});
}

TEST_P(ServerTest, AWriteKeptByTheServerWhoseAnswerWasLostIsNotMadeTwice) {
    make({plants(twoPlants())});
    QUrl url(database->uri());
    // Only Zudev's traffic passes through the relay. The database object keeps its direct address,
    // so count() can ask the server what it holds while the table's connection is cut.
    testing_support::TcpRelay relay(url.port());
    url.setPort(relay.port());
    db::alias::setServer("Zudev", db::ServerAddress::parse(url.toString()));
    auto a = open(plants());
    const auto count = [&](const QString& where) {
        return database->query(
            QStringLiteral("SELECT count(*) FROM verdalo.\"Planter.db\" WHERE %1").arg(where));
    };

    a->append();
    a->fieldByName("Regnr").setAsInteger(3);
    a->fieldByName("Plantenavn").setAsString("Iris");
    // Set before the post so that the cut falls after the insert has been sent: the server carries
    // it out, while the program sees only a lost connection.
    relay.cutAfter("INSERT INTO");
    failure([&] { a->post(); }, ErrorKind::ServerConnectionLost);
    EXPECT_EQ(a->state(), TableState::Insert);
    EXPECT_EQ(a->fieldByName("Plantenavn").asString(), "Iris");
    EXPECT_EQ(count("\"Regnr\" = 3"), "1") << "the server kept it";
    // The row is already stored, so a plain second insert of key 3 would clash with it. The
    // repeated post has to find that the row is its own and finish without an error.
    a->post();
    EXPECT_EQ(count("\"Regnr\" = 3"), "1") << "and keeps it once";
    EXPECT_EQ(a->recordCount(), 3);

    // A change kept whose answer was lost is not taken for someone else's on the next try.
    ASSERT_TRUE(a->locate("Regnr", 1));
    a->edit();
    a->fieldByName("Familie").setAsString("Roser");
    relay.cutAfter("UPDATE ");
    failure([&] { a->post(); }, ErrorKind::ServerConnectionLost);
    EXPECT_EQ(a->state(), TableState::Edit);
    // The stored Familie is now Roser and no longer the value A read. Taken for another program's
    // change, that would end in RowChanged instead of Browse.
    a->post();
    EXPECT_EQ(a->state(), TableState::Browse);
    EXPECT_EQ(count("\"Familie\" = 'Roser'"), "1");
    EXPECT_EQ(count("true"), "3");
}

TEST_P(ServerTest, CatchingUpDuringAnEditKeepsTheEditAndItsCheckAgainstWhatWasRead) {
    make({plants(twoPlants())});
    auto a = open(plants());
    auto b = open(plants(), "Other");
    ASSERT_TRUE(a->locate("Regnr", 1));
    a->edit();
    a->fieldByName("Plantenavn").setAsString("Rose A");
    ASSERT_TRUE(b->locate("Regnr", 1));
    b->edit();
    b->fieldByName("Plantenavn").setAsString("Rose B");
    b->fieldByName("Familie").setAsString("Roser");
    b->post();

    // Catching up brings in B's row while A is editing the same one. A's typed name must stay, and
    // so must the old value Rose that its post is checked against.
    a->catchUp();
    EXPECT_EQ(a->state(), TableState::Edit);
    EXPECT_EQ(a->fieldByName("Plantenavn").asString(), "Rose A");
    EXPECT_EQ(a->recordCount(), 2);
    // The other's change of the same field is not overwritten unseen.
    failure([&] { a->post(); }, ErrorKind::RowChanged);
    // A never touched Familie, so the open edit shows B's value, and the second post leaves it in
    // place while writing Rose A.
    EXPECT_EQ(a->fieldByName("Familie").asString(), "Roser");
    a->post();
    EXPECT_EQ(stored(plants(), "Plantenavn"), QStringList({"Rose A", "Tulipan"}));
    EXPECT_EQ(stored(plants(), "Familie"), QStringList({"Roser", "Liljefamilien"}));
    EXPECT_EQ(a->recordCount(), 2) << "the row is shown once";
}

TEST_P(ServerTest, APasswordFileRefusedIsAskedForAndTheRightsOnTheTablesAreEnough) {
    make({plants(twoPlants())});
    // The rights the help pages tell an administrator to give, and no more.
    database->exec(QStringLiteral(
        "DROP ROLE IF EXISTS gardener; CREATE ROLE gardener LOGIN PASSWORD 'rigtig'; "
        "GRANT USAGE ON SCHEMA verdalo TO gardener; "
        "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA verdalo TO gardener"));
    const QString passFile = testing_support::makeFolder("pgpass") + QStringLiteral("/pgpass");
    QFile file(passFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The stars match any host, port and database, so the line applies to this role wherever the
    // test server listens. Its password is deliberately not the role's.
    file.write("*:*:*:gardener:forældet\n");
    file.close();
    // On Unix, libpq ignores a password file that group or others can access, and the case would
    // then not test a refused file at all.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qputenv("PGPASSFILE", passFile.toUtf8());
    db::alias::setServer("Zudev", db::ServerAddress::parse(database->uri("gardener")));
    std::vector<bool> asked;
    db::setPasswordPrompt([&](const db::ServerAddress&, bool again) -> std::optional<QString> {
        asked.push_back(again);
        return QStringLiteral("rigtig");
    });
    auto a = open(plants());
    db::setPasswordPrompt({});
    // The variable holds for the whole process, so it is removed as soon as the table is open.
    qunsetenv("PGPASSFILE");
    // One question only, and already marked as a repeat: the password from the file counted as the
    // first, refused attempt.
    EXPECT_EQ(asked, std::vector<bool>({true}));
    EXPECT_EQ(a->readOnlyCause(), db::ReadOnlyCause::None);
    a->append();
    a->fieldByName("Regnr").setAsInteger(3);
    a->post();
    // Edits the row just inserted without reading the table again, so the insert must leave the
    // table knowing which stored row it stands on.
    a->edit();
    a->fieldByName("Plantenavn").setAsString("Iris");
    a->post();
    ASSERT_TRUE(a->locate("Regnr", 1));
    a->remove();
    a->catchUp();
    EXPECT_EQ(texts(*a, "Plantenavn"), QStringList({"Tulipan", "Iris"}));
    db::forgetPassword(db::alias::server("Zudev"));
}

TEST_P(ServerTest, TablesBatchedTogetherAreKeptTogetherOrReportedLostTogether) {
    const TableLayout families{"Familie.db", {{"Familie", FieldType::String}}, {"Familie"}};
    make({plants(), families});
    auto p = open(plants()), f = open(families);
    // Opens both batches before adding to either, so that the two tables have work pending at the
    // same time. The number n keeps the keys of the two rounds apart.
    const auto batch = [&](int n) {
        p->beginBatch();
        f->beginBatch();
        p->appendInBatch({n, QStringLiteral("Plante %1").arg(n), {}, {}, {}, {}, {}});
        f->appendInBatch({QStringLiteral("Familie %1").arg(n)});
    };
    batch(1);
    p->commitBatch();
    f->commitBatch();
    EXPECT_EQ(p->recordCount(), 1);
    EXPECT_EQ(f->recordCount(), 1);

    batch(2);
    database->exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                  "WHERE datname = '%1' AND application_name = 'Zudev'")
                       .arg(database->name()));
    // The plants table commits first and meets the lost connection. The families table must then
    // fail too, although its own commit comes later, when a new connection could be had.
    failure([&] { p->commitBatch(); }, ErrorKind::ServerConnectionLost);
    // The other table's part of the batch is not reported kept.
    failure([&] { f->commitBatch(); }, ErrorKind::WriteFailed);
    // Both tables drop the row of the failed round and show only the one from the first, in step
    // with what a fresh reader finds in the store.
    EXPECT_EQ(p->recordCount(), 1);
    EXPECT_EQ(f->recordCount(), 1);
    EXPECT_EQ(stored(families, "Familie"), QStringList({"Familie 1"}));
}
