#include "start_up.h"

#include "backup/commands.h"
#include "data/data_folder.h"
#include "data/dm.h"
#include "data/program_settings.h"
#include "db/alias.h"
#include "db/engine_error.h"
#include "db/postgres/connection_check.h"
#include "db/server_password.h"
#include "db/sqlite/table_files_ahead.h"
#include "kit/busy_cursor.h"
#include "kit/dialogs.h"
#include "kit/engine_messages.h"
#include "kit/language.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>
#include <QThread>

namespace {

// %1 the data folder, %2 the user, %3 the machine, %4 since when.
const kit::LanguageTexts kHeld{
    "Dataene i %1 bruges allerede af Zudev hos brugeren %2 på maskinen %3 (siden %4).\n\r"
    "Kun ét program ad gangen kan ændre dataene. Du kan se dataene uden at ændre dem, eller "
    "afslutte.",
    "The data in %1 is already in use by Zudev of the user %2 on the machine %3 (since %4).\n\r"
    "Only one program at a time can change the data. You can look at the data without changing "
    "it, or quit.",
    "Dataene i %1 brukes allerede av Zudev hos brukeren %2 på maskinen %3 (siden %4).\n\r"
    "Bare ett program om gangen kan endre dataene. Du kan se på dataene uten å endre dem, eller "
    "avslutte.",
    "Data i %1 används redan av Zudev hos användaren %2 på datorn %3 (sedan %4).\n\r"
    "Bara ett program åt gången kan ändra data. Du kan titta på data utan att ändra dem, eller "
    "avsluta.",
    "Die Daten in %1 werden bereits von Zudev des Benutzers %2 auf dem Rechner %3 verwendet "
    "(seit %4).\n\rNur ein Programm zur Zeit kann die Daten ändern. Sie können die Daten "
    "ansehen, ohne sie zu ändern, oder beenden.",
};

// %1 the machine.
const kit::LanguageTexts kMayBreak{
    "\n\rKører Zudev ikke længere på %1, kan du fjerne låsen og bruge dataene her.",
    "\n\rIf Zudev no longer runs on %1, you can remove its lock and use the data here.",
    "\n\rKjører Zudev ikke lenger på %1, kan du fjerne låsen og bruke dataene her.",
    "\n\rOm Zudev inte längre körs på %1 kan du ta bort låset och använda data här.",
    "\n\rLäuft Zudev auf %1 nicht mehr, können Sie die Sperre entfernen und die Daten hier "
    "verwenden.",
};

// %1 the machine.
const kit::LanguageTexts kConfirmBreak{
    "Fjern kun låsen, hvis Zudev ikke længere kører på %1. Ændrer to programmer de samme data, "
    "går ændringer tabt.\n\rVil du fjerne låsen?",
    "Remove the lock only if Zudev no longer runs on %1. If two programs change the same data, "
    "changes are lost.\n\rDo you want to remove the lock?",
    "Fjern låsen bare hvis Zudev ikke lenger kjører på %1. Endrer to programmer de samme "
    "dataene, går endringer tapt.\n\rVil du fjerne låsen?",
    "Ta bara bort låset om Zudev inte längre körs på %1. Om två program ändrar samma data går "
    "ändringar förlorade.\n\rVill du ta bort låset?",
    "Entfernen Sie die Sperre nur, wenn Zudev auf %1 nicht mehr läuft. Ändern zwei Programme "
    "dieselben Daten, gehen Änderungen verloren.\n\rMöchten Sie die Sperre entfernen?",
};

// Stands in for a user, machine or time that the lock does not tell.
const kit::LanguageTexts kUnknown{"ukendt", "unknown", "ukjent", "okänd", "unbekannt"};
const kit::LanguageTexts kBrowse{"Se dataene", "Look at the data", "Se på dataene", "Titta på data",
                                 "Daten ansehen"};
const kit::LanguageTexts kBreak{"Fjern låsen", "Remove the lock", "Fjern låsen", "Ta bort låset",
                                "Sperre entfernen"};
const kit::LanguageTexts kQuit{"Afslut", "Quit", "Avslutt", "Avsluta", "Beenden"};

// The language last chosen with a garden on a server, kept in the program's settings:
// what the start says before it has reached the garden's own settings row is said in it.
const QString kServerLanguageKey = QStringLiteral("Server/Sprog");

std::optional<int> lastServerLanguage() {
    bool ok = false;
    const int language = data::programSettings()->value(kServerLanguageKey).toInt(&ok);
    return ok && language >= -1 && language <= 3 ? std::optional(language) : std::nullopt;
}

// The language is looked up at each call, so texts fetched after a change of interface language
// come out in the new one.
QString text(const kit::LanguageTexts& texts) {
    return kit::textInInterfaceLanguage(texts);
}

QString orUnknown(const QString& value) {
    return value.isEmpty() ? text(kUnknown) : value;
}

} // namespace

