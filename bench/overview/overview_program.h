#pragma once

#include "data/dm.h"
#include "garden_generator.h"
#include "localize/language_source.h"

// The data module with every table open on the benchmark's garden, as the main window
// leaves it, and the program's language source: made once, on first use.
struct Program {
    TDM dm;
    TQLanguageSource source;

    Program() {
        for (db::Table* table : dm.tablesInOpeningOrder())
            table->open();
        source.beginLoading();
        source.SetOriginalName(QStringLiteral("Dansk"));
        source.endLoading();
    }
};

inline Program& program() {
    static Program* p = [] {
        bench::benchGardenFolder(bench::GardenSize::fromEnvironment());
        return new Program;
    }();
    return *p;
}
