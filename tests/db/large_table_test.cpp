// A large table reads most of its rows after it has opened; every operation must
// still see it whole, in key order.
#include "db_fixture.h"

#include <QCoreApplication>

using db::FieldType;

namespace {

constexpr int kRows = 10001; // more than are read at open

// Rows stored against their key order, sharing a few texts as real tables do.
std::vector<std::vector<QVariant>> manyRows() {
    std::vector<std::vector<QVariant>> rows;
    // Counts down from 10001 to 1, so the first key is stored last. Every third number is a
    // Liljefamilien plant: 3333 of them, against 6668 Rosenfamilien.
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

TEST_F(DbTest, ALargeTableIsWholeToWhateverUsesItFirst) {
    // Only the stored table is wanted here; the object that created it is closed, and each use
    // below opens one of its own.
    makePlants(manyRows())->close();
    const std::vector<std::pair<const char*, std::function<void(db::Table&)>>> firstUses = {
        {"count", [](db::Table& t) { EXPECT_EQ(t.recordCount(), kRows); }},
        {"field of the current row",
         [](db::Table& t) { EXPECT_EQ(t.fieldByName("Regnr").asInteger(), 1); }},
        {"last",
         [](db::Table& t) {
             // Must reach key 10001, which is in the part not yet read at open, and not stop at
             // the last row read so far.
             t.last();
             EXPECT_EQ(t.fieldByName("Plantenavn").asString(),
                       QStringLiteral("Plante %1").arg(kRows));
         }},
        {"filter",
         [](db::Table& t) {
             t.setFilter("Familie = 'Liljefamilien'");
             // Whole division gives 10001 / 3 = 3333, the number of multiples of 3, and the lowest
             // of them is key 3.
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
             // Key 10001 is already taken by the last row in key order. A check against only the
             // rows read so far would let the duplicate through.
             t.append();
             t.fieldByName("Regnr").setAsInteger(kRows);
             EXPECT_THROW(t.post(), db::EngineError) << "the key is in the rows read last";
             // The refused row is still pending after the failed post, so it is dropped here.
             t.cancel();
         }},
        {"after the event loop has read on",
         [](db::Table& t) {
             // Gives the reading a chance to go on between calls, with no table operation asking
             // for the rows.
             for (int i = 0; i < 10; ++i)
                 QCoreApplication::processEvents();
             EXPECT_EQ(texts(t, "Familie").count("Rosenfamilien"), kRows - kRows / 3);
             EXPECT_EQ(column(t, "Regnr").back(), kRows);
         }},
    };
    for (const auto& [what, use] : firstUses) {
        SCOPED_TRACE(what);
        // A new object for each use, so none of them finds rows that an earlier one caused to be
        // read.
        auto plants = tableObject("Planter.db", plantFields(), {"Regnr"});
        plants->open();
        use(*plants);
    }
}

TEST_F(DbTest, ADetailFollowsAMasterStillBeingRead) {
    std::vector<std::vector<QVariant>> projectRows, materialRows;
    for (int n = kRows; n >= 1; --n)
        projectRows.push_back({n, QStringLiteral("Arbejde %1").arg(n)});
    // Only the first and the last project have a material, so the detail shows one row at either
    // end of the master.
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
    materials->setIndexFieldNames("Regnr;Arbejdet");
    materials->setMasterSource(&projectSource, "Regnr;Arbejdet");
    projects->open();
    materials->open();
    EXPECT_EQ(materials->recordCount(), 1);
    EXPECT_EQ(materials->fieldByName("Regnr").asInteger(), 1);
    // Moves the master to a project that was not read at open; the detail must then look up key
    // 10001 and no longer key 1.
    projects->last();
    EXPECT_EQ(materials->fieldByName("Regnr").asInteger(), kRows);
}
