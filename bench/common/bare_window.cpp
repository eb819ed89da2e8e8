// A bare Qt main window of the main window's design size: what any Qt program
// costs before it does anything of its own. The start-up benchmark compares with it.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(1032, 770);
    window.show();
    return app.exec();
}
