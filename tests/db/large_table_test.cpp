// A large table reads most of its rows after it has opened; every operation must
// still see it whole, in key order.
#include "db_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>

using db::FieldType;

namespace {

// Dividing by 3 leaves 2, so the tests that count families get 10001 / 3 = 3333 rows of
// Liljefamilien and 10001 - 3333 = 6668 of Rosenfamilien.
constexpr int kRows = 10001; // more than are read at open

// Rows stored against their key order, sharing a few texts as real tables do.
std::vector<std::vector<QVariant>> manyRows() {
    // Counting down puts the row with key 1 last, so a table that showed its rows as they were
    // stored would begin with 10001.
    std::vector<std::vector<QVariant>> rows;
    for (int n = kRows; n >= 1; --n)
        rows.push_back({n,
                        QStringLiteral("Plante %1").arg(n),
                        n % 3 ? QStringLiteral("Rosenfamilien") : QStringLiteral("Liljefamilien"),
                        {},
                        {},
                        {}});
    return rows;
}

} // namespace

// Each use gets a newly opened table, so it is the first thing to need the rows. A use that relied
// on an earlier one to finish the reading would fail here.
TEST_F(DbTest, ALargeTableIsWholeToWhateverUsesItFirst) {
    // The file is made once for all uses. That works because none of them changes it: the one
    // insert is refused and cancelled.
    makePlants(manyRows())->close();
    const std::vector<std::pair<const char*, std::function<void(db::Table&)>>> firstUses = {
        {"count", [](db::Table& t) { EXPECT_EQ(t.recordCount(), kRows); }},
        {"field of the current row",
         [](db::Table& t) { EXPECT_EQ(t.fieldByName("Regnr").asInteger(), 1); }},
        {"last",
         [](db::Table& t) {
             // Going to the last row needs the highest key, which was stored first in this file.
             t.last();
             EXPECT_EQ(t.fieldByName("Plantenavn").asString(),
                       QStringLiteral("Plante %1").arg(kRows));
         }},
        {"filter",
         [](db::Table& t) {
             // The lowest number divisible by 3 is 3, so that row must be the current one although
             // it is stored near the end.
             t.setFilter("Familie = 'Liljefamilien'");
             EXPECT_EQ(t.recordCount(), kRows / 3);
             EXPECT_EQ(t.fieldByName("Regnr").asInteger(), 3);
         }},
        {"locate", [](db::Table& t) { EXPECT_TRUE(t.locate("Regnr", 9000)); }},
        {"grid rows",
         [](db::Table& t) {
             EXPECT_EQ(t.rowCount(), kRows);
             EXPECT_EQ(t.rowDisplayText(kRows - 1, 0), QString::number(kRows));
         }},
        {"insert",
         [](db::Table& t) {
             t.append();
             t.fieldByName("Regnr").setAsInteger(kRows);
             // The key is already taken, so the post must fail even though the table has just been
             // opened. The cancel drops the new row, which is still pending after the failure.
             EXPECT_THROW(t.post(), db::EngineError) << "the key is in the rows read last";
             t.cancel();
         }},
        {"after the event loop has read on",
         [](db::Table& t) {
             for (int i = 0; i < 10; ++i)
                 QCoreApplication::processEvents();
             // Here the reading is driven by events and not by a call that needs the rows, and the
             // result must be the same.
             EXPECT_EQ(texts(t, "Familie").count("Rosenfamilien"), kRows - kRows / 3);
             EXPECT_EQ(column(t, "Regnr").back(), kRows);
         }},
    };
    for (const auto& [what, use] : firstUses) {
        SCOPED_TRACE(what);
        auto plants = tableObject("Planter.db", plantFields(), {"Regnr"});
        plants->open();
        use(*plants);
    }
}

