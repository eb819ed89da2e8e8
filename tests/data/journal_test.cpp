/*
 * Tests the garden journal: the Dagbog table of entries, the Opgaver table of tasks, and the
 * functions that work on both. An owner is a kind together with a number, so plant 7 and project 7
 * are kept apart. Tasks are stored by addTask, moved on by markTaskDone or postponeTask, and read
 * back through storedTaskDates. The journal tables are opened by a call of their own,
 * openJournalTables, which has to be repeated after each reopen().
 */
#include "data/data_folder.h"
#include "data/journal.h"
#include "data/schema.h"
#include "db/alias.h"
#include "db/server_address.h"
#include "dm_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace {

QByteArray digest(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Expects the form yyyy-MM-dd; a malformed text gives an invalid QDate, not an error.
QDate d(const char* iso) {
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

} // namespace

// A data folder of an earlier version gets the two journal tables at its next start;
// the nine it has stay byte for byte.
TEST(JournalTables, AFolderWithoutThemGetsThemAndNothingElseChanges) {
    const QString folder = testing_support::makeFolder("gammel");
    data::makeDataFolder(folder);
    QFile::remove(folder + "/Dagbog.db");
    QFile::remove(folder + "/Opgaver.db");
    std::map<QString, QByteArray> before;
    for (const data::TableSchema& s : data::schemas())
        before[s.fileName] = digest(folder + "/" + s.fileName);
    db::alias::setPath("Zudev", folder);

    EXPECT_EQ(data::ensureJournalTables("Zudev"), QStringList({"Dagbog.db", "Opgaver.db"}));
    for (const auto& [name, sum] : before)
        EXPECT_EQ(digest(folder + "/" + name), sum) << name.toStdString();
    // Both files exist now, so a second call has nothing to make and returns an empty list.
    EXPECT_TRUE(data::ensureJournalTables("Zudev").isEmpty());

    // None of the ordinary tables is opened here, so the journal tables must be able to open
    // without them.
    TDM dm;
    EXPECT_NO_THROW(dm.openJournalTables());
    EXPECT_TRUE(dm.journalOpen());
}

TEST(JournalTables, AServerGardenIsLeftToItsOwnTables) {
    // An alias that points to a server has no folder to put files in. An alias that does not exist
    // is answered the same way, with an empty list and no exception.
    db::alias::setServer("Have", db::ServerAddress::parse("postgresql://localhost/have"));
    EXPECT_TRUE(data::ensureJournalTables("Have").isEmpty());
    EXPECT_TRUE(data::ensureJournalTables("Findes ikke").isEmpty());
}

class JournalTest : public DmTest {
protected:
    void SetUp() override {
        // The base class creates the folder and dm, so it must run before the journal tables can
        // be opened.
        DmTest::SetUp();
        dm->openJournalTables();
    }

    // Stores a task whose first due date, Naeste, is its start date, and returns its number, by
    // which the tests find it again.
    int addTask(const data::OwnerRef& owner, const QString& text, data::Repeat repeat, int every,
                const QDate& start, bool afterDone = false, const QString& kind = "VANDET") {
        db::Table& t = *dm->OpgaverTable;
        const int nr = data::nextNumber(t);
        t.append();
        t.fieldByName("Nr").setAsInteger(nr);
        t.fieldByName("Ejer").setAsString(data::ownerCode(owner.owner));
        t.fieldByName("Regnr").setAsInteger(owner.regnr);
        t.fieldByName("Opgave").setAsString(text);
        t.fieldByName("Slags").setAsString(kind);
        t.fieldByName("Gentagelse").setAsString(data::repeatCode(repeat));
        t.fieldByName("Antal").setAsInteger(every);
        t.fieldByName("Start").setAsDate(start);
        t.fieldByName("Naeste").setAsDate(start);
        t.fieldByName("Efter_udfoert").setAsString(afterDone ? "Ja" : "Nej");
        t.post();
        return nr;
    }
};

TEST_F(JournalTest, DoneWritesTheEntryAndMovesTheTaskOn) {
    // No plant is stored in this test: a task or an entry carries just the owner's code and number
    // and does not need the row to exist.
    const data::OwnerRef rose{data::Owner::Plant, 7};
    const int nr = addTask(rose, "Vand krukkerne", data::Repeat::Days, 3, d("2027-07-01"));
    data::markTaskDone(*dm, nr, d("2027-07-02"));

    db::Table& journal = *dm->DagbogTable;
    ASSERT_EQ(journal.recordCount(), 1);
    journal.first();
    EXPECT_EQ(journal.fieldByName("Ejer").asString(), "P");
    EXPECT_EQ(journal.fieldByName("Regnr").asInteger(), 7);
    EXPECT_EQ(journal.fieldByName("Dato").asDate(), d("2027-07-02"));
    EXPECT_EQ(journal.fieldByName("Slags").asString(), "VANDET");
    EXPECT_EQ(journal.fieldByName("Tekst").asString(), "Vand krukkerne");
    EXPECT_EQ(journal.fieldByName("Opgave").asInteger(), nr);

    ASSERT_TRUE(data::goToNumber(*dm->OpgaverTable, nr));
    // The next date is counted from the due date, not from the day the work was done: 1 July plus
    // 3 days is 4 July, although the task was done on 2 July. The task was added with afterDone
    // false.
    EXPECT_EQ(dm->OpgaverTable->fieldByName("Naeste").asDate(), d("2027-07-04"));
    EXPECT_EQ(dm->OpgaverTable->fieldByName("Udfoert").asDate(), d("2027-07-02"));

    // Stored: a new data module reads the same.
    reopen();
    dm->openJournalTables();
    const std::vector<data::TaskDates> tasks = data::storedTaskDates(*dm->OpgaverTable);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].due, d("2027-07-04"));
    EXPECT_EQ(tasks[0].rule.kind, data::Repeat::Days);
    EXPECT_EQ(tasks[0].rule.every, 3);
}

