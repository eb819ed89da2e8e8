#pragma once

#include "data/journal.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

namespace journal {

// One task as the calendar file shows it.
struct CalendarTask {
    int nr = 0; // the task's key, which makes its UID
    QString summary;
    QString description;
    data::RepeatRule rule;
    QDate due;    // the next date
    QDate anchor; // the day of the month a monthly task keeps
};

// The tasks as an iCalendar file (RFC 5545): one all-day event per task with a date,
// repeating by its rule (a yearly span lasts its months), its UID stable across
// exports, texts escaped and lines folded at 75 octets, lines ending in CRLF.
QByteArray calendarText(const std::vector<CalendarTask>& tasks, const QDateTime& stamp);

// The text of a property value with \, ; , and line breaks escaped.
QString escapedText(const QString& text);
// A content line folded so no line exceeds 75 octets, never inside a UTF-8 character.
QByteArray foldedLine(const QByteArray& line);
// The RRULE value of a rule, empty for a task done once.
QString recurrenceRule(const data::RepeatRule& rule, const QDate& anchor);

// The tasks of "Opgaver.db" that have a date, with their owner's name, in the
// interface language.
std::vector<CalendarTask> calendarTasks(const TDM& dm);

} // namespace journal
