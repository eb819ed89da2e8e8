#pragma once

#include "report/definition.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Table;
}

namespace journal {

// A list as it is printed and exported: a title, a sub-title, the headings and the
// rows as shown, in order.
struct ShownList {
    QString title;
    QString subTitle;
    QStringList headings;
    std::vector<double> widths; // of each column, in mm of the printable width
    std::vector<QStringList> rows;
};

// The journal's rows in view (one owner's, as its window shows them): date, kind,
// text, amount with its unit. The title is "Dagbog", the sub-title the owner.
ShownList journalList(const db::Table& journal, const QString& owner);
// The tasks in view (as the task list shows them): date, task, plant or project,
// repeat. The title is "Opgaver".
ShownList taskList(const db::Table& tasks);

// The list through the report facility, in the look of the program's printed lists.
report::Report listReport(const ShownList& list);

// Writes the list as a comma-separated file as the plants are exported; the reason
// when it cannot be written, else empty.
QString exportList(const ShownList& list, const QString& path);

// "Udskriv": the list in the print preview. "Eksporter": the list to a file the user
// chooses, with a message of the outcome.
void printList(const ShownList& list, QWidget* parent);
void exportListAs(const ShownList& list, const QString& fileName);

} // namespace journal
