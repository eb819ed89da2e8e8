// Tindrel opsætning: the setup program run once after installation. Its one window
// walks the user through the setup; the program ends with its last step.
#include "form1.h"
#include "kit/qt_texts.h"
#include "os/single_instance.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tindrel opsætning"));
    QApplication::setDesktopFileName(QStringLiteral("tindrel-opsaetning"));
    // The window and its message boxes show the setup program's own icon.
    QIcon icon;
    for (const int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/setup/ikon-tindrel-opsaetning-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    kit::installQtTexts();

    // One copy per user: a later start brings the running copy's window forward
    // and ends here.
    os::SingleInstanceGuard singleInstanceGuard(QApplication::applicationName());
    if (singleInstanceGuard.otherCopyRuns())
        return 0;

    TForm1 form1;
    form1.show();
    return app.exec();
}
