#pragma once

#include <QDate>
#include <QString>

class TDM;

namespace journal {

// The main window's notice of the tasks due on `today`: "1 opgave i dag", "3 opgaver
// i dag", "2 opgaver er forsinket", both joined when both hold; empty when nothing
// is due or the journal is not open. In the interface language.
QString dueNotice(const TDM& dm, const QDate& today);
QString dueNoticeFor(int dueToday, int overdue);

} // namespace journal
