// Zudev: prepares the data folder under the alias "Zudev" on first use.
#include "data/data_folder.h"
#include "db/engine_error.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Zudev");
    try {
        const QString folder = data::ensureDefaultAlias();
        std::printf("Zudev: the data folder is %s\n", qPrintable(folder));
    } catch (const db::EngineError& e) {
        std::fprintf(stderr, "Zudev: %s\n", e.what());
        return 1;
    }
    return 0;
}
