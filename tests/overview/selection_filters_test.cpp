// The overview's filter expressions against the real table engine: a name never
// changes what its expression means, and a period written in the form the date
// edits show is read back exactly in every locale.
#include "kit/date_edit.h"
#include "oversigt_fixture.h"
#include "overview/selection_filters.h"

namespace {

using overview::familyFilter;
using overview::periodFilter;
using overview::typeFilter;

// Every row carries one name as both family and type, so a single expected list serves both
// filters. The plant's own name wraps it in brackets, which keeps the empty and the blank-padded
// entries apart in a failure message.
TEST_F(OversigtTest, NamesNeverChangeWhatAFilterMeans) {
    // Pasted raw between quotes, "x' or Familie <> '" would become a second condition that accepts
    // other families, and "''" would be read as a single quote. " Rosaceae " stands beside
    // "Rosaceae" so that trimming either one would show two plants instead of one.
    const QStringList names{
        "Rosaceae",
        "Ole's",
        "'",
        "''",
        "x' or Familie <> '",
        "x') or (Plantetype = 'y",
        "Rosaceae' and Plantenavn = 'Rose",
        "Liliaceae and",
        "\\'",
        "æøå ÆØÅ",
        " Rosaceae ",
        "",
    };
    std::vector<Plant> garden;
    for (const QString& name : names)
        garden.push_back({QStringLiteral("plant of [%1]").arg(name), {}, name, name});
    // All rows are in the table before the first filter is set, so a filter that is too wide shows
    // extra plants and cannot pass.
    addPlants(garden);

    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QStringList expected{QStringLiteral("plant of [%1]").arg(name)};
        plants().setFilter(familyFilter(name));
        EXPECT_EQ(shownNames(), expected);
        plants().setFilter(typeFilter(name));
        EXPECT_EQ(shownNames(), expected);
    }
}

TEST_F(OversigtTest, PeriodsAreReadBackExactlyInEveryLocale) {
    // The days sit on both sides of 1950 and 2050, and 1949 and 2049 would coincide if a year were
    // cut to two digits. 2001-02-03 and 2021-04-05 are still valid dates with day and month
    // swapped, so a mix-up selects the wrong plants rather than failing to parse.
    const std::vector<QDate> days{{1899, 12, 30}, {1949, 12, 31}, {1950, 1, 1},
                                  {1999, 12, 31}, {2001, 2, 3},   {2021, 4, 5},
                                  {2049, 12, 31}, {2050, 1, 1},   {2104, 11, 9}};
    std::vector<Plant> garden;
    for (const QDate& day : days)
        garden.push_back({day.toString(Qt::ISODate), {}, {}, {}, day});
    // This plant has no date and is in none of the expected lists, not even where the period has
    // no start.
    garden.push_back({"never planted"});
    addPlants(garden);

    // A default-constructed QLocale takes the current default, so this must be read before the
    // loop replaces it.
    const QLocale danish;
    const std::vector<QLocale> locales{
        QLocale(QLocale::Danish, QLocale::Denmark),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::NorwegianBokmal, QLocale::Norway),
        QLocale(QLocale::Swedish, QLocale::Sweden),
        QLocale(QLocale::Finnish, QLocale::Finland),
        QLocale(QLocale::Hungarian, QLocale::Hungary),
        QLocale(QLocale::Japanese, QLocale::Japan),
        QLocale(QLocale::Korean, QLocale::SouthKorea),
        QLocale(QLocale::Chinese, QLocale::China),
        QLocale(QLocale::Dutch, QLocale::Netherlands),
        QLocale(QLocale::C),
    };
    // From, to, and the days the period takes in.
    const std::vector<std::tuple<QDate, QDate, QStringList>> periods{
        {{2001, 2, 3}, {2049, 12, 31}, {"2001-02-03", "2021-04-05", "2049-12-31"}},
        {{1949, 12, 31}, {1950, 1, 1}, {"1949-12-31", "1950-01-01"}},
        {{2050, 1, 1}, {2104, 11, 9}, {"2050-01-01", "2104-11-09"}},
        {{2021, 4, 5}, {2021, 4, 5}, {"2021-04-05"}},
        {{2021, 4, 5}, {2021, 4, 4}, {}},
        {{}, {1950, 1, 1}, {"1899-12-30", "1949-12-31", "1950-01-01"}},
        {{}, {}, {"1899-12-30"}},
    };
    for (const QLocale& locale : locales) {
        SCOPED_TRACE(locale.name().toStdString());
        // The default changes before the edit is built, so the edit and the filters of this round
        // are made under the same locale.
        QLocale::setDefault(locale);
        kit::DateEdit edit;
        for (const auto& [from, to, expected] : periods) {
            SCOPED_TRACE(periodFilter(from, to).toStdString());
            plants().setFilter(periodFilter(from, to));
            // An absent date counts as 1899-12-30: with both ends absent only that day's plant is
            // shown. A period that ends before it starts shows nothing.
            EXPECT_EQ(shownNames(), expected);
            // What the date edit shows is the date written into the filter.
            edit.setDate(to);
            // This also covers the absent date, which must come back from the edit as absent.
            EXPECT_EQ(edit.date(), to);
            if (to.isValid()) {
                // The end date is the last thing in the expression, in quotes, so comparing the
                // tail is enough.
                EXPECT_TRUE(periodFilter(from, to).endsWith(u'\'' + edit.text() + u'\''));
                EXPECT_TRUE(edit.text().contains(QString::number(to.year())));
            }
        }
    }
    // The default locale is process-wide; without this, later tests would run under the last
    // locale of the list.
    QLocale::setDefault(danish);
}

} // namespace
