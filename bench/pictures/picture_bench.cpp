// The slowest pictures the program still decodes: each at the pixel limit, within
// the byte and scan limits. The limits are chosen so that every case here stays
// under two seconds of processor time (the time an idle machine also takes; on a
// busy one the wall-clock time grows with the load). A picture past the scan
// limit is timed too: it is refused without decoding.
//
//   picture_bench [--benchmark_filter=...]
#include "plants/picture_file.h"
#include "progressive_jpeg.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <map>

namespace {

// The largest square picture within the pixel limit, whole 8 x 8 blocks.
QSize atPixelLimit() {
    const int side = int(std::sqrt(double(plants::kMaxPicturePixels))) / 8 * 8;
    return {side, side};
}

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

QString save(const QString& name, const QByteArray& bytes) {
    const QString path = folder().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A photograph's worst case for the entropy decoder: every pixel random.
QByteArray noiseJpeg(QSize size, bool progressive, int quality) {
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        qFatal("cannot encode the noise picture");
    return bytes;
}

// Each picture is made once, on first use.
const QString& picture(const std::string& name) {
    static std::map<std::string, QString> made;
    if (auto it = made.find(name); it != made.end())
        return it->second;
    const QSize limit = atPixelLimit();
    QByteArray bytes;
    if (name == "scans")
        bytes = testing_support::progressiveJpeg(limit, 3, plants::kMaxJpegScans);
    else if (name == "baseline")
        bytes = noiseJpeg(limit, false, 95);
    else if (name == "progressive")
        bytes = noiseJpeg(limit, true, 95);
    else if (name == "progressive100")
        bytes = noiseJpeg(limit, true, 100);
    else if (name == "stalling")
        bytes = testing_support::progressiveJpeg({8000, 8000}, 3, 12000);
    if (bytes.size() > plants::kMaxPictureBytes)
        qFatal("%s is past the byte limit", name.c_str());
    return made[name] = save(QString::fromStdString(name) + ".jpg", bytes);
}

void decode(benchmark::State& state, const std::string& name) {
    const QString& path = picture(name);
    for (auto _ : state) {
        const QImage image = plants::readPicture(path);
        benchmark::DoNotOptimize(image.constBits());
    }
    const QSize size = atPixelLimit();
    state.counters["megapixels"] = double(size.width()) * size.height() / 1e6;
    state.counters["file_MB"] = double(QFile(path).size()) / (1 << 20);
}

// 100 near-empty scans over three components at the pixel limit.
void BM_DecodeMostScans(benchmark::State& state) {
    decode(state, "scans");
}
// Random pixels, quality 95, one scan.
void BM_DecodeNoiseBaseline(benchmark::State& state) {
    decode(state, "baseline");
}
// Random pixels, quality 95, progressive as an editor writes it.
void BM_DecodeNoiseProgressive(benchmark::State& state) {
    decode(state, "progressive");
}

// Random pixels at the highest quality, progressive: the most data per pixel.
void BM_DecodeNoiseProgressiveBest(benchmark::State& state) {
    decode(state, "progressive100");
}

// 8000 x 8000 in 12,000 scans: refused from its markers.
void BM_RefuseStallingPicture(benchmark::State& state) {
    const QString& path = picture("stalling");
    for (auto _ : state) {
        try {
            plants::readPicture(path);
            state.SkipWithError("the stalling picture was decoded");
        } catch (const std::exception&) {
        }
    }
}

} // namespace

BENCHMARK(BM_DecodeMostScans)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DecodeNoiseBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DecodeNoiseProgressive)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DecodeNoiseProgressiveBest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RefuseStallingPicture)->Unit(benchmark::kMillisecond);
