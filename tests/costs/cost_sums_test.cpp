// The cost sums against SQLite's own sums over the same table files, for gardens
// with dated and undated things, things without a family or dealer, and values
// another tool wrote that do not fit their fields.
#include "costs/cost_sums.h"
#include "garden_files.h"

#include <QRegularExpression>

using costs::CostSums;
using costs::Grouping;
using costs_testing::GardenRows;

namespace {

// One set of table rows with a name. The name becomes part of the test's name, where GoogleTest
// allows only letters, digits and underscores.
struct Garden {
    const char* name;
    GardenRows rows;
};
// GoogleTest finds this by argument lookup and prints the garden's name in its messages instead of
// the bytes of the struct.
void PrintTo(const Garden& garden, std::ostream* out) {
    *out << garden.name;
}

const Garden kGardens[] = {
    {"Empty", {}},
    {"Dated",
     {{"1, 'Hunderose', 'Rosenfamilien', 'Planteskolen', '2019-04-12', 25.5",
       "2, 'Tulipan', 'Liliefamilien', 'Havecenter Nord', '2019-10-01', 10",
       "3, 'Æblerose', 'Rosenfamilien', 'Havecenter Nord', '2021-05-30', 40.25",
       "4, 'Kastanje', 'Hestekastaniefamilien', 'Planteskolen', '2021-06-01', 1200"},
      // Finished in another year than it began: the end date counts.
      {"1, 'Terrasse', '2018-05-01', '2019-08-15', 5000", "2, 'Hegn', NULL, '2021-03-01', 750.75"},
      {"1, 'Terrasse', 'Fliser', 40, 12.5, 'Byggemarkedet'",
       "1, 'Terrasse', 'Sand', 3, 89.95, 'Grusgraven'",
       "2, 'Hegn', 'Stolper', 12, 45, 'Byggemarkedet'"}}},
    {"Undated",
     {{"1, 'Birk', 'Birkefamilien', 'Skoven', NULL, 300",
       "2, 'Pæon', 'Pæonfamilien', 'Planteskolen', '2020-05-05', 80"},
      // Neither date, the end date alone, the start date alone (still under way).
      {"1, 'Drivhus', NULL, NULL, 9000", "2, 'Sti', NULL, '2020-09-09', NULL",
       "3, 'Bed', '2020-04-01', NULL, 120"},
      // A material of the unfinished project, one of a project whose name was changed
      // since, and one of a project that is gone.
      {"1, 'Drivhus', 'Glas', 10, 150, 'Glarmesteren'",
       "2, 'Havesti', 'Granit', 5, 60, 'Grusgraven'", "7, 'Pergola', 'Træ', 4, 99.5, NULL",
       "3, 'Bed', 'Muld', 2, 45, 'Planteskolen'"}}},
    {"NoFamilyOrDealer",
     {{"1, 'Ukendt', NULL, NULL, '2022-01-02', 15", "2, 'Gave', '', '', '2022-03-04', 0",
       "3, 'Mynte', 'Læbeblomstfamilien', NULL, NULL, NULL"},
      {"1, 'Bed', '2022-01-15', '2022-06-30', 100"},
      {"1, 'Bed', 'Muld', 2, 35, ''", "1, 'Bed', 'Kompost', 1, 20, NULL"}}},
    {"UnreadableValues",
     {{"1, 'Rose', 'Rosenfamilien', 'Planteskolen', '31-12-2020', 'gratis'",
       "2, 'Lilje', 'Liliefamilien', 'Planteskolen', '2021-02-30', '12,50'",
       "3, 'Krokus', 'Iridaceae', 'Marked', 'snart', '7.25'",
       "4, 'Iris', 'Iridaceae', 'Marked', 2021, 3"},
      // An unreadable end date with a readable start date counts in the start's year.
      {"1, 'Dam', '2020-13-01', 'i fjor', 'dyr'", "2, 'Mur', NULL, '2021-07-07', 'x'",
       "3, 'Skur', '2019-03-03', 'snart', 500"},
      {"1, 'Dam', 'Folie', 'mange', 250, 'Byggemarkedet'",
       "2, 'Mur', 'Sten', 100, 'n/a', 'Grusgraven'",
       "2, 'Mur', 'Mørtel', 3, '45.5', 'Grusgraven'"}}},
    {"CentsAndRefunds",
     {{"1, 'A', 'F', 'D', '2023-01-01', 0.1", "2, 'B', 'F', 'D', '2023-01-02', 0.2",
       "3, 'C', 'F', 'D', '2023-01-03', 0.0001", "4, 'Retur', 'F', 'D', '2023-02-01', -0.3"},
      {"1, 'Rabat', NULL, '2023-12-31', -19.99"},
      {"1, 'Rabat', 'Plader', 3, 0.3333, 'D'", "1, 'Rabat', 'Retur', -2, 0.3333, 'D'"}}},
};

// How the engine reads a money, a date's year and a whole number, in SQL. A text
// in a money field is a value the field cannot read: it counts as nothing.
QString money(const char* column) {
    // Amounts are whole ten-thousandths, so 25.5 becomes 255000 and sums are exact. CAST cuts off
    // decimals, so round comes first for a product that lands just below a whole number. NULL
    // falls to ELSE as well and gives 0.
    return QStringLiteral("(CASE typeof(%1) WHEN 'integer' THEN %1 * 10000 "
                          "WHEN 'real' THEN CAST(round(%1 * 10000) AS INTEGER) ELSE 0 END)")
        .arg(QLatin1String(column));
}
QString year(const char* column) {
    // The "+0 days" step makes SQLite normalise the date: 2021-02-30 comes back as 2021-03-02,
    // differs from the stored text and gives year 0. For text that is no date the comparison is
    // NULL, which also ends in ELSE.
    return QStringLiteral("(CASE WHEN typeof(%1) = 'text' AND date(%1, '+0 days') = %1 "
                          "THEN CAST(substr(%1, 1, 4) AS INTEGER) ELSE 0 END)")
        .arg(QLatin1String(column));
}
QString whole(const char* column) {
    // A quantity such as 'mange' counts as 0, which makes the material's amount 0, but its row
    // still counts in the number of rows of its group.
    return QStringLiteral("(CASE typeof(%1) WHEN 'integer' THEN %1 WHEN 'real' THEN "
                          "CAST(round(%1) AS INTEGER) ELSE 0 END)")
        .arg(QLatin1String(column));
}

// The plants (p), projects (j: the year of the end date, else of the start date) and
// materials (m) with their year and amount.
QString spendViews() {
    using costs_testing::GardenSql;
    return QStringLiteral("WITH p AS (SELECT %1 AS y, %2 AS amount, IFNULL(Familie, '') AS family, "
                          "IFNULL(Erhvervet_fra, '') AS dealer FROM %3), "
                          "j AS (SELECT Regnr, IFNULL(Arbejdet, '') AS name, "
                          "(CASE WHEN %4 <> 0 THEN %4 ELSE %9 END) AS y, %2 AS amount FROM %5), "
                          "m AS (SELECT IFNULL(j.y, 0) AS y, %6 * %7 AS amount, "
                          "IFNULL(Forhandler, '') AS dealer FROM %8 AS mat LEFT JOIN j "
                          "ON j.Regnr IS mat.Regnr AND j.name = IFNULL(mat.Arbejdet, '')) ")
        .arg(year("Plantet"), money("Pris"), GardenSql::tableOf("plants", "Planter.db"),
             year("Datoslut"), GardenSql::tableOf("projects", "Zudev.DB"), whole("mat.Antal"),
             money("mat.Pris"), GardenSql::tableOf("materials", "Materialer.db"),
             year("Datostart"));
}

// Gives the stored whole number without a decimal point, so it can be compared as text with
// SQLite's integer sums.
QString number(costs::Money m) {
    return QString::number(qint64(m));
}

// GardenFolderTest already brings the GoogleTest base class, so only the parameter interface is
// added here.
class CostSumsTest : public costs_testing::GardenFolderTest,
                     public ::testing::WithParamInterface<Garden> {};

// The rows must be in the files before the data module opens them. CostSums then reads through the
// module's tables and GardenSql from the same folder, and both results are turned into text rows
// with "|" between the values.
TEST_P(CostSumsTest, EqualSqliteSumsOverTheSameFiles) {
    plant(GetParam().rows);
    openDataModule();
    const CostSums sums = CostSums::of(*dm->PlanteTable, *dm->HaveTable, *dm->MaterialeTable);
    costs_testing::GardenSql sql(folder);

    QStringList years;
    for (const costs::YearSpend& y : sums.years())
        years << QStringLiteral("%1|%2|%3|%4")
                     .arg(y.year)
                     .arg(number(y.spend.plants), number(y.spend.projects),
                          number(y.spend.materials));
    // "y = 0" sorts as 0 or 1, which puts the undated year last, and sums.years() must use the
    // same order. "Undated" gives "2020|800000|0|0" and then "0|3000000|90000000|21980000". An
    // empty garden gives no rows on either side.
    EXPECT_EQ(years,
              sql.rows(spendViews() +
                       "SELECT y, SUM(pl), SUM(pr), SUM(ma) FROM ("
                       "SELECT y, amount AS pl, 0 AS pr, 0 AS ma FROM p UNION ALL "
                       "SELECT y, 0, amount, 0 FROM j UNION ALL SELECT y, 0, 0, amount FROM m) "
                       "GROUP BY y ORDER BY y = 0, y"));

    const struct {
        Grouping grouping;
        const char* view;
        const char* name;
    } groupings[] = {{Grouping::Family, "p", "family"},
                     {Grouping::PlantDealer, "p", "dealer"},
                     {Grouping::MaterialDealer, "m", "dealer"}};
    // No choice means all years together. No garden has anything in 1999, so that choice must give
    // no groups; the years found, with 0 among them where something is undated, are added below.
    std::vector<costs::YearChoice> choices{std::nullopt, 1999};
    for (const costs::YearSpend& y : sums.years())
        choices.push_back(y.year);
    for (const auto& g : groupings) {
        for (const costs::YearChoice& choice : choices) {
            SCOPED_TRACE(QStringLiteral("%1 in %2")
                             .arg(QLatin1String(g.name), choice ? QString::number(*choice) : "all")
                             .toStdString());
            QStringList groups;
            for (const costs::GroupSpend& group : sums.groups(g.grouping, choice))
                groups << QStringLiteral("%1|%2|%3")
                              .arg(group.name)
                              .arg(group.count)
                              .arg(number(group.amount));
            // A row with amount 0 still counts. In "NoFamilyOrDealer" the NULL and the empty
            // family form one group of two plants, "|2|150000".
            QStringList expected = sql.rows(
                spendViews() +
                QStringLiteral("SELECT %1, COUNT(*), SUM(amount) FROM %2 %3 GROUP BY %1")
                    .arg(QLatin1String(g.name), QLatin1String(g.view),
                         choice ? QStringLiteral("WHERE y = %1").arg(*choice) : QString()));
            // The query sets no order, so both lists are sorted as text; the order of the groups
            // is tested in CostSumsOrderTest.
            groups.sort();
            expected.sort();
            EXPECT_EQ(groups, expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Gardens, CostSumsTest, ::testing::ValuesIn(kGardens),
                         [](const auto& info) { return std::string(info.param.name); });

class CostSumsOrderTest : public costs_testing::GardenFolderTest {};

// Groups follow a Danish user's order of names with the unnamed last; summing reads
// the whole tables but leaves their filters, positions and pending edits alone.
TEST_F(CostSumsOrderTest, GroupsInDanishOrderAndTablesUntouched) {
    // The prices 1 to 5 add up to 15, and each plant has a family of its own or none, so a plant
    // left out changes both the names and the total.
    plant({{"1, 'a', 'Æblefamilien', NULL, NULL, 1", "2, 'b', NULL, NULL, NULL, 2",
            "3, 'c', 'rosenfamilien', NULL, NULL, 3", "4, 'd', 'Birkefamilien', NULL, NULL, 4",
            "5, 'e', 'Ørnebregne', NULL, NULL, 5"},
           {},
           {}});
    openDataModule();
    db::Table& plants = *dm->PlanteTable;
    // Leaves only plant 4 in view, and the edit below then changes that row without posting it.
    plants.setFilter(QStringLiteral("Familie = 'Birkefamilien'"));
    plants.edit();
    plants.fieldByName(QStringLiteral("Plantenavn")).setAsString(QStringLiteral("ændret"));

    const CostSums sums = CostSums::of(plants, *dm->HaveTable, *dm->MaterialeTable);
    QStringList names;
    for (const costs::GroupSpend& g : sums.groups(Grouping::Family))
        names << g.name;
    // Danish puts Æ and Ø after Z, in that order, and the small r does not move "rosenfamilien"
    // out of its place.
    EXPECT_EQ(names,
              QStringList({"Birkefamilien", "rosenfamilien", "Æblefamilien", "Ørnebregne", ""}));
    // Summing only the rows the filter lets through would give 4 instead of 15.
    EXPECT_EQ(qint64(sums.total().plants), 15 * db::kMoneyScale);
    // The edit must still be open with its unposted text, and the filter must still show its
    // single row.
    EXPECT_EQ(plants.state(), db::TableState::Edit);
    EXPECT_EQ(plants.fieldByName(QStringLiteral("Plantenavn")).asString(), "ændret");
    EXPECT_TRUE(plants.filtered());
    EXPECT_EQ(plants.recordCount(), 1);
}

} // namespace
