// Sarnop.exe: the setup program's tool that sets the database's network directory.
#include "sarnop_window.h"

int main(int argc, char** argv) {
    return tools::runTool(argc, argv, QStringLiteral("Sarnop"),
                          [] { return std::make_unique<tools::SarnopWindow>(); });
}
