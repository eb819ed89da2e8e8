#pragma once

#include "db/access.h"

#include <QString>
#include <memory>

namespace os {
class DataFolderLock;
}

// The start-up path before the main window opens the tables: the data folder that
// the alias names (made on first use), and the lock that lets one program at a
// time write it. When another program holds the lock, the user is told who (user,
// machine, since when) and chooses to look at the data without changing it, or to
// quit; a lock whose holder cannot be checked (another machine) can be removed
// after the user confirms. The lock is held until this object goes.
class DataFolderStart {
public:
    enum class Outcome {
        Write,    // this program is the folder's writer
        Browse,   // the tables open read-only
        Quit,     // the user chose to quit
        NoFolder, // the alias names no folder; the main window reports it
    };

    explicit DataFolderStart(QString alias = QStringLiteral("Zudev"));
    ~DataFolderStart();
    DataFolderStart(const DataFolderStart&) = delete;
    DataFolderStart& operator=(const DataFolderStart&) = delete;

    // Resolves the alias and takes the lock, asking the user when it is held.
    Outcome open();

    // Once the tables are open: when they opened read-only because a file or the
    // folder cannot be written (and no other program holds the lock), tells the
    // user so and why, in the interface language. Says nothing otherwise.
    void tellIfReadOnly() const;

private:
    Outcome askHeld();

    QString alias_;
    std::unique_ptr<os::DataFolderLock> lock_;
};
