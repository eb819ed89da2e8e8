/*
 * Builds a calendar file from the task table in two steps: calendarTasks copies the dated tasks
 * into plain values, and calendarText writes those values as events without touching the database.
 * A property is put together as a QString, with free texts escaped first, then turned into UTF-8
 * and folded, so the folding counts the bytes of the finished line. Reading the tasks moves the
 * cursor of the data module's own table, so its filter and position are saved before the walk and
 * put back after it.
 */
#include "icalendar.h"

#include "data/dm.h"
#include "db/table.h"
#include "kit/language.h"

namespace journal {
namespace {

QString dateValue(const QDate& date) {
    return date.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

QString escapedText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' || c == u';' || c == u',') {
            out += u'\\';
            out += c;
        } else if (c == u'\r') {
            // A \r\n pair becomes one escaped break instead of two; a lone \r counts as a break as
            // well.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += QStringLiteral("\\n");
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c.unicode() < 0x20 && c != u'\t') {
            continue; // other control characters may not stand in a text value
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray foldedLine(const QByteArray& line) {
    QByteArray out;
    qsizetype start = 0;
    int room = 75; // the first line; each further line gives one octet to its space
    // A line of 160 ASCII bytes leaves as pieces of 75, 74 and 11. The condition also keeps
    // line.at(end) below in range, since more than room bytes are left whenever the loop runs.
    while (line.size() - start > room) {
        qsizetype end = start + room;
        // Back to the start of a UTF-8 character.
        while (end > start && (uchar(line.at(end)) & 0xC0) == 0x80)
            --end;
        out += line.mid(start, end - start);
        out += "\r\n ";
        // The next piece starts where this one was really cut, so bytes given up by stepping back
        // to a character's start are carried over and not lost.
        start = end;
        room = 74;
    }
    out += line.mid(start);
    out += "\r\n";
    return out;
}

QString recurrenceRule(const data::RepeatRule& rule, const QDate& anchor) {
    // A stored interval of zero or less counts as 1, and an interval of 1 is left out of the rule.
    // The yearly rule below takes no interval at all.
    const int every = std::max(1, rule.every);
    const QString interval = every > 1 ? QStringLiteral(";INTERVAL=%1").arg(every) : QString();
    switch (rule.kind) {
    case data::Repeat::Once:
        return {};
    case data::Repeat::Days:
        return QStringLiteral("FREQ=DAILY") + interval;
    case data::Repeat::Weeks:
        return QStringLiteral("FREQ=WEEKLY") + interval;
    case data::Repeat::Months: {
        const int day = anchor.isValid() ? anchor.day() : 1;
        if (day <= 28)
            return QStringLiteral("FREQ=MONTHLY") + interval +
                   QStringLiteral(";BYMONTHDAY=%1").arg(day);
        // The 29th to 31st fall on the last day of a shorter month: the last of the
        // days from the 28th up to the day that the month has.
        QStringList days;
        // Anchor day 30 gives 28,29,30 with BYSETPOS=-1, which picks 30 in April and 28 in a
        // February of 28 days. A plain BYMONTHDAY=30 would skip February altogether.
        for (int d = 28; d <= day; ++d)
            days << QString::number(d);
        return QStringLiteral("FREQ=MONTHLY") + interval + QStringLiteral(";BYMONTHDAY=") +
               days.join(u',') + QStringLiteral(";BYSETPOS=-1");
    }
    case data::Repeat::Yearly:
        return QStringLiteral("FREQ=YEARLY");
    }
    return {};
}

QByteArray calendarText(const std::vector<CalendarTask>& tasks, const QDateTime& stamp) {
    QByteArray out;
    const auto line = [&out](const QString& text) { out += foldedLine(text.toUtf8()); };
    line(QStringLiteral("BEGIN:VCALENDAR"));
    line(QStringLiteral("VERSION:2.0"));
    line(QStringLiteral("PRODID:-//Verdalo//Zudev//DA"));
    line(QStringLiteral("CALSCALE:GREGORIAN"));
    // The Z at the end declares the time as UTC, so the stamp must be converted first. One value
    // serves all events of the file.
    const QString stampValue = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (const CalendarTask& task : tasks) {
        if (!task.due.isValid())
            continue;
        // A yearly task lasts its span; every other one its day.
        const QDate last = data::dueUntil(task.rule, task.due);
        line(QStringLiteral("BEGIN:VEVENT"));
        line(QStringLiteral("UID:opgave-%1@verdalo.zudev").arg(task.nr));
        line(QStringLiteral("DTSTAMP:") + stampValue);
        line(QStringLiteral("DTSTART;VALUE=DATE:") + dateValue(task.due));
        // DTEND is exclusive for all-day events, hence the extra day: a task for 5 May alone
        // starts on 0505 and ends on 0506.
        line(QStringLiteral("DTEND;VALUE=DATE:") + dateValue(last.addDays(1)));
        // The anchor goes before the due date because a short month moves the latter: a task of
        // the 31st that is due on 28 February would otherwise stay on the 28th from then on.
        const QString rrule =
            recurrenceRule(task.rule, task.anchor.isValid() ? task.anchor : task.due);
        if (!rrule.isEmpty())
            line(QStringLiteral("RRULE:") + rrule);
        line(QStringLiteral("SUMMARY:") + escapedText(task.summary));
        if (!task.description.isEmpty())
            line(QStringLiteral("DESCRIPTION:") + escapedText(task.description));
        line(QStringLiteral("TRANSP:TRANSPARENT"));
        line(QStringLiteral("END:VEVENT"));
    }
    line(QStringLiteral("END:VCALENDAR"));
    return out;
}

std::vector<CalendarTask> calendarTasks(const TDM& dm) {
    std::vector<CalendarTask> out;
    db::Table& tasks = *dm.OpgaverTable;
    if (!tasks.isActive())
        return out;
    const int language = kit::interfaceLanguage();
    // Every task with a date, whatever a window's filter shows.
    tasks.checkBrowseMode();
    // The walk below changes the filter flag and the current record, so both are noted here,
    // before the first change.
    const QString filter = tasks.filter();
    const bool filtered = tasks.filtered();
    const db::Bookmark at = tasks.bookmark();
    tasks.disableControls();
    tasks.setFiltered(false);
    for (tasks.first(); !tasks.eof(); tasks.next()) {
        const QDate due = tasks.fieldByName(QStringLiteral("Naeste")).asDate();
        // The loop's own tasks.next() still runs after this, so an undated task is passed over
        // without stalling the walk.
        if (!due.isValid())
            continue;
        CalendarTask task;
        task.nr = tasks.fieldByName(QStringLiteral("Nr")).asInteger();
        task.rule = data::ruleOfCurrentTask(tasks);
        task.due = due;
        task.anchor = tasks.fieldByName(QStringLiteral("Start")).asDate();
        const QString owner = tasks.fieldByName(QStringLiteral("Hvem")).asString();
        task.summary =
            tasks.fieldByName(QStringLiteral("Opgave")).asString() + QStringLiteral(" – ") + owner;
        QStringList lines{data::repeatText(task.rule, language)};
        const QString notes = tasks.fieldByName(QStringLiteral("Notater")).asString();
        if (!notes.isEmpty())
            lines << notes;
        task.description = lines.join(u'\n');
        out.push_back(task);
    }
    // The filter comes back before the bookmark, so the position is looked for among the rows the
    // table showed before. The controls are enabled last, when rows and position are in place
    // again.
    tasks.setFilter(filter);
    tasks.setFiltered(filtered);
    if (tasks.bookmarkValid(at))
        tasks.gotoBookmark(at);
    tasks.enableControls();
    return out;
}

} // namespace journal
