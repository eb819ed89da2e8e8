/*
 * Exercises the data module through its open tables: issuing numbers, the calculated line total,
 * duplicate keys, the settings row, closing, and files opened ahead. A new row in PlanteTable or
 * HaveTable first posts a row in its counter, RegTable or HaveRegTable, and takes its Regnr from
 * there. Tables with a handler turn a duplicate key into a warning, caught by the scripted
 * dialogs, and a db::Abort; elsewhere the db::EngineError comes through. Calling reopen() replaces
 * the module, which separates what was stored from what was merely held in memory, and separate
 * SQLite connections stand in for other programs.
 */
#include "dm_fixture.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <sqlite3.h>

namespace {

// Moves the counter's cursor to its last row and leaves it there, which matters to code that later
// works on the counter's current row.
int lastCounter(db::Table& counter) {
    counter.last();
    return counter.fieldByName("Regnr").asInteger();
}

} // namespace

TEST_F(DmTest, EmptyCountersGiveNumberOneToThePlantAndTheProject) {
    dm->PlanteTable->insert();
    EXPECT_EQ(dm->PlanteTable->fieldByName("Regnr").asInteger(), 1);
    dm->HaveTable->append();
    EXPECT_EQ(dm->HaveTable->fieldByName("Regnr").asInteger(), 1);
    EXPECT_EQ(dm->HaveTable->fieldByName("Planlagt").asString(), "Nej");
    // The counter rows are posted at once, while the rows that asked for them are still unposted:
    // one row in RegTable, but none yet in PlanteTable.
    EXPECT_EQ(dm->RegTable->recordCount(), 1);
    EXPECT_EQ(dm->HaveRegTable->recordCount(), 1);
    // The new rows themselves stay open for the window.
    EXPECT_EQ(dm->PlanteTable->state(), db::TableState::Insert);
    EXPECT_EQ(dm->HaveTable->state(), db::TableState::Insert);
    EXPECT_EQ(dm->PlanteTable->recordCount(), 0);
}

TEST_F(DmTest, NumbersAreNeverReusedUnlessHandedBack) {
    db::Table& plants = *dm->PlanteTable;
    for (int i = 0; i < 3; ++i) {
        plants.append();
        plants.fieldByName("Plantenavn").setAsString(QString("Plante %1").arg(i + 1));
        plants.post();
    }
    plants.last();
    plants.remove(); // number 3 gone from the plants, not from the counter
    // The counter holds 1 to 3 although the highest plant left is 2, so the next number is 4, not
    // 3.
    plants.insert();
    EXPECT_EQ(plants.fieldByName("Regnr").asInteger(), 4);

    // Handing the number back: cancel, then delete the counter's current row.
    plants.cancel();
    // The counter still stands on the row it issued last, number 4, so this leaves 3 as its
    // highest and 4 is issued again. Moving the counter's cursor before this step would delete
    // some other number.
    dm->RegTable->remove();
    plants.insert();
    EXPECT_EQ(plants.fieldByName("Regnr").asInteger(), 4);
    plants.cancel();
    // Without the hand-back the number stays issued.
    plants.insert();
    EXPECT_EQ(plants.fieldByName("Regnr").asInteger(), 5);
    plants.cancel();
    reopen();
    // No plant was ever stored with number 5, yet the counter kept it across the reopening:
    // cancelling a plant does not undo the counter's post.
    EXPECT_EQ(lastCounter(*dm->RegTable), 5);
}

