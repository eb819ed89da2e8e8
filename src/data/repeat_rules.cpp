/*
 * Works out when repeating tasks fall due, from dates and rules alone, without touching a table.
 * Tasks by days, weeks or months are counted as whole intervals from an anchor date, while yearly
 * ones jump between the first days of a span of months. nextAfterDone returns a due date together
 * with its anchor, and the two must be kept together for the next call. occurrencesIn looks ahead
 * by repeating that step, and dueList and countDue sum up what is due around a given day.
 */
#include "repeat_rules.h"

#include <QTime>
#include <algorithm>

namespace data {
namespace {

struct CodeOf {
    Repeat repeat;
    const char* code;
};
// Serves both directions, so a new Repeat needs its row here; without one repeatCode returns an
// empty string.
constexpr CodeOf kCodes[] = {
    {Repeat::Once, "EN"},    {Repeat::Days, "DAGE"},  {Repeat::Weeks, "UGER"},
    {Repeat::Months, "MDR"}, {Repeat::Yearly, "AAR"},
};

// Both ends belong to the span. When it wraps, as 11 to 2, month 1 passes through `month <= to`,
// while month 6 fails both tests.
bool inSpan(int month, int from, int to) {
    return from <= to ? month >= from && month <= to : month >= from || month <= to;
}

// Keeps a stored month such as 0 or 13 from producing an invalid QDate.
int clampMonth(int month) {
    return std::clamp(month, 1, 12);
}

// The first day of the span that holds `day`; `day` must lie in the span.
QDate spanStartHolding(const RepeatRule& rule, const QDate& day) {
    // With a span from 11 to 2, 15 January 2024 lies before month 11, so its span began on 1
    // November 2023.
    const int from = clampMonth(rule.fromMonth);
    const int year = day.month() >= from ? day.year() : day.year() - 1;
    return QDate(year, from, 1);
}

// The first day of the first span that begins after `day`.
QDate spanStartAfter(const RepeatRule& rule, const QDate& day) {
    // Strictly after: when `day` is itself the first day of a span, the answer is a year later.
    const QDate thisYear(day.year(), clampMonth(rule.fromMonth), 1);
    return thisYear > day ? thisYear : thisYear.addYears(1);
}

// An interval of 0 or less would keep occurrenceAfter from ever passing its limit.
int every(const RepeatRule& rule) {
    return std::max(1, rule.every);
}

// The k-th date of the rhythm counted from `anchor`.
QDate occurrence(const RepeatRule& rule, const QDate& anchor, qint64 k) {
    switch (rule.kind) {
    case Repeat::Days:
        return anchor.addDays(k * every(rule));
    case Repeat::Weeks:
        return anchor.addDays(k * 7 * every(rule));
    case Repeat::Months:
        // From the anchor each time, so the 31st comes back after a shorter month.
        return anchor.addMonths(int(k * every(rule)));
    default:
        return anchor;
    }
}

// The first date of the rhythm after `after`.
QDate occurrenceAfter(const RepeatRule& rule, const QDate& anchor, const QDate& after) {
    // Starts from an estimate that is never past the answer, then steps forward. Every 3 days from
    // 1 March, after 10 March: the span is 9, k starts at 2 (7 March), and the loop passes 10
    // March to reach 13 March. Only for days, weeks and months; other kinds give the anchor for
    // each k and the loop would not end.
    qint64 k = 1;
    if (after >= anchor) {
        const qint64 span =
            rule.kind == Repeat::Months
                ? qint64(after.year() - anchor.year()) * 12 + after.month() - anchor.month()
                : anchor.daysTo(after) / (rule.kind == Repeat::Weeks ? 7 : 1);
        k = std::max<qint64>(1, span / every(rule) - 1);
    }
    QDate date = occurrence(rule, anchor, k);
    while (date <= after)
        date = occurrence(rule, anchor, ++k);
    return date;
}

} // namespace

QString repeatCode(Repeat repeat) {
    for (const CodeOf& c : kCodes)
        if (c.repeat == repeat)
            return QString::fromLatin1(c.code);
    return {};
}

std::optional<Repeat> repeatFromCode(const QString& code) {
    for (const CodeOf& c : kCodes)
        if (code.compare(QLatin1String(c.code), Qt::CaseInsensitive) == 0)
            return c.repeat;
    return std::nullopt;
}

// With a span from 3 to 5, a start on 10 April 2024 gives 1 March 2024, before the start itself;
// 10 June 2024 gives 1 March 2025.
QDate firstDue(const RepeatRule& rule, const QDate& start) {
    if (rule.kind != Repeat::Yearly || !start.isValid())
        return start;
    if (inSpan(start.month(), clampMonth(rule.fromMonth), clampMonth(rule.toMonth)))
        return spanStartHolding(rule, start);
    return spanStartAfter(rule, start);
}

QDate dueUntil(const RepeatRule& rule, const QDate& due) {
    const int from = clampMonth(rule.fromMonth);
    const int to = clampMonth(rule.toMonth);
    // A yearly task whose date lies outside its span, for instance after being postponed, is due
    // on that one day.
    if (rule.kind != Repeat::Yearly || !due.isValid() || !inSpan(due.month(), from, to))
        return due;
    const QDate start = spanStartHolding(rule, due);
    const int endYear = to >= from ? start.year() : start.year() + 1;
    const QDate firstOfLast(endYear, to, 1);
    return QDate(endYear, to, firstOfLast.daysInMonth());
}

NextDates nextAfterDone(const RepeatRule& rule, const QDate& due, const QDate& anchor,
                        const QDate& done) {
    const QDate from = anchor.isValid() ? anchor : due;
    switch (rule.kind) {
    case Repeat::Once:
        return {QDate(), from};
    case Repeat::Yearly: {
        // The next span after the one that was due, and after the day done.
        const QDate spanEnd = dueUntil(rule, due);
        // Span 3 to 5, due 1 March 2024: done on 10 April 2024 it goes to 1 March 2025. Done as
        // late as 10 March 2025, it goes to 1 March 2026, as the span in progress counts as done.
        const QDate after = std::max(spanEnd.isValid() ? spanEnd : due, done);
        const QDate next = spanStartAfter(rule, after);
        return {next, next};
    }
    default:
        break;
    }
    // The day done becomes the new anchor, so a late completion shifts all later dates.
    if (rule.afterDone)
        return {occurrence(rule, done, 1), done};
    return {occurrenceAfter(rule, from, std::max(due, done)), from};
}

std::vector<QDate> occurrencesIn(const RepeatRule& rule, const QDate& due, const QDate& anchor,
                                 const QDate& from, const QDate& to) {
    std::vector<QDate> dates;
    if (!due.isValid() || due > to)
        return dates;
    RepeatRule counted = rule;
    counted.afterDone = false; // ahead of time, the rhythm is all there is to count by
    QDate date = due;
    QDate from_anchor = anchor.isValid() ? anchor : due;
    while (date.isValid() && date <= to) {
        // A yearly date before `from` is included too while its span still reaches into the range.
        if (date >= from || (rule.kind == Repeat::Yearly && dueUntil(rule, date) >= from))
            dates.push_back(date);
        // Must come before the jump below, which cannot end for a task without an interval.
        if (rule.kind == Repeat::Once)
            break;
        NextDates next;
        // Jumps straight to the first date on or after `from` rather than stepping through the
        // past. Yearly tasks go span by span, since an earlier one may still reach in.
        if (date < from && rule.kind != Repeat::Yearly)
            next = {occurrenceAfter(counted, from_anchor, from.addDays(-1)), from_anchor};
        else
            next = nextAfterDone(counted, date, from_anchor, date);
        date = next.due;
        from_anchor = next.anchor;
    }
    return dates;
}

// Expects a valid `due`; dueList drops tasks without one first.
DueState dueState(const RepeatRule& rule, const QDate& due, const QDate& today) {
    if (today < due)
        return DueState::Later;
    return today <= dueUntil(rule, due) ? DueState::Today : DueState::Overdue;
}

QDate localDay(const QDateTime& moment) {
    return moment.toLocalTime().date();
}

qint64 msecsToNextLocalDay(const QDateTime& moment) {
    const QDateTime local = moment.toLocalTime();
    const QDateTime midnight(local.date().addDays(1), QTime(0, 0));
    // At least 1, so a caller waiting this long never gets a zero or negative wait.
    return std::max<qint64>(1, local.msecsTo(midnight));
}

std::vector<DueEntry> dueList(const std::vector<TaskDates>& tasks, const QDate& today, int days) {
    // The last day counts: 14 days from 1 May reach 15 May. There is no lower limit, so overdue
    // tasks stay listed however old.
    const QDate last = today.addDays(days);
    std::vector<DueEntry> list;
    for (const TaskDates& task : tasks) {
        if (!task.due.isValid() || task.due > last)
            continue;
        list.push_back({task.nr, task.due, dueUntil(task.rule, task.due),
                        dueState(task.rule, task.due, today)});
    }
    std::sort(list.begin(), list.end(), [](const DueEntry& a, const DueEntry& b) {
        return a.due != b.due ? a.due < b.due : a.nr < b.nr;
    });
    return list;
}

// Tasks still to come are in neither count, so the two may add up to less than the list.
DueCounts countDue(const std::vector<DueEntry>& list) {
    DueCounts counts;
    for (const DueEntry& e : list) {
        if (e.state == DueState::Today)
            ++counts.today;
        else if (e.state == DueState::Overdue)
            ++counts.overdue;
    }
    return counts;
}

} // namespace data
