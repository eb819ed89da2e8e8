#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace data {

// How a task repeats. The codes are what "Opgaver.db" stores in Gentagelse.
enum class Repeat {
    Once,   // once, on its date
    Days,   // every N days
    Weeks,  // every N weeks
    Months, // every N months, on the day of the month it started on
    Yearly, // every year within a span of months (fromMonth to toMonth, may wrap)
};

QString repeatCode(Repeat repeat);
std::optional<Repeat> repeatFromCode(const QString& code);

struct RepeatRule {
    Repeat kind = Repeat::Once;
    int every = 1;     // N for days, weeks and months
    int fromMonth = 1; // the span of a yearly task, 1..12
    int toMonth = 1;
    bool afterDone = false; // the next date counts from the day it was done
};

// The first due date of a task begun on `start`: `start` itself, or for a yearly
// task the first day of the span that holds `start` or, outside one, of the next.
QDate firstDue(const RepeatRule& rule, const QDate& start);

// The last day a task due on `due` is still due, not overdue: for a yearly task the
// last day of the span that holds `due`, else the due date itself.
QDate dueUntil(const RepeatRule& rule, const QDate& due);

struct NextDates {
    QDate due;    // null: the task is finished
    QDate anchor; // what the rhythm counts from from now on
};

// Where a task goes once done on `done`. It was due on `due`, in a rhythm counted
// from `anchor` (its start, or the day it was last done "efter udført"). Counted from
// the due date, the rhythm is kept whenever it is done: the next date is the first of
// the rhythm after both the due date and the day done. "Efter udført" counts the
// interval from the day done instead. A monthly task keeps the day of the month it
// counts from, on the last day of shorter months.
NextDates nextAfterDone(const RepeatRule& rule, const QDate& due, const QDate& anchor,
                        const QDate& done);

// The dates within [from, to] on which a task due on `due` comes, counting its rhythm
// on from the due date (a yearly task: the first day of each span).
std::vector<QDate> occurrencesIn(const RepeatRule& rule, const QDate& due, const QDate& anchor,
                                 const QDate& from, const QDate& to);

enum class DueState { Later, Today, Overdue };

// A task due from `due` on `today`: not yet, due (a yearly task throughout its
// span), or overdue.
DueState dueState(const RepeatRule& rule, const QDate& due, const QDate& today);

// The calendar day of a moment on this machine's clock, also across summer time.
QDate localDay(const QDateTime& moment);
// Milliseconds from `moment` to the next local midnight (23 or 25 hours' days included).
qint64 msecsToNextLocalDay(const QDateTime& moment);

// One task as the due list needs it.
struct TaskDates {
    int nr = 0;
    RepeatRule rule;
    QDate due;
};

struct DueEntry {
    int nr = 0;
    QDate due;
    QDate until;
    DueState state = DueState::Later;
};

// The tasks due, overdue or due within `days` days after `today`, by date, then by
// number. Tasks without a date (finished) are left out.
std::vector<DueEntry> dueList(const std::vector<TaskDates>& tasks, const QDate& today,
                              int days = 14);

struct DueCounts {
    int today = 0;
    int overdue = 0;
};
DueCounts countDue(const std::vector<DueEntry>& list);

} // namespace data
