/*
 * Puts the numbers of tasks due today and overdue into one phrase, each number with its own
 * singular or plural text.
 */
#include "due_notice.h"

#include "data/dm.h"
#include "data/journal.h"
#include "journal_texts.h"

namespace journal {

QString dueNoticeFor(int dueToday, int overdue) {
    // A count of zero adds no part: 1 and 3 give "1 task today, 3 tasks are overdue" in English, 0
    // and 3 give the second half alone.
    QStringList parts;
    if (dueToday == 1)
        parts << texts::text(texts::kOneToday);
    else if (dueToday > 1)
        parts << texts::text(texts::kSomeToday).arg(dueToday);
    if (overdue == 1)
        parts << texts::text(texts::kOneOverdue);
    else if (overdue > 1)
        parts << texts::text(texts::kSomeOverdue).arg(overdue);
    return parts.join(QStringLiteral(", "));
}

QString dueNotice(const TDM& dm, const QDate& today) {
    if (!dm.journalOpen())
        return {};
    const data::DueCounts counts =
        data::countDue(data::dueList(data::storedTaskDates(*dm.OpgaverTable), today, 0));
    return dueNoticeFor(counts.today, counts.overdue);
}

} // namespace journal
