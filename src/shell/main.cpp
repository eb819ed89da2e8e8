// Zudev: the main window and the data module, then the event loop until the main
// window has closed.
#include "data/data_folder.h"
#include "data/dm.h"
#include "db/alias.h"
#include "db/engine_error.h"
#include "hoved_form.h"
#include "kit/handlers.h"
#include "kit/qt_texts.h"
#include "os/single_instance.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zudev"));
    kit::installQtTexts();

    // One copy per user: a later start brings the running copy forward and ends
    // here, before it makes a window, a data folder or a lock, or opens a table.
    os::SingleInstanceGuard singleInstanceGuard(QApplication::applicationName());
    if (singleInstanceGuard.otherCopyRuns())
        return 0;

    // On first use the alias "Zudev" is pointed at a new default data folder. An
    // alias file that cannot be read, or lacks the alias, is reported once, by the
    // main window's show step when it opens the first table.
    kit::runHandler([] {
        try {
            data::ensureDefaultAlias();
        } catch (const db::EngineError&) {
            if (!QFileInfo::exists(db::alias::aliasFilePath()))
                throw;
        }
    });

    THovedForm hovedForm;
    TDM dm;
    hovedForm.show();
    return app.exec();
}
