#pragma once

#include <QString>

namespace bench {

struct GardenSize {
    int plants = 100000;
    int projects = 10000;
    int materials = 50000;
    int tasks = 50000;    // in the garden's journal
    int entries = 500000; // of the journal

    // The default size; with $VERDALO_BENCH_PLANTS set, that many plants, a tenth as
    // many projects and five materials for each.
    static GardenSize fromEnvironment();
};

// Makes a data folder holding a large garden with realistic texts: the plant and
// project tables with their counters, materials spread over the projects, and the
// starting lists. A folder that already holds a garden is left as it is.
void generateGarden(const QString& folder, const GardenSize& size = {});

// Fills the journal's tables of a garden made by generateGarden with tasks (every
// repeat, dates over the year around 2027-06-01, owned by plants, projects and the
// garden) and entries over five years; tables that hold rows already are left alone.
void generateJournal(const QString& folder, const GardenSize& size = {});

// The folder the benchmarks use: $VERDALO_BENCH_DIR, else a folder under /tmp;
// generated on first use and pointed at by the alias "Zudev" of a private home.
QString benchGardenFolder(const GardenSize& size = {});

// A family and a plant name that occur in the generated garden.
QString commonFamily();
QString plantNameNearTheEnd(int plants);

} // namespace bench
