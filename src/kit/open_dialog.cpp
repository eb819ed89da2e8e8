/*
 * Keeps the settings of a file-open dialog between runs. execute passes them to Dialogs with the
 * filter converted by qtFilter, and a chosen path goes into fileName_, which the next request then
 * carries; cancelling leaves it as it was.
 */
#include "open_dialog.h"

#include "dialogs.h"

#include <QStringList>

namespace kit {

OpenDialog::OpenDialog(QObject* parent)
    : QObject(parent) {}

bool OpenDialog::execute() {
    const QString chosen = Dialogs::openFile(
        {.title = title_, .filter = qtFilter(), .directory = initialDir_, .fileName = fileName_});
    if (chosen.isEmpty())
        return false;
    fileName_ = chosen;
    return true;
}

QString OpenDialog::qtFilter() const {
    const QStringList parts = filter_.split(u'|');
    QStringList entries;
    // Takes the parts in pairs, dropping a last label without patterns: "Text|*.txt;*.md" becomes
    // "Text (*.txt *.md)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString label = parts.at(i).trimmed();
        const QString patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts).join(u' ');
        // Qt reads the patterns from the last parentheses of an entry.
        if (label.endsWith(u'(' + patterns + u')'))
            entries.append(label);
        else
            entries.append(label + QLatin1String(" (") + patterns + u')');
    }
    return entries.join(QLatin1String(";;"));
}

} // namespace kit