TEST_F(DmTest, ALongCounterIsReadOnlyWhenANumberIsIssued) {
    // The counters of a large garden: more numbers than a table reads at open.
    constexpr int kIssued = 12000;
    for (const char* counter : {"Regnr.db", "Haveregnr.db"}) {
        const QString table = QString::fromLatin1(counter).section('.', 0, 0);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(folder + "/" + counter).constData(), &db),
                  SQLITE_OK);
        // The recursive query counts from 1 up to kIssued, so one statement fills the whole
        // counter.
        const QString sql =
            QStringLiteral("WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 "
                           "FROM n WHERE v < %1) INSERT INTO \"%2\" SELECT v FROM n")
                .arg(kIssued)
                .arg(table);
        EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    reopen();
    // Lets pending events run, so that any reading left to the event loop gets its chance. The
    // counters must still have rows to come afterwards, while the empty plant table is complete.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(dm->RegTable->rowsArriving());
    EXPECT_TRUE(dm->HaveRegTable->rowsArriving());
    EXPECT_FALSE(dm->PlanteTable->rowsArriving());
    dm->PlanteTable->insert();
    // The number must follow the highest stored one, 12000, and not the last row that happened to
    // be read at opening.
    EXPECT_EQ(dm->PlanteTable->fieldByName("Regnr").asInteger(), kIssued + 1);
    dm->PlanteTable->cancel();
    dm->HaveTable->append();
    EXPECT_EQ(dm->HaveTable->fieldByName("Regnr").asInteger(), kIssued + 1);
    dm->HaveTable->cancel();
    reopen();
    // Going to the last row reads the rest of the counter, so the record count after it is the
    // full 12001: the 12000 filled in above and the one issued to the cancelled plant.
    EXPECT_EQ(lastCounter(*dm->RegTable), kIssued + 1);
    EXPECT_EQ(dm->RegTable->recordCount(), kIssued + 1);
}

TEST_F(DmTest, MaterialLineTotal) {
    dm->HaveTable->append();
    dm->HaveTable->fieldByName("Arbejdet").setAsString("Hæk");
    // The project is posted before the line is appended, because the line takes its Regnr and
    // Arbejdet from it, as the checks after the line's post show.
    dm->HaveTable->post();
    db::Table& lines = *dm->MaterialeTable;
    lines.append();
    lines.fieldByName("Materialer").setAsString("Bøgeplanter");
    // Antal and Pris are still empty here and count as 0, so the total reads 0 instead of being
    // null.
    EXPECT_DOUBLE_EQ(lines.fieldByName("Ialt").asFloat(), 0.0);
    lines.fieldByName("Antal").setAsInteger(3);
    lines.fieldByName("Pris").setAsFloat(12.5);
    // The total follows the fields while the row is still being typed: 3 * 12.5 = 37.5, before any
    // post.
    EXPECT_DOUBLE_EQ(lines.fieldByName("Ialt").asFloat(), 37.5);
    lines.post();
    EXPECT_EQ(lines.fieldByName("Regnr").asInteger(), 1);
    EXPECT_EQ(lines.fieldByName("Arbejdet").asString(), "Hæk");
    EXPECT_DOUBLE_EQ(lines.fieldByName("Ialt").asFloat(), 37.5);
    lines.edit();
    lines.fieldByName("Antal").clear();
    EXPECT_DOUBLE_EQ(lines.fieldByName("Ialt").asFloat(), 0.0);
}

