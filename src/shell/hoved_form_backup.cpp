// The main window's backups: "Sikkerhedskopi", "Gendan sikkerhedskopi" and the
// backup at exit.
#include "backup/commands.h"
#include "data/dm.h"
#include "hoved_form.h"

namespace {
const QString kAlias = QStringLiteral("Zudev");
} // namespace

void THovedForm::Sikkerhedskopi1Click() {
    backup::backupNow(kAlias);
}

void THovedForm::Gendansikkerhedskopi1Click() {
    // A restored data folder is opened by a new start of the program.
    if (DM && backup::restoreBackup(*DM, kAlias))
        close();
}

void THovedForm::backupAtExit() {
    backup::backupAtExit(kAlias);
}