// The detail has rows only for the first and the last project. Reaching the right one at both ends
// shows that the master's current row is correct while its rows are still being read.
TEST_F(DbTest, ADetailFollowsAMasterStillBeingRead) {
    std::vector<std::vector<QVariant>> projectRows, materialRows;
    for (int n = kRows; n >= 1; --n)
        projectRows.push_back({n, QStringLiteral("Arbejde %1").arg(n)});
    for (int n : {1, kRows})
        materialRows.push_back({n, QStringLiteral("Arbejde %1").arg(n), QStringLiteral("Sten")});
    auto projects =
        makeTable("Zudev.DB", {{"Regnr", FieldType::Integer}, {"Arbejdet", FieldType::String, 100}},
                  {"Regnr"}, projectRows);
    auto materials = makeTable("Materialer.db",
                               {{"Regnr", FieldType::Integer},
                                {"Arbejdet", FieldType::String, 100},
                                {"Materialer", FieldType::String, 40}},
                               {"Regnr", "Arbejdet", "Materialer"}, materialRows);
    db::DataSource projectSource;
    projectSource.setDataSet(projects.get());
    // The index fields are those the link compares, in the same order, so a material row belongs
    // to a project when both Regnr and Arbejdet agree.
    materials->setIndexFieldNames("Regnr;Arbejdet");
    materials->setMasterSource(&projectSource, "Regnr;Arbejdet");
    projects->open();
    materials->open();
    EXPECT_EQ(materials->recordCount(), 1);
    EXPECT_EQ(materials->fieldByName("Regnr").asInteger(), 1);
    // Moving the master is enough: the detail is not reopened or refreshed by hand before it is
    // checked.
    projects->last();
    EXPECT_EQ(materials->fieldByName("Regnr").asInteger(), kRows);
}

namespace {

// Rows stored in their key order, as a garden grows: a grid shows the first of them
// while the rest are still being read.
std::vector<std::vector<QVariant>> rowsInKeyOrder(int count) {
    // Differs from manyRows in the order of storing, and takes the count from the caller. With the
    // rows already in key order, the first ones read are also the first ones shown.
    std::vector<std::vector<QVariant>> rows;
    for (int n = 1; n <= count; ++n)
        rows.push_back({n,
                        QStringLiteral("Plante %1").arg(n),
                        n % 3 ? QStringLiteral("Rosenfamilien") : QStringLiteral("Liljefamilien"),
                        {},
                        {},
                        {}});
    return rows;
}

// Every Regnr of the table in its order, each once, 1 up to `last` but for `missing`.
std::vector<int> numbersUpTo(int last, std::initializer_list<int> missing = {}) {
    // For example, numbersUpTo(5, {1}) gives 2, 3, 4, 5. Comparing with the whole list catches
    // lost, doubled and misplaced rows at once, which a count would not.
    std::vector<int> out;
    for (int n = 1; n <= last; ++n)
        if (std::find(missing.begin(), missing.end(), n) == missing.end())
            out.push_back(n);
    return out;
}

} // namespace

