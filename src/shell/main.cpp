// Zudev: the main window and the data module, then the event loop until the main
// window has closed.
#include "backup/restart.h"
#include "data/dm.h"
#include "hoved_form.h"
#include "kit/fonts_ahead.h"
#include "kit/handlers.h"
#include "kit/qt_texts.h"
#include "kit/session_bus_ahead.h"
#include "os/single_instance.h"
#include "os/termination_signals.h"
#include "start_up.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTimer>

int main(int argc, char** argv) {
    // Made first, so it goes last: after a restore it starts the program again once
    // this copy has let go of its window, its data folder and its guard.
    backup::RestartWhenDone restartAfterRestore;
    // The fonts are prepared while the application object meets the display and the
    // main window makes its controls.
    kit::FontsAhead fonts;
    QApplication app(argc, argv);
    fonts.applicationReady();
    const auto fontsDone = qScopeGuard([&fonts] { fonts.wait(); });
    const kit::SessionBusAhead sessionBus;
    QApplication::setApplicationName(QStringLiteral("Zudev"));
    kit::installQtTexts();
    // Ended by the system (the user logs out, the machine shuts down), the program
    // leaves its event loops and closes its tables and its lock like after its last
    // window, instead of leaving them to the next start to clear.
    os::endOnTerminationSignals();

    // One copy per user: a later start brings the running copy forward and ends
    // here, before it makes a window, a data folder or a lock, or opens a table.
    os::SingleInstanceGuard singleInstanceGuard(QApplication::applicationName());
    if (singleInstanceGuard.otherCopyRuns())
        return 0;

    // The data folder the alias names (made on first use) and its writer lock;
    // when another program holds it the user may only look at the data, or quit.
    DataFolderStart dataFolder;
    DataFolderStart::Outcome outcome = DataFolderStart::Outcome::NoFolder;
    kit::runHandler([&] { outcome = dataFolder.open(); });
    if (outcome == DataFolderStart::Outcome::Quit)
        return 0;

    // The table files open on a worker while the main window makes its controls; the
    // window's show step takes them over as it opens the tables.
    std::unique_ptr<db::TableFilesAhead> tablesAhead;
    if (outcome != DataFolderStart::Outcome::NoFolder)
        tablesAhead = TDM::openTablesAhead();

    THovedForm hovedForm;
    TDM dm;
    hovedForm.show();
    tablesAhead.reset();
    // Once the window is up: data that opened read-only is explained, once.
    QTimer::singleShot(0, &hovedForm, [&dataFolder] { dataFolder.tellIfReadOnly(); });
    return app.exec();
}