DataFolderStart::DataFolderStart(QString alias)
    : alias_(std::move(alias)) {}

DataFolderStart::~DataFolderStart() {
    QObject::disconnect(languageKept_);
}

void DataFolderStart::prepareAhead() {
    if (worker_.joinable() || found_ || !QFileInfo::exists(db::alias::aliasFilePath()))
        return;
    // Qt takes the first thread that uses its objects for the program's main thread:
    // this one asks before the worker does.
    QThread::currentThread();
    worker_ = std::jthread([this] {
        try {
            found_ = find();
        } catch (...) {
            found_.emplace().error = std::current_exception();
        }
        // The lock itself is only taken by open(), after the single-instance check:
        // a copy that then ends must not have held it meanwhile. Where no lock file
        // is in the folder, the files are opened for the writer this copy will
        // likely be; the tables of a copy that only looks take none of them. A restore
        // cut short is finished first by open(), which moves the files.
        if (!found_->folder || QFileInfo::exists(lock_->filePath()) ||
            backup::restoreUnfinished(alias_))
            return;
        try {
            tablesAhead_ = TDM::openTablesAhead();
        } catch (...) {
            // The tables open their files themselves, and report what is wrong.
        }
    });
}

DataFolderStart::Found DataFolderStart::find() {
    Found found;
    try {
        // A garden on a server: neither a folder to make nor a lock to take.
        if (QFileInfo::exists(db::alias::aliasFilePath()) && db::alias::exists(alias_) &&
            db::alias::kind(alias_) == db::alias::Kind::Server) {
            found.server = true;
            return found;
        }
        const QString dataFolder = data::ensureDefaultAlias();
        if (!QFileInfo(dataFolder).isDir())
            return found;
        found.lockFolder = data::lockFolderFor(alias_);
        found.networkDirectory = QDir::cleanPath(found.lockFolder) != QDir::cleanPath(dataFolder);
    } catch (const db::EngineError&) {
        // An alias file that cannot be read, or lacks the alias, is the main
        // window's to report, once, when it opens the first table.
        if (!QFileInfo::exists(db::alias::aliasFilePath()))
            found.error = std::current_exception();
        return found;
    }
    lock_ = std::make_unique<os::DataFolderLock>(found.lockFolder);
    found.folder = true;
    return found;
}

DataFolderStart::Outcome DataFolderStart::open() {
    waitForWorker();
    if (!found_)
        found_ = find();
    Found& found = *found_;
    if (found.error)
        std::rethrow_exception(std::exchange(found.error, {}));
    if (found.server)
        return openServer();
    if (!found.folder)
        return Outcome::NoFolder;

    switch (lockTaken_ ? *lockTaken_ : lock_->tryTake()) {
    case os::DataFolderLock::Result::Taken:
        backup::tidyAtStart(alias_);
        return Outcome::Write;
    case os::DataFolderLock::Result::Held:
        return askHeld();
    case os::DataFolderLock::Result::NotPossible:
        break;
    }
    // Without the lock nothing may be written: the folder cannot be written, or
    // the disk has no room for the lock file. A network directory that cannot be
    // used (a shared folder not mounted) is not replaced by another folder, where
    // the other machines would not see the lock.
    const QStorageInfo storage(found.lockFolder);
    if (found.networkDirectory)
        db::setAliasReadOnly(alias_, db::ReadOnlyCause::LockFolderUnusable);
    else
        db::setAliasReadOnly(alias_, lock_->error() != QLockFile::PermissionError &&
                                             storage.isValid() && storage.bytesAvailable() == 0
                                         ? db::ReadOnlyCause::DiskFull
                                         : db::ReadOnlyCause::FolderNotWritable);
    return Outcome::Browse;
}

