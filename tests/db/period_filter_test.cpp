// The overview selects plants by a planting period written with the texts of its
// two date edits; in every locale the filter must read back the dates the edits hold.
#include "db/locale_forms.h"
#include "db_fixture.h"
#include "kit/date_edit.h"
#include "locale_guard.h"

#include <QTest>

namespace {

// Only the edits' texts go into the expression, so the filter has to read the dates back from the
// form in which they are shown.
QString period(const kit::DateEdit& from, const kit::DateEdit& to) {
    return "Plantet >= '" + from.text() + "' and Plantet <='" + to.text() + "'";
}

TEST_F(DbTest, PeriodWrittenWithTheDateEditsTextsReadsBackInEveryLocale) {
    auto plants = makePlants({{1, "Hosta", {}, QDate(2010, 4, 4), {}, {}},
                              {2, "Iris", {}, QDate(2010, 4, 5), {}, {}},
                              {3, "Lupin", {}, QDate(2010, 4, 6), {}, {}},
                              {4, "Rose", {}, QDate(1944, 3, 14), {}, {}},
                              {5, "Tulipan", {}, QDate(2049, 12, 31), {}, {}},
                              {6, "Valmue", {}, QDate(1950, 1, 1), {}, {}},
                              {7, "Ukrudt", {}, {}, {}, {}}});
    plants->open();
    for (const char* name : kTestedLocales) {
        SCOPED_TRACE(name);
        // setFilter is given no locale, so the default set here is what the edits and the filter
        // have in common. Made before the edits, it also outlives them.
        LocaleGuard guard{QLocale(name)};
        kit::DateEdit from, to;
        // Plant 7 has no date and is in no period, not even the one with an empty start. With an
        // empty end nothing is left, since no date is as early as the null date.
        const std::tuple<QDate, QDate, std::vector<int>> periods[] = {
            {{2010, 4, 5}, {2010, 4, 5}, {2}},         // one day
            {{2010, 4, 5}, {2049, 12, 31}, {2, 3, 5}}, // both ends included
            {{1944, 3, 14}, {1950, 1, 1}, {4, 6}},
            {{2010, 4, 6}, {2010, 4, 4}, {}},         // an end before the start
            {{}, {2049, 12, 31}, {1, 2, 3, 4, 5, 6}}, // empty: the null date
            {{1900, 1, 1}, {}, {}},
        };
        for (const auto& [start, end, expected] : periods) {
            from.setDate(start);
            to.setDate(end);
            SCOPED_TRACE(period(from, to).toStdString());
            plants->setFilter(period(from, to));
            EXPECT_EQ(column(*plants, "Regnr"), expected);
        }

        // While the end date is being typed it is incomplete, so no plant shows.
        from.setDate(QDate(1900, 1, 1));
        to.clear();
        // Ten characters in each tested locale, so every length below stops short of a whole date.
        const QString typed = db::forms::formatDate(QDate(2010, 4, 6));
        for (int length : {1, 3, 5, 6}) {
            // Each round types from an empty edit; otherwise the characters would be added to
            // those of the round before.
            to.clear();
            QTest::keyClicks(&to, typed.left(length));
            SCOPED_TRACE(to.text().toStdString());
            plants->setFilter(period(from, to));
            EXPECT_EQ(plants->recordCount(), 0);
        }
        // Goes on from the six characters left by the last round, so that round must stay at
        // length 6. The end date is then 6 April 2010, which leaves out plant 5 from 2049 and
        // plant 7 without a date.
        QTest::keyClicks(&to, typed.mid(6));
        plants->setFilter(period(from, to));
        EXPECT_EQ(column(*plants, "Regnr"), (std::vector<int>{1, 2, 3, 4, 6}));
    }
}

} // namespace

namespace {

TEST_F(DbTest, FieldsTakeAndGiveTheLocalesForms) {
    auto plants = makePlants({{1, "Iris", {}, {}, {}, {}}});
    plants->open();
    // Both references are kept through all the edits and posts below.
    db::Field& planted = plants->fieldByName("Plantet");
    db::Field& price = plants->fieldByName("Pris");
    for (const char* name : kTestedLocales) {
        SCOPED_TRACE(name);
        const QLocale locale(name);
        // The texts are written with this locale, and the fields must read them through the
        // default, which the guard sets to the same one.
        LocaleGuard guard{locale};
        plants->edit();
        planted.setEditText(locale.toString(QDate(2010, 4, 5), QLocale::ShortFormat));
        price.setEditText(locale.toString(-1234567.25, 'f', 2)); // with group separators
        plants->post();
        EXPECT_EQ(planted.asDate(), QDate(2010, 4, 5));
        // The date went in as the locale's short form, possibly with a two-digit year, but comes
        // out in the edit form with the full year.
        EXPECT_EQ(planted.editText(), db::forms::formatDate(QDate(2010, 4, 5)));
        EXPECT_EQ(price.asFloat(), -1234567.25);
        plants->edit();
        // Puts back the field's own text, as happens when a user leaves an edit unchanged. The
        // value must survive that; .25 is exact in binary, so plain equality will do.
        price.setEditText(price.editText());
        planted.setEditText(planted.editText());
        plants->post();
        EXPECT_EQ(price.asFloat(), -1234567.25);
        EXPECT_EQ(planted.asDate(), QDate(2010, 4, 5));
    }
}

} // namespace