TEST_F(JournalTest, ATaskDoneOnceLeavesTheListAndPostponingKeepsTheRhythm) {
    const data::OwnerRef garden{data::Owner::Garden, 0};
    const int once = addTask(garden, "Løft georginerne", data::Repeat::Once, 1, d("2027-10-20"));
    const int weekly = addTask(garden, "Slå græs", data::Repeat::Weeks, 1, d("2027-05-03"));
    data::markTaskDone(*dm, once, d("2027-10-22"));
    // Moves the due date from 3 May to 4 May. The task is then done on 4 May, but the next date is
    // 3 May plus one week, 10 May, and not 11 May.
    data::postponeTask(*dm, weekly, 1);
    data::markTaskDone(*dm, weekly, d("2027-05-04"));

    std::map<int, QDate> due;
    for (const data::TaskDates& t : data::storedTaskDates(*dm->OpgaverTable))
        due[t.nr] = t.due;
    EXPECT_FALSE(due.contains(once));
    EXPECT_EQ(due[weekly], d("2027-05-10")) << "a postponed task keeps its weekday";
    // One entry for each task done; postponing writes none.
    EXPECT_EQ(dm->DagbogTable->recordCount(), 2);
}

TEST_F(JournalTest, DeletingAnOwnersJournalLeavesTheOthers) {
    const data::OwnerRef plant7{data::Owner::Plant, 7};
    const data::OwnerRef project7{data::Owner::Project, 7};
    addTask(plant7, "Beskær", data::Repeat::Once, 1, d("2027-03-01"));
    addTask(project7, "Mal hegnet", data::Repeat::Once, 1, d("2027-03-01"));
    for (int i = 0; i < 3; ++i)
        data::addJournalEntry(*dm->DagbogTable, {.owner = plant7, .date = d("2027-02-01")});
    data::addJournalEntry(*dm->DagbogTable, {.owner = project7, .date = d("2027-02-01")});
    // A filter another window left stays as it was.
    dm->DagbogTable->setFilter(data::ownerFilter(project7));

    // The filter shows project 7's entries alone, yet the count must include the hidden ones: one
    // task and three entries make 4. Deleting has to reach them too, and then put the filter back.
    EXPECT_EQ(data::countOwned(*dm, plant7), 4);
    data::deleteOwned(*dm, plant7);
    EXPECT_EQ(data::countOwned(*dm, plant7), 0);
    EXPECT_EQ(data::countOwned(*dm, project7), 2);
    EXPECT_EQ(dm->DagbogTable->filter(), data::ownerFilter(project7));
    EXPECT_EQ(dm->DagbogTable->recordCount(), 1);
}

// Stored rows hold the code, while the name depends on the language number: here -1 gives Danish,
// 0 English and 3 German. The way back from name to code needs no language number, and an unknown
// code is returned as its own name, so it can still be shown.
TEST(JournalKinds, NamesInEveryLanguageAndCodesThatNeverChange) {
    EXPECT_EQ(data::journalKinds().size(), 10u);
    EXPECT_EQ(data::journalKindName("HOESTET", -1), "høstet");
    EXPECT_EQ(data::journalKindName("HOESTET", 3), "geerntet");
    EXPECT_EQ(data::journalKindCode("Pruned"), "BESKAARET");
    EXPECT_EQ(data::journalKindCode("sådd"), "SAAET");
    EXPECT_EQ(data::journalKindName("UKENDT", 0), "UKENDT");
    data::RepeatRule r;
    r.kind = data::Repeat::Yearly;
    r.fromMonth = 9;
    r.toMonth = 10;
    EXPECT_EQ(data::repeatText(r, -1), "fra september til oktober");
    // When both months are equal the text names a single month instead of a span.
    r.fromMonth = 3;
    r.toMonth = 3;
    EXPECT_EQ(data::repeatText(r, -1), "i marts");
    EXPECT_EQ(data::repeatText(r, 3), "im März");
    r.kind = data::Repeat::Days;
    r.every = 3;
    EXPECT_EQ(data::repeatText(r, 0), "every 3 days");
}