// The seven tables with a handler turn a duplicate key into one warning and a
// silent abort; the row stays open with what the user typed.
TEST_F(DmTest, DuplicateKeysGiveTheWarningOnSevenTables) {
    // Stores one project, one plant and one material line for the later cases to collide with. The
    // folder is new, so the project and the plant both get number 1. The other three tables have
    // starting contents, and their first rows supply the keys.
    dm->HaveTable->append();
    dm->HaveTable->fieldByName("Arbejdet").setAsString("Sti");
    dm->HaveTable->post();
    dm->PlanteTable->append();
    dm->PlanteTable->post();
    dm->MaterialeTable->append();
    dm->MaterialeTable->fieldByName("Materialer").setAsString("Grus");
    dm->MaterialeTable->post();
    dm->FamilieTable->first();
    dm->TypeTable->first();
    dm->NavneTable->first();

    struct Case {
        const char* table;
        std::function<void()> makeDuplicate;
    };
    const QString family = dm->FamilieTable->fieldByName("Familie").asString();
    const QString type = dm->TypeTable->fieldByName("Plantetype").asString();
    const QString name = dm->NavneTable->fieldByName("Navn").asString();
    const QString latin = dm->NavneTable->fieldByName("Latin").asString();
    const std::vector<Case> cases = {
        {"Planter.db",
         [&] {
             // Appending issues a fresh number, so it has to be overwritten with 1, the number of
             // the plant stored above, to make the key collide.
             dm->PlanteTable->append();
             dm->PlanteTable->fieldByName("Regnr").setAsInteger(1);
         }},
        {"Zudev.DB",
         [&] {
             dm->HaveTable->append();
             dm->HaveTable->fieldByName("Regnr").setAsInteger(1);
         }},
        {"Haveregnr.db",
         [&] {
             // The counter is appended to directly here, and 1 is already in it because the
             // project stored above was given that number.
             dm->HaveRegTable->append();
             dm->HaveRegTable->fieldByName("Regnr").setAsInteger(1);
         }},
        {"Familie.db",
         [&] {
             dm->FamilieTable->append();
             dm->FamilieTable->fieldByName("Familie").setAsString(family);
         }},
        {"Plantetype.db",
         [&] {
             dm->TypeTable->append();
             dm->TypeTable->fieldByName("Plantetype").setAsString(type);
         }},
        {"Materialer.db",
         [&] {
             // The line falls under the same project as the first one, so repeating the material
             // name is enough to make a duplicate.
             dm->MaterialeTable->append();
             dm->MaterialeTable->fieldByName("Materialer").setAsString("Grus");
         }},
        {"Navne.db",
         [&] {
             dm->NavneTable->append();
             dm->NavneTable->fieldByName("Navn").setAsString(name);
             dm->NavneTable->fieldByName("Latin").setAsString(latin);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        db::Table* table = nullptr;
        for (db::Table* t : dm->tablesInOpeningOrder())
            if (t->tableName() == c.table)
                table = t;
        // Messages from the previous case would otherwise be counted in the check for exactly one
        // message.
        dialogs->clear();
        c.makeDuplicate();
        // Taken after the append, as an unposted row is not counted; the refused post must leave
        // the number unchanged.
        const int rows = table->recordCount();
        EXPECT_THROW(table->post(), db::Abort);
        EXPECT_EQ(dialogs->texts(kit::MessageIcon::Warning),
                  QStringList{"Der findes en tilsvarende registrering i forvejen."});
        EXPECT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(table->state(), db::TableState::Insert);
        EXPECT_EQ(table->recordCount(), rows);
        // Drops the refused row, which is still open in Insert state, before the next case runs.
        table->cancel();
    }
}

TEST_F(DmTest, OtherFailuresKeepTheEnginesOwnMessage) {
    dm->PlanteTable->insert(); // counter holds 1
    dm->PlanteTable->cancel();
    dm->RegTable->append();
    dm->RegTable->fieldByName("Regnr").setAsInteger(1);
    try {
        dm->RegTable->post();
        FAIL() << "duplicate accepted";
    } catch (const db::EngineError& e) {
        EXPECT_EQ(e.errorCode(), db::KeyViolation);
        EXPECT_EQ(e.values().table, "Regnr.db");
    }
    EXPECT_TRUE(dialogs->messages.empty());
    dm->RegTable->cancel();

    // The settings row has no handler: a refused write keeps the engine's message.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder + "/Config.DB").toUtf8(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock straight away and keeps it until the ROLLBACK, so
    // the module's post is refused although this connection has written nothing.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    dm->ConfigTable->edit();
    dm->ConfigTable->fieldByName("Sprog").setAsInteger(3);
    try {
        dm->ConfigTable->post();
        FAIL() << "write through a lock";
    } catch (const db::EngineError& e) {
        EXPECT_EQ(e.values().table, "Config.DB") << e.what();
        EXPECT_EQ(e.kind(), db::ErrorKind::Locked) << e.what();
    }
    EXPECT_EQ(dm->ConfigTable->state(), db::TableState::Edit);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The refused post left the row in Edit state, so the same change can be posted again once the
    // lock is gone.
    dm->ConfigTable->post();
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(DmTest, ConfigRowIsEditedInPlace) {
    db::Table& config = *dm->ConfigTable;
    EXPECT_EQ(config.recordCount(), 1);
    EXPECT_EQ(config.fieldByName("Sprog").asInteger(), -1);
    EXPECT_EQ(config.fieldByName("W_Main").asInteger(), 1032);
    config.edit();
    config.fieldByName("H_Main").setAsInteger(600);
    config.post();
    // An empty settings table reads as 0 and editing it starts the row.
    config.remove();
    EXPECT_EQ(config.fieldByName("H_Main").asInteger(), 0);
    // There is no row to edit, so this begins a new one. It does not get the starting sizes back:
    // H_Main reads 0 after the reopening, neither 770 nor the 600 posted earlier.
    config.edit();
    config.fieldByName("Sprog").setAsString("2");
    config.post();
    reopen();
    EXPECT_EQ(dm->ConfigTable->recordCount(), 1);
    EXPECT_EQ(dm->ConfigTable->fieldByName("Sprog").asInteger(), 2);
    EXPECT_EQ(dm->ConfigTable->fieldByName("H_Main").asInteger(), 0);
}

// Closing the data module keeps pending changes (a changed row is posted), and
// a post that fails is reported while the other tables still close.
TEST_F(DmTest, ClosingSettlesPendingChanges) {
    // Three tables are left with an open row, each to be settled differently: a changed row that
    // can be stored, an untouched one, and a changed one whose key exists already.
    dm->PlanteTable->append();
    dm->PlanteTable->fieldByName("Plantenavn").setAsString("Pæon");
    dm->FamilieTable->append(); // untouched: dropped
    dm->TypeTable->first();
    const QString type = dm->TypeTable->fieldByName("Plantetype").asString();
    dm->TypeTable->append();
    dm->TypeTable->fieldByName("Plantetype").setAsString(type); // duplicate: warned, not kept
    // Both tables have an unposted row at this point, which is not counted, so these are the
    // numbers of stored rows to compare with after the reopening.
    const int families = dm->FamilieTable->recordCount();
    const int types = dm->TypeTable->recordCount();
    // The failing post in TypeTable must not escape as an exception, or the tables after it would
    // stay open.
    dm->closeTables();
    for (db::Table* t : dm->tablesInOpeningOrder())
        EXPECT_FALSE(t->isActive()) << t->tableName().toStdString();
    EXPECT_EQ(dialogs->texts(kit::MessageIcon::Warning),
              QStringList{"Der findes en tilsvarende registrering i forvejen."});
    reopen();
    ASSERT_EQ(dm->PlanteTable->recordCount(), 1);
    EXPECT_EQ(dm->PlanteTable->fieldByName("Plantenavn").asString(), "Pæon");
    EXPECT_EQ(dm->FamilieTable->recordCount(), families);
    EXPECT_EQ(dm->TypeTable->recordCount(), types);
}

// The files the program opens ahead at start are the ones the module's tables ask
// for: opening every table takes every one of them over.
TEST_F(DmTest, EveryFileOpenedAheadIsTakenByTheModulesTables) {
    dm.reset();
    // The files have to be opened ahead before the new module opens its tables, and the object is
    // kept until then so that the count of untaken files can be read again.
    const std::unique_ptr<db::TableFilesAhead> ahead = TDM::openTablesAhead();
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->untaken(), 9u);
    reopen();
    EXPECT_EQ(ahead->untaken(), 0u);
    // Rows in NavneTable show that a table using a file opened ahead really reads its contents.
    EXPECT_FALSE(dm->NavneTable->isEmpty());
}

// A data folder that cannot be named opens nothing ahead: the first table reports it.
TEST_F(DmTest, NothingIsOpenedAheadWithoutADataFolder) {
    dm.reset();
    db::alias::setPath(QStringLiteral("Zudev"), folder + QStringLiteral("/gone"));
    EXPECT_FALSE(TDM::openTablesAhead());
}
