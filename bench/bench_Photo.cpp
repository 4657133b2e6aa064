/*
 * Times three ways of bringing one detailed 24-megapixel JPEG to the editor's picture view:
 * Photo's render at view size, a full decode alone, and a full decode then a smooth scale. All
 * three use the same bytes, so their times compare.
 */
#include "storage/Photo.h"

#include <QBuffer>
#include <QImageWriter>
#include <benchmark/benchmark.h>

namespace {

// A 24-megapixel camera-sized JPEG with detail everywhere, made once.
const QByteArray& largeJpeg()
{
    // Built on the first call, which each benchmark makes before its timed loop, so the encoding
    // never counts in a timing.
    static const QByteArray jpeg = [] {
        QImage image(6000, 4000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb(x * 255 / 6000, y * 255 / 4000, (x * 7 + y * 13) & 0xff);
        }
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(90);
        writer.write(image);
        // The lambda's return type is deduced as QByteArray, so the bytes are copied out before
        // the buffer is destroyed.
        return buffer.data();
    }();
    return jpeg;
}

// The editor's picture view: 614 x 410.
void renderToView(benchmark::State& state)
{
    const Photo photo = Photo::fromJpegBytes(largeJpeg());
    for (auto _ : state)
        benchmark::DoNotOptimize(photo.render({614, 410}));
    // Encoded size in MiB, shown beside the time; 1 << 20 is 1048576 bytes.
    state.counters["jpeg_MB"] = double(largeJpeg().size()) / (1 << 20);
}

void fullDecode(benchmark::State& state)
{
    const QByteArray& jpeg = largeJpeg();
    for (auto _ : state)
        benchmark::DoNotOptimize(QImage::fromData(jpeg, "jpeg"));
}

void fullDecodeThenScale(benchmark::State& state)
{
    const QByteArray& jpeg = largeJpeg();
    for (auto _ : state) {
        const QImage image = QImage::fromData(jpeg, "jpeg");
        benchmark::DoNotOptimize(
            image.scaled(614, 410, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

} // namespace

BENCHMARK(renderToView)->Unit(benchmark::kMillisecond);
BENCHMARK(fullDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(fullDecodeThenScale)->Unit(benchmark::kMillisecond);
