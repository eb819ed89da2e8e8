/*
 * Records, as the alias's network directory, the folder where the lock file lies. The constructor
 * reads the alias and either fills in the present lock folder or calls refuse(), which leaves only
 * the close button usable. apply() gets a full, clean path from applyFolder(), checks the folder
 * first and the present lock second, and changes the alias last, so a failed check leaves the
 * alias as it was.
 */
#include "sarnop_window.h"

#include "data/data_folder.h"
#include "db/alias.h"
#include "db/engine_error.h"
#include "kit/handlers.h"
#include "os/data_folder_lock.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace tools {
namespace {

const QString kAlias = QStringLiteral("Zudev");

// Refuses while a program holds the lock where it lies now.
void checkNoWriterRuns(const QString& lockFolder) {
    os::DataFolderLock lock(lockFolder);
    if (lock.tryTake() != os::DataFolderLock::Result::Held)
        return; // taken (and released with the object), or no lock can be made there
    const os::LockHolder holder = lock.holder();
    // Thrown through apply() into the runHandler() call of applyFolder(), which then returns false
    // without a new result line.
    throw kit::Error(QStringLiteral("Zudev bruger datamappen lige nu (låsen i %1 holdes af %2 "
                                    "på %3). Afslut Zudev, før netværksmappen flyttes.")
                         .arg(lockFolder, holder.user.isEmpty() ? QStringLiteral("?") : holder.user,
                              holder.host.isEmpty() ? QStringLiteral("?") : holder.host));
}

} // namespace

SarnopWindow::SarnopWindow()
    : FolderToolWindow(
          QStringLiteral("Sarnop - netværksmappe"),
          QStringLiteral("Netværksmappen er den mappe, hvor Zudev holder sin låsefil, så kun "
                         "ét program ad gangen skriver i datamappen. Normalt er det datamappen "
                         "selv; bruger flere maskiner den samme datamappe, så vælg en mappe, "
                         "som de alle kan se og skrive i."),
          QStringLiteral("&Netværksmappe:"), QStringLiteral("&Gem"))
    , dataFolderLabel(new QLabel) {
    dataFolderLabel->setTextFormat(Qt::PlainText);
    dataFolderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The cast relies on the base constructor installing a QVBoxLayout. Index 1 is just below the
    // introduction, which has index 0.
    static_cast<QBoxLayout*>(layout())->insertWidget(1, dataFolderLabel);
    try {
        if (!db::alias::exists(kAlias)) {
            refuse(QStringLiteral("Aliaset \"Zudev\" findes ikke endnu. Kør først Trin 1, som "
                                  "opretter det."));
            return;
        }
        if (db::alias::kind(kAlias) == db::alias::Kind::Server) {
            refuse(QStringLiteral("Aliaset \"Zudev\" peger på PostgreSQL-serveren %1. En "
                                  "netværksmappe bruges kun til en datamappe: på en server "
                                  "kan flere programmer skrive på én gang uden en låsefil.")
                       .arg(db::alias::server(kAlias).displayText()));
            return;
        }
        // Set only on this path; after a refusal it stays empty, and the disabled apply button
        // keeps apply() from being clicked.
        dataFolder_ = db::alias::path(kAlias);
        dataFolderLabel->setText(
            QStringLiteral("Datamappe (aliaset \"Zudev\"): %1").arg(dataFolder_));
        folderEdit->setText(data::lockFolderFor(kAlias));
    } catch (const db::EngineError& unreadable) {
        // An alias that cannot be read closes the tool's work with the reason, instead of letting
        // the exception leave the constructor.
        refuse(QString::fromStdString(unreadable.what()));
    }
}

QString SarnopWindow::apply(const QString& folder) {
    // mkpath() makes missing parents too and succeeds for a folder that already exists, so
    // applying the same folder twice works.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        throw kit::Error(QStringLiteral("Mappen %1 kan ikke oprettes.").arg(folder));
    if (!QFileInfo(folder).isWritable())
        throw kit::Error(
            QStringLiteral("Der kan ikke skrives i mappen %1, så Zudev kan ikke holde sin "
                           "låsefil der.")
                .arg(folder));
    // Asks about the folder where the lock lies now, not the new one: a running program holds its
    // lock in the old place.
    checkNoWriterRuns(data::lockFolderFor(kAlias));
    // The data folder itself is stored as an empty directory, not as its path. A link to it counts
    // as the same, since sameFolder() compares real paths.
    if (sameFolder(folder, dataFolder_)) {
        db::alias::setNetworkDirectory(kAlias, QString());
        return QStringLiteral("Netværksmappen er nu datamappen selv (%1).").arg(dataFolder_);
    }
    db::alias::setNetworkDirectory(kAlias, folder);
    return QStringLiteral("Netværksmappen er nu %1: Zudev holder låsefilen for datamappen %2 "
                          "dér.")
        .arg(folder, dataFolder_);
}

} // namespace tools
