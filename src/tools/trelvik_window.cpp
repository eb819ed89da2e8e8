/*
 * Offers a data folder, fills it with the tables it lacks and points the alias at it. The
 * constructor only reads the alias to find a starting folder; changes are made in apply(), which
 * the base window calls with a full, clean path.
 */
#include "trelvik_window.h"

#include "data/data_folder.h"
#include "db/alias.h"
#include "db/engine_error.h"

#include <QLineEdit>

namespace tools {
namespace {

const QString kAlias = QStringLiteral("Zudev");

} // namespace

TrelvikWindow::TrelvikWindow()
    : FolderToolWindow(
          QStringLiteral("Trelvik - databasealias"),
          QStringLiteral("Zudev finder sine tabeller gennem databasealiaset \"Zudev\". Vælg "
                         "den mappe, hvor dine data skal ligge: de tabeller, der mangler i "
                         "mappen, bliver oprettet, og tabeller, der findes, røres ikke."),
          QStringLiteral("&Datamappe:"), QStringLiteral("&Opret alias")) {
    QString folder = data::defaultDataFolder();
    try {
        // An existing alias wins over the default folder. If reading it throws, the default stays
        // in the edit and the error is shown, but the window remains usable, so a new path can
        // still be applied.
        if (db::alias::exists(kAlias))
            folder = db::alias::path(kAlias);
    } catch (const db::EngineError& unreadable) {
        showResult(QString::fromStdString(unreadable.what()));
    }
    folderEdit->setText(folder);
}

QString TrelvikWindow::apply(const QString& folder) {
    // The folder first: the alias never points at a folder that could not be made.
    const QStringList made = data::makeDataFolder(folder);
    db::alias::setPath(kAlias, folder);
    const QString done = QStringLiteral("Aliaset \"Zudev\" peger nu på %1.").arg(folder);
    if (made.isEmpty())
        return done + QStringLiteral("\nAlle tabeller fandtes allerede og er ikke ændret.");
    return done + QStringLiteral("\nOprettet: %1.").arg(made.join(QStringLiteral(", ")));
}

} // namespace tools
