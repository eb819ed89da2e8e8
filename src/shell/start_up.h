#pragma once

#include "db/access.h"
#include "db/server_address.h"
#include "os/data_folder_lock.h"

#include <QObject>
#include <QString>
#include <exception>
#include <memory>
#include <optional>
#include <thread>

namespace db {
class TableFilesAhead;
}

// The start-up path before the main window opens the tables: the data folder that
// the alias names (made on first use), and the lock that lets one program at a
// time write it. A garden on a server has neither: its server is tried instead
// (asking for the password when the server wants one and libpq's password file has
// none); a server that cannot be reached or refuses the login is explained and the
// program ends; a role that may only read opens the garden read-only. What it says
// is said in the language last chosen with a garden on a server. When another program holds
// the lock, the user is told who (user, machine, since when) and chooses to look at the data
// without changing it, or to quit; a lock whose holder cannot be checked (another machine) can be
// removed after the user confirms. The lock is held until this object goes.
//
// What needs neither an answer of the user nor the single-instance check (the folder,
// the table files) can be looked up ahead on a worker while the application object
// is made:
//
//   DataFolderStart dataFolder;
//   dataFolder.prepareAhead();
//   QApplication app(argc, argv);
//   ...                                       // the single-instance check
//   dataFolder.takeLockAhead();               // optional: while the window is made
//   dataFolder.open();                        // as without looking ahead
class DataFolderStart {
public:
    enum class Outcome {
        Write,    // this program is the folder's writer
        Browse,   // the tables open read-only
        Quit,     // the user chose to quit
        NoFolder, // the alias names no folder; the main window reports it
    };

    // The alias names a garden on a server (known once prepareAhead() or open() ran).
    bool onServer() const { return found_ && found_->server; }

    explicit DataFolderStart(QString alias = QStringLiteral("Zudev"));
    ~DataFolderStart();
    DataFolderStart(const DataFolderStart&) = delete;
    DataFolderStart& operator=(const DataFolderStart&) = delete;

    // Starts resolving the alias on a worker thread and, where no lock file is in the
    // folder, opening the table files ahead of the tables. Called on the program's
    // main thread, before the application object. On a first start (no alias file
    // yet) it does nothing: the data folder is only made by open(), once the program
    // knows it is the only copy.
    void prepareAhead();

    // Starts taking the lock on a worker, once the program knows it is the only copy,
    // for open() to take over. Needs what prepareAhead() found; does nothing without.
    void takeLockAhead();

    // Resolves the alias and takes the lock, asking the user when it is held; takes
    // over what prepareAhead() and takeLockAhead() did.
    Outcome open();

    // The table files opened ahead for the data module's tables; null when none
    // were. The tables take them only when this program is the data's writer.
    std::unique_ptr<db::TableFilesAhead> takeTablesAhead();

    // Once the tables are open: when they opened read-only because a file or the
    // folder cannot be written (and no other program holds the lock), tells the
    // user so and why, in the interface language. Says nothing otherwise.
    void tellIfReadOnly() const;

private:
    // What the start finds before it asks the user anything.
    struct Found {
        bool folder = false; // the alias names a folder, and lock_ is made for it
        bool server = false; // the alias names a server: no folder, no lock
        QString lockFolder;
        bool networkDirectory = false; // the lock lives in the alias's network directory
        std::exception_ptr error;      // raised by open()
    };

    Found find();
    Outcome askHeld();
    Outcome openServer();
    bool makeGardenOnServer(const db::ServerAddress& address, bool mayMake);
    // What a worker started ahead was doing is done and may be used.
    void waitForWorker();

    QString alias_;
    std::unique_ptr<os::DataFolderLock> lock_;
    std::optional<Found> found_;
    std::optional<os::DataFolderLock::Result> lockTaken_; // by takeLockAhead()
    std::unique_ptr<db::TableFilesAhead> tablesAhead_;
    QMetaObject::Connection languageKept_; // keeps the language chosen with a server
    std::jthread worker_;                  // last, so it has ended before the rest goes
};
