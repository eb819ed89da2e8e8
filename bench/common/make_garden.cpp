// Prepares a data folder for the start-up benchmark and prints the home whose alias
// file names it:
//   bench_garden garden        the large benchmark garden with its journal (made once,
//                              then reused)
//   bench_garden new <home>    a new data folder as a first start makes it, in <home>
#include "data/data_folder.h"
#include "garden_generator.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 2 && args[1] == QLatin1String("garden")) {
        const QString data = bench::benchGardenFolder(bench::GardenSize::fromEnvironment());
        // The garden's journal too: 50,000 tasks and 500,000 entries.
        bench::generateJournal(data, bench::GardenSize::fromEnvironment());
        std::printf("%s\n", qPrintable(QFileInfo(data).absolutePath() + QStringLiteral("/home")));
        return 0;
    }
    if (args.size() == 3 && args[1] == QLatin1String("new")) {
        const QString home = QDir(args[2]).absolutePath();
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/.config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/.local/share"));
        data::ensureDefaultAlias();
        std::printf("%s\n", qPrintable(home));
        return 0;
    }
    std::fprintf(stderr, "usage: bench_garden garden | new <home>\n");
    return 2;
}
