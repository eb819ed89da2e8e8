// Zudev: the main window and the data module, then the event loop until the main
// window has closed.
#include "backup/restart.h"
#include "data/dm.h"
#include "hoved_form.h"
#include "kit/fonts_ahead.h"
#include "kit/handlers.h"
#include "kit/password_dialog.h"
#include "kit/qt_texts.h"
#include "kit/session_bus_ahead.h"
#include "os/single_instance.h"
#include "os/termination_signals.h"
#include "start_up.h"

#include <QApplication>
#include <QIcon>
#include <QScopeGuard>
#include <QTimer>

int main(int argc, char** argv) {
    // Made first, so it goes last: after a restore it starts the program again once
    // this copy has let go of its window, its data folder and its guard.
    backup::RestartWhenDone restartAfterRestore;
    // Work that needs no window is done on workers while the application object is
    // made: connecting to the session bus, reading the font configuration, finding
    // the data folder and opening its table files.
    const kit::SessionBusAhead sessionBus;
    kit::FontsAhead fonts;
    DataFolderStart dataFolder;
    dataFolder.prepareAhead();
    QApplication app(argc, argv);
    // The fonts worker goes on to Qt's list of the installed fonts.
    fonts.applicationReady();
    const auto fontsDone = qScopeGuard([&fonts] { fonts.wait(); });
    QApplication::setApplicationName(QStringLiteral("Zudev"));
    // Every window of the program shows the program's own icon (the one its desktop
    // entry names as well).
    QIcon icon;
    for (const int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/ikon-zudev-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    QApplication::setDesktopFileName(QStringLiteral("verdalo-zudev"));
    kit::installQtTexts();
    // The password of a garden's server, when libpq's password file has none, is
    // asked for in the program's own window and kept for this session only.
    kit::installPasswordPrompt();
    // Ended by the system (the user logs out, the machine shuts down), the program
    // leaves its event loops and closes its tables and its lock like after its last
    // window, instead of leaving them to the next start to clear.
    os::endOnTerminationSignals();

    // One copy per user: a later start brings the running copy forward and ends
    // here, before it makes a window, a data folder or a lock; the table files it
    // opened ahead are closed unused.
    os::SingleInstanceGuard singleInstanceGuard(QApplication::applicationName());
    if (singleInstanceGuard.otherCopyRuns())
        return 0;

    // The data folder the alias names (made on first use) and its writer lock, taken
    // while the main window makes its controls; when another program holds it the
    // user may only look at the data, or quit, before the window shows.
    dataFolder.takeLockAhead();
    THovedForm hovedForm;
    DataFolderStart::Outcome outcome = DataFolderStart::Outcome::NoFolder;
    kit::runHandler([&] { outcome = dataFolder.open(); });
    if (outcome == DataFolderStart::Outcome::Quit)
        return 0;

    // The table files opened ahead: the window's show step takes them over as it
    // opens the tables.
    std::unique_ptr<db::TableFilesAhead> tablesAhead = dataFolder.takeTablesAhead();

    TDM dm;
    hovedForm.show();
    tablesAhead.reset();
    // Once the window is up: data that opened read-only is explained, once.
    QTimer::singleShot(0, &hovedForm, [&dataFolder] { dataFolder.tellIfReadOnly(); });
    return app.exec();
}