// Follows a grid from its first screen until all rows are read. The checks of rowsArriving between
// the steps matter as much as the values: they show that a step did not quietly read the whole
// table.
TEST_F(DbTest, AGridShowsTheFirstRowsOfALargeTableWhileTheRestAreRead) {
    makePlants(rowsInKeyOrder(kRows))->close();
    auto plants = tableObject("Planter.db", plantFields(), {"Regnr"});
    RecordingLink link;
    db::DataSource source;
    source.setDataSet(plants.get());
    // The link is connected before the table opens, so it records the events from the opening on.
    link.setDataSource(&source);
    plants->open();
    ASSERT_TRUE(plants->rowsArriving());
    // What a grid asks for its first screen, and the count the overview shows.
    EXPECT_EQ(plants->rowCount(), kRows);
    // The full count is known while rows are still arriving, so a grid can size itself at once.
    EXPECT_EQ(plants->recordCount(), kRows);
    EXPECT_EQ(plants->recNo(), 0);
    EXPECT_FALSE(plants->isEmpty());
    EXPECT_TRUE(plants->bof());
    EXPECT_FALSE(plants->eof());
    for (int row = 0; row < 30; ++row)
        EXPECT_EQ(plants->rowDisplayText(row, 1), QStringLiteral("Plante %1").arg(row + 1));
    EXPECT_EQ(plants->fieldByName("Plantenavn").asString(), "Plante 1");
    EXPECT_TRUE(plants->rowsArriving()) << "the first screen waited for every row";
    // A row further down waits only for the rows up to it.
    EXPECT_EQ(plants->rowDisplayText(6000, 0), "6001");
    EXPECT_TRUE(plants->rowsArriving());
    // Moves among the rows read so far wait for no more, and stay once all are read.
    plants->next();
    plants->moveBy(10);
    // Rows count from 0 and Regnr from 1: next and moveBy(10) lead to row 11, this goes to row 20,
    // and prior to row 19, which holds Regnr 20.
    plants->moveToRow(20);
    plants->prior();
    EXPECT_EQ(plants->fieldByName("Regnr").asInteger(), 20);
    EXPECT_EQ(plants->recNo(), 19);
    EXPECT_TRUE(plants->rowsArriving());

    // The limit of 100 rounds makes a reading that never ends fail the check below instead of
    // hanging the test.
    for (int i = 0; i < 100 && plants->rowsArriving(); ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(plants->rowsArriving());
    // Reading the remaining rows must not move the current one.
    EXPECT_EQ(plants->fieldByName("Regnr").asInteger(), 20);
    EXPECT_FALSE(plants->bof());
    // From row 19 this aims far past the end, so the move stops at the last row and sets eof.
    plants->moveBy(kRows);
    EXPECT_TRUE(plants->eof());
    EXPECT_EQ(plants->fieldByName("Regnr").asInteger(), kRows);
    EXPECT_EQ(column(*plants, "Regnr"), numbersUpTo(kRows));
    // The rows shown stayed where they were: the grid was not told to start again.
    EXPECT_EQ(link.events.count("dataset"), 0) << link.events.join(' ').toStdString();
}

// Each change is made while rows are still arriving, and afterwards the table must agree with its
// file. A row could otherwise be lost, or come in twice: once from the change and once from the
// reading.
TEST_F(DbTest, ChangesToALargeTableWhileItsRowsStreamInAreRight) {
    makePlants(rowsInKeyOrder(kRows))->close();
    const QString file = pathOf("Planter.db");
    const std::vector<std::pair<const char*, std::function<void(db::Table&)>>> changes = {
        {"post an edit of the first row",
         [&](db::Table& t) {
             t.edit();
             t.fieldByName("Plantenavn").setAsString("Rettet");
             t.post();
             // The file is asked directly, since the table could show the new text without having
             // written it.
             EXPECT_EQ(queryFile(file, "SELECT Plantenavn FROM Planter WHERE Regnr = 1"), "Rettet");
             EXPECT_EQ(column(t, "Regnr"), numbersUpTo(kRows));
             t.first();
             EXPECT_EQ(t.fieldByName("Plantenavn").asString(), "Rettet");
         }},
        {"post a new row",
         [&](db::Table& t) {
             t.append();
             t.fieldByName("Regnr").setAsInteger(kRows + 1);
             t.post();
             EXPECT_EQ(column(t, "Regnr"), numbersUpTo(kRows + 1));
         }},
        {"post a new row with a key of a row not read yet",
         [&](db::Table& t) {
             t.append();
             t.fieldByName("Regnr").setAsInteger(kRows - 1);
             // The key 10000 is in the file but not yet in the table, so looking through the rows
             // read so far would not find the duplicate.
             EXPECT_THROW(t.post(), db::EngineError);
             t.cancel();
             EXPECT_EQ(column(t, "Regnr"), numbersUpTo(kRows));
         }},
        {"delete the first row",
         [&](db::Table& t) {
             t.remove();
             EXPECT_EQ(queryFile(file, "SELECT count(*) FROM Planter"), QString::number(kRows - 1));
             // Key 1 is left out of the expected list, so the deleted row must not return with the
             // rows read later.
             EXPECT_EQ(column(t, "Regnr"), numbersUpTo(kRows, {1}));
         }},
        {"a batch of new rows",
         [&](db::Table& t) {
             t.beginBatch();
             // The higher key is added first, so the batch must be put in key order. The current
             // row after the commit is 10002, the one added last.
             t.appendInBatch({kRows + 2, "Sidst", {}, {}, {}, {}});
             t.appendInBatch({kRows + 1, "Næstsidst", {}, {}, {}, {}});
             t.commitBatch();
             EXPECT_EQ(t.fieldByName("Regnr").asInteger(), kRows + 1);
             EXPECT_EQ(column(t, "Regnr"), numbersUpTo(kRows + 2));
         }},
        {"a batch rolled back",
         [&](db::Table& t) {
             t.beginBatch();
             t.appendInBatch({kRows + 1, "Fortrudt", {}, {}, {}, {}});
             t.rollbackBatch();
             // The row added in the batch must be gone, and the rows still to be read must all
             // arrive.
             EXPECT_EQ(column(t, "Regnr"), numbersUpTo(kRows));
         }},
        {"move to the last row, then a filter",
         [&](db::Table& t) {
             t.last();
             EXPECT_EQ(t.fieldByName("Regnr").asInteger(), kRows);
             t.setFilter("Familie = 'Liljefamilien'");
             EXPECT_EQ(t.recordCount(), kRows / 3);
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Each change starts from the same file.
        QFile::remove(file);
        // The old file is removed first because the changes before this one may have added, edited
        // or deleted rows.
        makePlants(rowsInKeyOrder(kRows))->close();
        auto plants = tableObject("Planter.db", plantFields(), {"Regnr"});
        plants->open();
        ASSERT_EQ(plants->rowDisplayText(0, 0), "1");
        // Without this the change might run on a table already read to the end, and the case would
        // test nothing special.
        ASSERT_TRUE(plants->rowsArriving());
        change(*plants);
        // Whatever is still to be read between events doubles nothing.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        EXPECT_FALSE(plants->rowsArriving());
        // storedRowCount leaves the filter out of account: in the last case recordCount is 3333,
        // while this must still be the 10001 rows of the file.
        EXPECT_EQ(QString::number(plants->storedRowCount()),
                  queryFile(file, "SELECT count(*) FROM Planter"));
    }
}

// The table first shows rows in the order of the file, trusting that it is the key order. When a
// later row breaks that order, rows already shown change their places, and the grid has to be
// told.
TEST_F(DbTest, RowsOutOfTheirOrderLaterInTheFileTellTheGridToStartAgain) {
    // In key order for the rows read at open, then one that belongs at the top.
    std::vector<std::vector<QVariant>> rows = rowsInKeyOrder(kRows);
    // Index 8000 held key 8001. With key 0 the row belongs before all the others, but it lies
    // beyond those read at open.
    rows[8000][0] = 0;
    makePlants(rows)->close();
    auto plants = tableObject("Planter.db", plantFields(), {"Regnr"});
    RecordingLink link;
    db::DataSource source;
    source.setDataSet(plants.get());
    link.setDataSource(&source);
    plants->open();
    // Key 0 has not been read yet, so key 1 is still at the top.
    EXPECT_EQ(plants->rowDisplayText(0, 0), "1");
    // Reading down to it finds the row out of order: the rows are then in key order.
    EXPECT_EQ(plants->rowDisplayText(9000, 0), "9001"); // 8001 became 0
    // The rows after the misplaced one could belong higher up as well, so the order is certain
    // only when all have been read.
    EXPECT_FALSE(plants->rowsArriving());
    EXPECT_EQ(plants->rowDisplayText(0, 0), "0");
    EXPECT_EQ(plants->rowCount(), kRows);
    QCoreApplication::processEvents();
    // The grid is told once, however many rows changed places. The count is taken after a round of
    // events, so a notice sent through the event loop is included.
    EXPECT_EQ(link.events.count("dataset"), 1) << link.events.join(' ').toStdString();
}