DataFolderStart::Outcome DataFolderStart::openServer() {
    if (const std::optional<int> language = lastServerLanguage())
        kit::setInterfaceLanguage(*language);
    languageKept_ = QObject::connect(
        &kit::InterfaceLanguage::instance(), &kit::InterfaceLanguage::changed,
        [](int language) { data::programSettings()->setValue(kServerLanguageKey, language); });
    db::ServerAddress address;
    try {
        address = db::alias::server(alias_);
    } catch (const db::EngineError& unusable) {
        kit::Dialogs::error(kit::engineMessage(unusable));
        return Outcome::Quit;
    }
    // The password file's password, or none, first; the user is asked only when the
    // server wants one, and again while it refuses what was typed.
    std::optional<QString> password;
    for (;;) {
        db::postgres::ConnectionCheck check;
        {
            const kit::BusyCursor busy;
            check = db::postgres::checkConnection(address, password);
        }
        if (check.ok()) {
            if (check.garden == db::postgres::GardenState::Garden && !check.mayWrite) {
                db::setAliasReadOnly(alias_, db::ReadOnlyCause::ServerRoleReadOnly);
                return Outcome::Browse;
            }
            if (check.garden != db::postgres::GardenState::Garden &&
                !makeGardenOnServer(address, check.mayWrite))
                return Outcome::Quit;
            return Outcome::Write;
        }
        if (!check.passwordNeeded) {
            kit::Dialogs::error(kit::engineMessage(*check.error));
            return Outcome::Quit;
        }
        password = db::passwordFor(address, password.has_value());
        if (!password)
            return Outcome::Quit; // the user chose not to give one
    }
}

// A database that holds no garden yet gets one with the starting contents of a new
// data folder, as a new user gets a folder, when the role may make it; what cannot
// be made is told.
bool DataFolderStart::makeGardenOnServer(const db::ServerAddress& address, bool mayMake) {
    if (!mayMake) {
        kit::Dialogs::error(kit::engineMessage(db::EngineError(
            db::ErrorKind::ServerTableMissing,
            {.table = QStringLiteral("Planter.db"), .value = address.displayText()})));
        return false;
    }
    try {
        const kit::BusyCursor busy;
        data::makeServerGarden(alias_);
        return true;
    } catch (const db::EngineError& refused) {
        kit::Dialogs::error(kit::engineMessage(refused));
        return false;
    }
}

void DataFolderStart::takeLockAhead() {
    waitForWorker();
    if (!found_ || !found_->folder)
        return;
    worker_ = std::jthread([this] { lockTaken_ = lock_->tryTake(); });
}

std::unique_ptr<db::TableFilesAhead> DataFolderStart::takeTablesAhead() {
    waitForWorker();
    return std::move(tablesAhead_);
}

void DataFolderStart::waitForWorker() {
    if (worker_.joinable())
        worker_.join();
}

DataFolderStart::Outcome DataFolderStart::askHeld() {
    // The question is asked in the language the user chose last time.
    db::setAliasReadOnly(alias_, db::ReadOnlyCause::HeldByOtherProgram);
    if (const std::optional<int> language = data::storedLanguage(alias_))
        kit::setInterfaceLanguage(*language);

    const os::LockHolder holder = lock_->holder();
    const QString host = orUnknown(holder.host);
    QString message = text(kHeld).arg(
        QDir::toNativeSeparators(QFileInfo(lock_->filePath()).absolutePath()),
        orUnknown(holder.user), host,
        holder.since.isValid() ? QLocale().toString(holder.since, QLocale::ShortFormat)
                               : text(kUnknown));
    QStringList choices{text(kBrowse)};
    if (holder.uncheckable) {
        message += text(kMayBreak).arg(host);
        choices << text(kBreak);
    }
    choices << text(kQuit);

    for (;;) {
        const int chosen = kit::Dialogs::choose(
            {.text = message, .icon = kit::MessageIcon::Warning, .choices = choices});
        if (chosen == 0)
            return Outcome::Browse;
        if (chosen != 1 || choices.size() != 3)
            return Outcome::Quit;
        if (!kit::Dialogs::question(text(kConfirmBreak).arg(host)))
            continue;
        if (lock_->breakAndTake() == os::DataFolderLock::Result::Taken) {
            db::setAliasReadOnly(alias_, db::ReadOnlyCause::None);
            backup::tidyAtStart(alias_);
            return Outcome::Write;
        }
    }
}

// Reads the cause that open left on the alias, so it has to be called after it. A lock held by
// another program is passed over because askHeld has already told the user.
void DataFolderStart::tellIfReadOnly() const {
    const db::ReadOnlyCause cause = db::aliasReadOnlyCause(alias_);
    if (cause == db::ReadOnlyCause::None || cause == db::ReadOnlyCause::HeldByOtherProgram)
        return;
    kit::Dialogs::information(kit::readOnlyMessage(cause));
}
