// The data module at its limits: used-up and failing counters, totals too large to hold.
#include "dm_fixture.h"

#include <sqlite3.h>

namespace {

// Runs SQL on a table file of the folder as another program would.
void runSql(const QString& path, const char* sql) {
    // An ASSERT here leaves only this function, and the calling test goes on.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// The members are pointers to members of TDM, not tables, because the tests replace the data
// module. Each use applies them to the module that is current then.
struct NewRowCase {
    const char* counterFile;
    db::Table* TDM::*counter;
    db::Table* TDM::*target;
};

const NewRowCase kNewRowCases[] = {
    {"Regnr.db", &TDM::RegTable, &TDM::PlanteTable},
    {"Haveregnr.db", &TDM::HaveRegTable, &TDM::HaveTable},
};

} // namespace

TEST_F(DmTest, ANewRowIsRefusedOnceTheCounterHasIssuedItsHighestNumber) {
    for (const NewRowCase& c : kNewRowCases) {
        SCOPED_TRACE(c.counterFile);
        // The data module is closed before the file is changed, so that reopen() reads the new
        // counter row from the start.
        dm.reset();
        // The table is named after its file without the extension: "Haveregnr.db" gives Haveregnr.
        const QByteArray table = QByteArray(c.counterFile).split('.').front();
        // 2147483646 is one below the largest 32-bit signed number, which leaves exactly one
        // number to issue.
        runSql(folder + "/" + c.counterFile,
               ("DELETE FROM " + table + "; INSERT INTO " + table + " (Regnr) VALUES (2147483646)")
                   .constData());
        reopen();
        // Taken only after reopen(), since references into the earlier module would dangle.
        db::Table& target = *(dm.get()->*c.target);
        db::Table& counter = *(dm.get()->*c.counter);
        target.append(); // takes the highest number
        EXPECT_EQ(target.fieldByName("Regnr").asInteger(), 2147483647);
        // Cancelling drops the new row but does not give its number back, so the next append finds
        // the counter used up.
        target.cancel();
        try {
            target.append();
            ADD_FAILURE() << "a number past the highest was issued";
        } catch (const db::EngineError& e) {
            EXPECT_EQ(e.kind(), db::ErrorKind::NumbersUsedUp) << e.what();
            EXPECT_EQ(e.values().table, c.counterFile);
        }
        // The refusal comes with no half-made row left in the target, unlike a failed counter
        // post, which leaves it in Insert state.
        EXPECT_EQ(target.state(), db::TableState::Browse);
        // The two rows are the planted 2147483646 and the 2147483647 issued above; the refused
        // append added none.
        EXPECT_EQ(counter.recordCount(), 2);
        counter.last();
        EXPECT_EQ(counter.fieldByName("Regnr").asInteger(), 2147483647);
    }
}

TEST_F(DmTest, AFailedCounterPostLeavesTheNewRowWithoutANumberAndSaysSo) {
    // Another program issued number 1 after these tables were read.
    for (const NewRowCase& c : kNewRowCases) {
        SCOPED_TRACE(c.counterFile);
        const QByteArray table = QByteArray(c.counterFile).split('.').front();
        // The tables stay open during this insert, so the counters still believe they are empty.
        // They try number 1 and collide with the row just written.
        runSql(folder + "/" + c.counterFile,
               ("INSERT INTO " + table + " (Regnr) VALUES (1)").constData());
    }
    // "Regnr.db" has no handler of its own: the engine's error names the counter.
    db::Table& plants = *dm->PlanteTable;
    // Caught by hand rather than with EXPECT_THROW, because the error's code, table and key are
    // checked as well.
    try {
        plants.append();
        ADD_FAILURE() << "the counter's post went through";
    } catch (const db::EngineError& e) {
        EXPECT_EQ(e.errorCode(), db::KeyViolation);
        EXPECT_EQ(e.values().table, "Regnr.db");
        EXPECT_EQ(e.values().key, "Regnr 1");
    }
    EXPECT_EQ(plants.state(), db::TableState::Insert);
    EXPECT_TRUE(plants.fieldByName("Regnr").isNull());
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(dm->RegTable->state(), db::TableState::Browse) << "the failed number is not kept";
    // The failed append left the row in Insert state, so it is cancelled before the later append
    // starts a new one.
    plants.cancel();

    // "Haveregnr.db" turns it into the duplicate-key warning and stops quietly.
    db::Table& projects = *dm->HaveTable;
    // Abort carries no message of its own to check; what the user sees is the one warning recorded
    // by the scripted dialogs.
    EXPECT_THROW(projects.append(), db::Abort);
    EXPECT_EQ(
        dialogs->texts(),
        QStringList({QString::fromUtf8("Der findes en tilsvarende registrering i forvejen.")}));
    EXPECT_EQ(projects.state(), db::TableState::Insert);
    EXPECT_TRUE(projects.fieldByName("Regnr").isNull());
    EXPECT_TRUE(projects.fieldByName("Planlagt").isNull()) << "step 5 runs only after a number";
    projects.cancel();

    // The counters have read what the other program wrote: the next numbers go through.
    plants.append();
    EXPECT_EQ(plants.fieldByName("Regnr").asInteger(), 2);
    projects.append();
    EXPECT_EQ(projects.fieldByName("Regnr").asInteger(), 2);
}

TEST_F(DmTest, ALineTotalTooLargeToHoldIsMarkedAndNeverStopsTheTablesOpening) {
    dm.reset();
    runSql(folder + "/Zudev.DB", "INSERT INTO Zudev (Regnr, Arbejdet) VALUES (1, 'Mur')");
    // The first line multiplies to about 1.9e21, far beyond the 9.2e18 a signed 64-bit whole
    // number can hold. The second gives 2 × 10 = 20 and serves as the ordinary line beside it.
    // Both carry the Regnr and Arbejdet of the project inserted above.
    runSql(folder + "/Materialer.db",
           "INSERT INTO Materialer (Regnr, Arbejdet, Materialer, Antal, Pris) VALUES "
           "(1, 'Mur', 'Sten', 2147483647, 899999999999), (1, 'Mur', 'Sand', 2, 10)");
    reopen();
    for (db::Table* t : dm->tablesInOpeningOrder())
        EXPECT_TRUE(t->isActive()) << t->tableName().toStdString();
    db::Table& lines = *dm->MaterialeTable;
    ASSERT_EQ(lines.recordCount(), 2);
    ASSERT_TRUE(lines.locate("Materialer", "Sten"));
    // The overflow shows as a mark on the field instead of an exception, so the line can still be
    // located and read.
    EXPECT_TRUE(lines.fieldByName("Ialt").hasUnreadableValue());
    ASSERT_TRUE(lines.locate("Materialer", "Sand"));
    // Moving to the other line must clear the mark: it belongs to one row's value, not to the
    // field as a whole.
    EXPECT_FALSE(lines.fieldByName("Ialt").hasUnreadableValue());
    EXPECT_DOUBLE_EQ(lines.fieldByName("Ialt").asFloat(), 20.0);
}

// A number a project carries already (typed over in the projects list of an
// earlier version, or written by another tool) is never issued again: the counter
// passes it, so a new project never meets a key violation the user cannot mend.
TEST_F(DmTest, ANumberAProjectCarriesAlreadyIsPassedOver) {
    dm.reset();
    runSql(folder + "/Haveregnr.db",
           "DELETE FROM Haveregnr; INSERT INTO Haveregnr VALUES (1), (2)");
    runSql(folder + "/Zudev.DB",
           "INSERT INTO Zudev (Regnr, Arbejdet) VALUES (1, 'a'), (4, 'b'), (5, 'c')");
    reopen();
    db::Table& projects = *dm->HaveTable;
    std::vector<int> issued;
    for (const char* name : {"d", "e"}) {
        projects.append();
        issued.push_back(projects.fieldByName("Regnr").asInteger());
        projects.fieldByName("Arbejdet").setAsString(name);
        projects.post();
    }
    EXPECT_EQ(issued, (std::vector<int>{3, 6}));
    dm->HaveRegTable->last();
    EXPECT_EQ(dm->HaveRegTable->fieldByName("Regnr").asInteger(), 6);
    EXPECT_TRUE(dialogs->messages.empty());
}
