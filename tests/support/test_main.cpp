// Shared main of every test program: a headless application in a fresh home,
// with the Danish locale the program is designed for.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(".config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(".local/share").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Windows fit themselves to the screen: the headless one is a common desktop of
    // 1920 x 1080 rather than Qt's 800 x 600, so the design sizes fit as they do for
    // most users.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QFile screens(QDir(home.path()).filePath("screens.json"));
        if (!screens.open(QIODevice::WriteOnly) ||
            screens.write(R"({"screens": [{"name": "Screen1", "x": 0, "y": 0, "width": 1920,
                              "height": 1080, "logicalDpi": 96, "dpr": 1}]})") < 0)
            return 2;
        screens.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
