// Trelvik.exe: the setup program's tool that makes the database alias "Zudev".
#include "trelvik_window.h"

int main(int argc, char** argv) {
    return tools::runTool(argc, argv, QStringLiteral("Trelvik"),
                          [] { return std::make_unique<tools::TrelvikWindow>(); });
}
