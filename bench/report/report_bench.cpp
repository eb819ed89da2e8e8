// The two printed lists on a garden of 10,000 plants and 10,000 projects with 50,000
// materials: laying out the plant list, writing it as PDF, laying out the project
// list. Each reports the process's peak memory so far. The PDF files written are
// left beside the garden (plant-list.pdf, project-list.pdf) for a person to look at.
#include "data/dm.h"
#include "garden_generator.h"
#include "overview/qr_form.h"
#include "projects/qr_form2.h"
#include "report/layout.h"
#include "report/render.h"

#include <QDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int kPlants = 10000;

struct Garden {
    QString folder;
    TDM dm;

    Garden()
        : folder(bench::benchGardenFolder({.plants = kPlants})) {
        for (db::Table* table : dm.tablesInOpeningOrder())
            table->open();
    }
};

Garden& garden() {
    static Garden* g = new Garden;
    return *g;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void report(benchmark::State& state, const report::Document& doc) {
    state.counters["pages"] = double(doc.pages.size());
    state.counters["peak_MB"] = peakMegabytes();
}

void BM_LayoutPlantList(benchmark::State& state) {
    garden();
    TQRForm form;
    report::Document doc;
    for (auto _ : state)
        doc = report::layout(form.QuickRep1);
    report(state, doc);
}
BENCHMARK(BM_LayoutPlantList)->Unit(benchmark::kMillisecond);

void BM_PlantListPdf(benchmark::State& state) {
    const QString path = QDir(garden().folder).filePath(QStringLiteral("../plant-list.pdf"));
    TQRForm form;
    form.QRLabel3->text = QStringLiteral("Alle planter");
    const report::Document doc = report::layout(form.QuickRep1);
    for (auto _ : state) {
        if (!report::writePdf(doc, path))
            state.SkipWithError("the PDF could not be written");
    }
    report(state, doc);
}
BENCHMARK(BM_PlantListPdf)->Unit(benchmark::kMillisecond);

void BM_LayoutProjectList(benchmark::State& state) {
    garden();
    TQRForm2 form;
    form.QRLabel3->text = projectListSubTitle(-1, ProjectSelection::All);
    report::Document doc;
    for (auto _ : state)
        doc = report::layout(form.QuickRep1);
    report(state, doc);
    report::writePdf(doc, QDir(garden().folder).filePath(QStringLiteral("../project-list.pdf")));
}
BENCHMARK(BM_LayoutProjectList)->Unit(benchmark::kMillisecond);

} // namespace
