// Loading a very large language file: a generated file of about 14 MB with a
// million sections, written as the program writes language files. Reports the load
// time and the process's peak resident memory against the file's size. Runs as its
// own program, so the peak is the load's own.
#include "localize/language_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int kSections = 1000000;

// A million sections of one line each, which fits 14 MB with short hexadecimal
// section names; the file is all sections and lines, no blank lines.
QString generate(const QString& folder) {
    const QString path = folder + "/Large.lng";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QByteArray chunk;
    for (int i = 0; i < kSections; ++i) {
        chunk += "[" + QByteArray::number(i, 16).rightJustified(5, '0') + "]\r\nC=1\r\n";
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
    return path;
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void LoadLargeLanguageFile(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = generate(folder.path());
    const double megabytes = double(QFile(path).size()) / (1024.0 * 1024.0);
    for (auto _ : state) {
        TQLanguageFile file(path);
        benchmark::DoNotOptimize(file.ReadString("F423F", "C", QString()));
    }
    const double peak = peakResidentMegabytes();
    state.counters["file_MB"] = megabytes;
    state.counters["peak_rss_MB"] = peak;
    state.counters["peak_per_file_size"] = peak / megabytes;
}
BENCHMARK(LoadLargeLanguageFile)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
