// The handlers of the setup window: the version strip and the five steps.
#include "form1.h"
#include "kit/buttons.h"
#include "kit/dialogs.h"
#include "kit/panel.h"
#include "kit/status_bar.h"
#include "os/os_version.h"
#include "os/processes.h"
#include "os/program_folder.h"
#include "os/start_program.h"
#include "windows_version.h"

#include <QEventLoop>
#include <QTimer>

namespace {

const QString kAliasTool = QStringLiteral("Trelvik.exe");
const QString kNetworkDirectoryTool = QStringLiteral("Sarnop.exe");
constexpr int kToolStartPauseMs = 500;

// Waits with the window blocked: it is still painted, but what the user does
// meanwhile waits until the pause is over.
void pauseBlocked(int milliseconds) {
    QEventLoop pause;
    QTimer::singleShot(milliseconds, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

QString TForm1::WindowsVersionText() const {
    return windowsVersionText(os::osVersionInformation());
}

bool TForm1::TerminateProcessesByName(const QString& programName) const {
    return os::terminateProcessesByName(programName);
}

void TForm1::startTool(const QString& fileName) {
    // A tool that is missing or does not start is not noticed: the step counts
    // as done all the same.
    os::startProgram(os::programFolder() + fileName);
    runningTools_ << fileName;
    pauseBlocked(kToolStartPauseMs);
}

void TForm1::endTool(const QString& fileName) {
    TerminateProcessesByName(fileName);
    runningTools_.removeAll(fileName);
}

void TForm1::finishStep(kit::Button* done, kit::Button* next, const QString& status,
                        kit::SpeedButton* checkMark) {
    next->setEnabled(true);
    next->setDefault(true);
    next->setFocus();
    done->setDefault(false);
    done->setEnabled(false);
    StatusBar1->setSimpleText(status);
    checkMark->show();
}

void TForm1::FormShow() {
    Panel1->setCaption(WindowsVersionText());
}

void TForm1::Trin1Click() {
    startTool(kAliasTool);
    finishStep(Trin1, Trin2, QStringLiteral("Trin 1 udført - Gå til Trin 2"), But1);
}

void TForm1::Trin2Click() {
    endTool(kAliasTool);
    finishStep(Trin2, Trin3, QStringLiteral("Trin 2 udført - Gå til Trin 3"), But2);
}

void TForm1::Trin3Click() {
    startTool(kNetworkDirectoryTool);
    finishStep(Trin3, Trin4, QStringLiteral("Trin 3 udført - Gå til Trin 4"), But3);
}

void TForm1::Trin4Click() {
    endTool(kNetworkDirectoryTool);
    finishStep(Trin4, Trin5, QStringLiteral("Opsætning er udført - Klik på Afslut"), But4);
}

void TForm1::Trin5Click() {
    kit::Dialogs::information(closingMessage());
    finished_ = true;
    close();
}
