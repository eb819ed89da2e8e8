// The print preview of the plant list on a garden of $VERDALO_BENCH_PLANTS plants
// (100,000 unless set): the time from "Udskriv" until the first page is on screen,
// against the time the overview takes to open (its show step up to the end of its
// first paint) in the same run, and the memory the preview takes above what the
// program held before it: from opening, through counting every page, to the last
// page on screen. Medians of interleaved runs. bench/report/preview.sh runs it at
// 10,000, 100,000 and 1,000,000 plants and prints the figures against the targets
// (first page <= 3 x the overview; the preview's memory the same at every size).
#include "data/dm.h"
#include "garden_generator.h"
#include "localize/language_source.h"
#include "overview/oversigt_form.h"
#include "overview/qr_form.h"
#include "process_memory.h"
#include "report/layout.h"
#include "report/preview_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

// The heap in use. Unlike the resident size it leaves out the table rows that a
// walk over them brings into memory for the first time.
double heapMegabytes() {
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double overviewOpenMs(TQLanguageSource& source) {
    QElapsedTimer clock;
    clock.start();
    auto form = std::make_unique<TOversigtForm>(&source);
    form->show();
    form->grab(); // the first paint, all at once
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    form.reset();
    QApplication::processEvents();
    return ms;
}

// "Udskriv" up to the end of the preview's first paint, as Button2Click does it.
double firstPageMs() {
    QElapsedTimer clock;
    clock.start();
    auto form = std::make_unique<TQRForm>();
    form->QRLabel3->text = plantListSubTitle({});
    report::PagedLayout pages(form->QuickRep1);
    report::PreviewWindow window(pages);
    window.show();
    // The page painted as the screen gets it (offscreen, a paint into a picture).
    const QPixmap shown = window.grab();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (qEnvironmentVariableIsSet("VERDALO_BENCH_SHOT"))
        shown.save(qEnvironmentVariable("VERDALO_BENCH_SHOT"));
    window.close();
    pages.finish();
    return ms;
}

// The preview's memory through its whole use: the first page, every page counted,
// the last page shown.
struct Use {
    double megabytes = 0;     // the peak above what the process held before
    double heldMegabytes = 0; // the heap the open preview holds at its last page
    int pages = 0;
    double countMs = 0; // from the first page on screen until the count is known
};

Use previewMemory() {
    QApplication::processEvents();
    const double before = bench::statusMegabytes("VmRSS:");
    const double heapBefore = heapMegabytes();
    bench::resetPeakMemory();
    auto form = std::make_unique<TQRForm>();
    report::PagedLayout pages(form->QuickRep1);
    Use use;
    {
        report::PreviewWindow window(pages);
        window.show();
        window.grab();
        QElapsedTimer counting;
        counting.start();
        // The event loop, as the program runs it, until the count is known.
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (window.pageCountKnown())
                loop.quit();
        });
        poll.start(1);
        loop.exec();
        use.countMs = double(counting.nsecsElapsed()) / 1e6;
        window.findChild<QAbstractButton*>(QStringLiteral("LastPage"))->click();
        window.grab();
        use.pages = window.pageCount();
        use.heldMegabytes = heapMegabytes() - heapBefore;
        window.close();
    }
    pages.finish();
    use.megabytes = bench::statusMegabytes("VmHWM:") - before;
    return use;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::GardenSize size = bench::GardenSize::fromEnvironment();
    bench::benchGardenFolder(size);
    TDM dm;
    for (db::Table* table : dm.tablesInOpeningOrder())
        table->open();
    // Every row read in now, not while the preview's event loop runs (a table reads
    // its rows on in the background), so the memory measured is the preview's.
    for (db::Table* table : dm.tablesInOpeningOrder())
        table->storedRowCount();
    TQLanguageSource source;
    source.beginLoading();
    source.SetOriginalName(QStringLiteral("Dansk"));
    source.endLoading();

    // The memory of a first preview, before any other has run; then the times, each
    // warmed once and interleaved.
    overviewOpenMs(source);
    const Use use = previewMemory();
    firstPageMs();
    std::vector<double> overview, preview;
    for (int run = 0; run < 7; ++run) {
        overview.push_back(overviewOpenMs(source));
        preview.push_back(firstPageMs());
    }
    const double ratio = median(preview) / median(overview);
    std::printf("plants=%d overview_ms=%.1f first_page_ms=%.1f ratio=%.2f (target <= 3.00: %s) "
                "pages=%d count_ms=%.0f preview_MB=%.1f held_MB=%.2f\n",
                size.plants, median(overview), median(preview), ratio,
                ratio <= 3.0 ? "met" : "NOT met", use.pages, use.countMs, use.megabytes,
                use.heldMegabytes);
    return 0;
}
