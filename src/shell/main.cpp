// Zudev: the main window and the data module, then the event loop until the main
// window has closed.
#include "data/data_folder.h"
#include "data/dm.h"
#include "hoved_form.h"
#include "kit/handlers.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zudev"));

    // On first use the alias "Zudev" is pointed at a new default data folder; a
    // failure is shown, and the main window then reports what it cannot open.
    kit::runHandler([] { data::ensureDefaultAlias(); });

    THovedForm hovedForm;
    TDM dm;
    hovedForm.show();
    return app.exec();
}
