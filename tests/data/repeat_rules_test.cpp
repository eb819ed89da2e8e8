/*
 * Checks the date arithmetic behind repeating tasks: the next date after a task is done, the first
 * and last day of a yearly span, the due list and the dates that fall within a month. The larger
 * tests walk a table of cases, and SCOPED_TRACE puts the row's text into a failure, so rows can be
 * added without new code. Dates are written as ISO text and rules are built by two small helpers.
 * Tests that turn a moment into a local day run on a fixture that sets the process's time zone;
 * the others pass plain dates and depend on no clock.
 */
#include "data/repeat_rules.h"

#include <QTimeZone>
#include <ctime>
#include <gtest/gtest.h>

using data::DueState;
using data::Repeat;
using data::RepeatRule;

namespace {

// Text that is not an ISO date gives an invalid QDate and no error of its own, so a mistyped date
// in a table shows only through the comparison that uses it.
QDate d(const char* iso) {
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// With afterDone false the next date keeps to the rhythm of the anchor; with true it counts from
// the day done. A weekly task due on 4 January and done on the 6th comes next on the 11th or on
// the 13th.
RepeatRule rule(Repeat kind, int every = 1, bool afterDone = false) {
    RepeatRule r;
    r.kind = kind;
    r.every = every;
    r.afterDone = afterDone;
    return r;
}

// Both months belong to the span, and a last month smaller than the first runs over the new year:
// span(11, 2) lasts from 1 November to the end of February.
RepeatRule span(int from, int to) {
    RepeatRule r;
    r.kind = Repeat::Yearly;
    r.fromMonth = from;
    r.toMonth = to;
    return r;
}

// The anchor is the date the rhythm is counted from, and it differs from due once a short month
// has cut the day. Due 28 February with anchor 31 January gives 31 March; counting from due would
// give the 28th.
struct DoneCase {
    const char* what;
    RepeatRule rule;
    const char* due;
    const char* anchor;
    const char* done;
    const char* next; // "" for none
};

} // namespace

// In the rows that keep the rhythm, the next date is the first one after both the due date and the
// day done. Weekly from 4 January, done on the 20th, skips the 11th and 18th and gives the 25th.
// Done on the 9th while due on the 11th gives the 18th, because the 11th is the date just dealt
// with.
TEST(RepeatRules, NextDateAfterDone) {
    const DoneCase cases[] = {
        {"once is finished", rule(Repeat::Once), "2027-05-01", "2027-05-01", "2027-05-03", ""},
        {"every 3 days, on time", rule(Repeat::Days, 3), "2027-07-01", "2027-07-01", "2027-07-01",
         "2027-07-04"},
        {"weekly, done two days late keeps the rhythm", rule(Repeat::Weeks), "2027-01-04",
         "2027-01-04", "2027-01-06", "2027-01-11"},
        {"weekly, done late, efter udført", rule(Repeat::Weeks, 1, true), "2027-01-04",
         "2027-01-04", "2027-01-06", "2027-01-13"},
        {"weekly, done two weeks late: the next date of the rhythm after the day done",
         rule(Repeat::Weeks), "2027-01-04", "2027-01-04", "2027-01-20", "2027-01-25"},
        {"weekly, done early keeps the rhythm", rule(Repeat::Weeks), "2027-01-11", "2027-01-04",
         "2027-01-09", "2027-01-18"},
        {"weekly, done early, efter udført", rule(Repeat::Weeks, 1, true), "2027-01-11",
         "2027-01-04", "2027-01-09", "2027-01-16"},
        {"monthly on the 31st falls on the end of February", rule(Repeat::Months), "2027-01-31",
         "2027-01-31", "2027-01-31", "2027-02-28"},
        {"and comes back to the 31st in March", rule(Repeat::Months), "2027-02-28", "2027-01-31",
         "2027-02-28", "2027-03-31"},
        {"then the 30th of April", rule(Repeat::Months), "2027-03-31", "2027-01-31", "2027-04-02",
         "2027-04-30"},
        {"in a leap year February has its 29th", rule(Repeat::Months), "2028-01-31", "2028-01-31",
         "2028-01-31", "2028-02-29"},
        {"every second month from the 31st of August", rule(Repeat::Months, 2), "2027-12-31",
         "2027-08-31", "2027-12-31", "2028-02-29"},
        {"monthly efter udført counts from the day done", rule(Repeat::Months, 1, true),
         "2027-01-31", "2027-01-31", "2027-02-03", "2027-03-03"},
        {"daily over the leap day", rule(Repeat::Days), "2028-02-28", "2028-02-28", "2028-02-28",
         "2028-02-29"},
        {"in March: next year's March", span(3, 3), "2027-03-01", "2027-03-01", "2027-03-15",
         "2028-03-01"},
        {"in March, done after the span", span(3, 3), "2027-03-01", "2027-03-01", "2027-04-10",
         "2028-03-01"},
        {"November to February, done in January", span(11, 2), "2026-11-01", "2026-11-01",
         "2027-01-10", "2027-11-01"},
        {"in February from a leap year", span(2, 2), "2028-02-01", "2028-02-01", "2028-02-29",
         "2029-02-01"},
    };
    for (const DoneCase& c : cases) {
        SCOPED_TRACE(c.what);
        const data::NextDates next = data::nextAfterDone(c.rule, d(c.due), d(c.anchor), d(c.done));
        // A row with an empty next text expects an invalid due date, which is how a finished task
        // is told.
        if (*c.next)
            EXPECT_EQ(next.due, d(c.next));
        else
            EXPECT_FALSE(next.due.isValid());
    }
}

// Done on time each month from the 31st: the months never drift to the 28th.
TEST(RepeatRules, MonthlyTaskDoneEachMonthKeepsItsDay) {
    const RepeatRule monthly = rule(Repeat::Months);
    QDate due = d("2027-01-31");
    QDate anchor = due;
    QStringList dates;
    for (int i = 0; i < 6; ++i) {
        const data::NextDates next = data::nextAfterDone(monthly, due, anchor, due);
        due = next.due;
        // The returned anchor must go into the following call. Due is already 28 February after
        // the first round, so using it as the anchor would lose the 31st for good.
        anchor = next.anchor;
        dates << due.toString(Qt::ISODate);
    }
    EXPECT_EQ(dates, QStringList({"2027-02-28", "2027-03-31", "2027-04-30", "2027-05-31",
                                  "2027-06-30", "2027-07-31"}));
}

// A start inside a span goes back to the span's first day: 15 March gives 1 March, and 10 January
// 2027 in November to February gives 1 November 2026. A start after the span waits for next
// year's. The last day still counts as Today, and Overdue begins the day after.
TEST(RepeatRules, YearlySpanIsDueFromItsFirstDayAndOverdueAfterItsLast) {
    struct Case {
        const char* what;
        RepeatRule rule;
        const char* start;
        const char* firstDue;
        const char* until;
        const char* today;
        DueState state;
    };
    const Case cases[] = {
        {"begun inside the span", span(3, 3), "2027-03-15", "2027-03-01", "2027-03-31",
         "2027-03-31", DueState::Today},
        {"after the span: next year", span(3, 3), "2027-04-02", "2028-03-01", "2028-03-31",
         "2027-12-31", DueState::Later},
        {"overdue the day after", span(9, 10), "2027-09-05", "2027-09-01", "2027-10-31",
         "2027-11-01", DueState::Overdue},
        {"a span across the new year, begun in January", span(11, 2), "2027-01-10", "2026-11-01",
         "2027-02-28", "2027-02-28", DueState::Today},
        {"a span across the new year, overdue in March", span(11, 2), "2027-01-10", "2026-11-01",
         "2027-02-28", "2027-03-01", DueState::Overdue},
        {"a span across the new year into a leap February", span(12, 2), "2027-12-01", "2027-12-01",
         "2028-02-29", "2028-02-29", DueState::Today},
        {"before a span", span(11, 2), "2027-06-01", "2027-11-01", "2028-02-29", "2027-10-31",
         DueState::Later},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The computed date, not the expected one, goes into the two calls below, so the three
        // functions are checked as a chain.
        const QDate due = data::firstDue(c.rule, d(c.start));
        EXPECT_EQ(due, d(c.firstDue));
        EXPECT_EQ(data::dueUntil(c.rule, due), d(c.until));
        EXPECT_EQ(data::dueState(c.rule, due, d(c.today)), c.state);
    }
    // A task that is not yearly is due on its day only.
    EXPECT_EQ(data::dueState(rule(Repeat::Weeks), d("2027-01-04"), d("2027-01-04")),
              DueState::Today);
    EXPECT_EQ(data::dueState(rule(Repeat::Weeks), d("2027-01-04"), d("2027-01-05")),
              DueState::Overdue);
}

TEST(RepeatRules, CodesAreStoredLanguageIndependent) {
    for (Repeat r : {Repeat::Once, Repeat::Days, Repeat::Weeks, Repeat::Months, Repeat::Yearly})
        EXPECT_EQ(data::repeatFromCode(data::repeatCode(r)), r);
    // The loop above would still pass if a code were renamed in both directions at once. This
    // literal pins one text as it is stored, so existing data stays readable.
    EXPECT_EQ(data::repeatFromCode("uger"), Repeat::Weeks);
    // An unknown text gives no value instead of falling back to some kind of repeat.
    EXPECT_FALSE(data::repeatFromCode("weekly"));
}

// The local day, the due list and the midnight timer on a Danish clock around both
// changes of summer time.
class SummerTime : public ::testing::Test {
protected:
    // TZ belongs to the whole process, so the old value is saved before it is overwritten. tzset
    // makes the C library take up the new zone.
    void SetUp() override {
        oldTz_ = qgetenv("TZ");
        qputenv("TZ", "Europe/Copenhagen");
        tzset();
    }
    // Runs after a failed test too, so later tests in the same process get their zone back. An
    // empty saved value is taken to mean that TZ was not set.
    void TearDown() override {
        if (oldTz_.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", oldTz_);
        tzset();
    }

private:
    QByteArray oldTz_;
};

// At 23:30 UTC on 27 March it is 00:30 on the 28th in Copenhagen; the clock later skips an hour,
// which leaves 22 and a half hours until midnight. In October an hour is repeated, which leaves 24
// and a half. Taking midnight as 24 hours after the last one would miss both.
TEST_F(SummerTime, TheDayIsTheLocalOneAndMidnightComesAfterTheShortAndLongDays) {
    struct Case {
        const char* utc;
        const char* day;
        qint64 minutesToMidnight;
    };
    const Case cases[] = {
        {"2027-03-27T22:30:00Z", "2027-03-27", 30},           // 23:30 winter time
        {"2027-03-27T23:30:00Z", "2027-03-28", 22 * 60 + 30}, // 00:30, a 23-hour day
        {"2027-03-28T21:30:00Z", "2027-03-28", 30},           // 23:30 summer time
        {"2027-10-30T22:30:00Z", "2027-10-31", 24 * 60 + 30}, // 00:30, a 25-hour day
        {"2027-10-31T22:59:00Z", "2027-10-31", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utc);
        // The Z in the text makes this a UTC moment, so the functions under test have to convert
        // it to local time themselves.
        const QDateTime moment = QDateTime::fromString(QString::fromLatin1(c.utc), Qt::ISODate);
        EXPECT_EQ(data::localDay(moment), d(c.day));
        EXPECT_EQ(data::msecsToNextLocalDay(moment), c.minutesToMidnight * 60 * 1000);
    }
}

TEST_F(SummerTime, DueListOnTheDaySummerTimeBegins) {
    // Just after midnight on the short day; in UTC it is still the day before.
    const QDate today =
        data::localDay(QDateTime::fromString(QStringLiteral("2027-03-27T23:10:00Z"), Qt::ISODate));
    const RepeatRule weekly = rule(Repeat::Weeks);
    // The tasks are given out of order on purpose, so that the order of the result shows the
    // sorting.
    const std::vector<data::TaskDates> tasks{
        {1, weekly, d("2027-04-11")}, // the 14th day ahead
        {2, weekly, d("2027-03-28")}, // today
        {3, weekly, d("2027-04-12")}, // beyond the 14 days
        {4, weekly, d("2027-03-27")}, // yesterday
        {5, weekly, QDate()},         // finished
        {6, span(3, 4), d("2027-03-01")},
    };
    const std::vector<data::DueEntry> list = data::dueList(tasks, today);
    std::vector<int> order;
    for (const data::DueEntry& e : list)
        order.push_back(e.nr);
    // Sorted by due date, not by state: task 6, due since 1 March, stands before the overdue task
    // 4. Tasks 3 and 5 are left out.
    EXPECT_EQ(order, (std::vector<int>{6, 4, 2, 1}));
    EXPECT_EQ(list[0].state, DueState::Today); // the span lasts until April's end
    EXPECT_EQ(list[1].state, DueState::Overdue);
    EXPECT_EQ(list[2].state, DueState::Today);
    EXPECT_EQ(list[3].state, DueState::Later);
    // Tasks 6 and 2 count as today and task 4 as overdue; task 1, which is Later, is in neither
    // count.
    const data::DueCounts counts = data::countDue(list);
    EXPECT_EQ(counts.today, 2);
    EXPECT_EQ(counts.overdue, 1);
}

// Both ends of the range count, as 1 March and 30 April show. A span is listed by its first day
// even when that lies before the range, as long as the span reaches into it. A postponed task
// gives its own due date first and then returns to the anchor's rhythm: 2 March, then the 8th and
// not the 9th.
TEST(RepeatRules, OccurrencesWithinAMonth) {
    struct Case {
        const char* what;
        RepeatRule rule;
        const char* due;
        const char* anchor;
        const char* from;
        const char* to;
        QStringList dates;
    };
    const Case cases[] = {
        {"monthly from the 31st",
         rule(Repeat::Months),
         "2027-01-31",
         "2027-01-31",
         "2027-02-01",
         "2027-04-30",
         {"2027-02-28", "2027-03-31", "2027-04-30"}},
        {"weekly through March",
         rule(Repeat::Weeks),
         "2027-01-04",
         "2027-01-04",
         "2027-03-01",
         "2027-03-31",
         {"2027-03-01", "2027-03-08", "2027-03-15", "2027-03-22", "2027-03-29"}},
        {"a span that began before the month",
         span(11, 2),
         "2026-11-01",
         "2026-11-01",
         "2027-01-01",
         "2027-01-31",
         {"2026-11-01"}},
        {"once, after the month",
         rule(Repeat::Once),
         "2027-05-01",
         "2027-05-01",
         "2027-04-01",
         "2027-04-30",
         {}},
        {"postponed, then the rhythm",
         rule(Repeat::Weeks),
         "2027-03-02",
         "2027-01-04",
         "2027-03-01",
         "2027-03-14",
         {"2027-03-02", "2027-03-08"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList dates;
        for (const QDate& date :
             data::occurrencesIn(c.rule, d(c.due), d(c.anchor), d(c.from), d(c.to)))
            dates << date.toString(Qt::ISODate);
        EXPECT_EQ(dates, c.dates);
    }
}
