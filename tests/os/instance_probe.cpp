// A second program for the single-instance tests: starts a guard with the title
// given and tells by its exit code what the guard found (0 first copy, 1 another
// copy runs, 2 unguarded). With --hold it stays running as the first copy, with a
// window shown, until it is killed.
#include "os/single_instance.h"

#include <QApplication>
#include <QTextStream>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2)
        return 3;
    os::SingleInstanceGuard guard(arguments.at(1));
    const bool hold = arguments.contains(QStringLiteral("--hold"));
    QTextStream out(stdout);
    switch (guard.outcome()) {
    case os::SingleInstanceGuard::Outcome::FirstCopy:
        if (!hold)
            return 0;
        break;
    case os::SingleInstanceGuard::Outcome::OtherCopyRuns:
        return 1;
    case os::SingleInstanceGuard::Outcome::Unguarded:
        QTextStream(stderr) << guard.problem() << '\n';
        return 2;
    }
    QWidget window;
    window.setWindowTitle(arguments.at(1));
    window.show();
    out << "listening" << Qt::endl;
    return app.exec();
}
