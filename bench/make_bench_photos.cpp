#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <cstdio>

// Writes the camera-sized pictures of the benchmarks into FOLDER: 24-megapixel JPEGs (one
// plain, one progressive, one whose EXIF orientation turns it into a portrait) and the
// first one's picture as a Bitmap.
// Usage: pellicora_bench_photos FOLDER

namespace {

constexpr int Width = 6000;
constexpr int Height = 4000;

// Gradients, a few soft shapes and sensor-like noise: the mix of smooth areas and fine
// detail that makes a camera JPEG of about 1.5 bytes a pixel at quality 90.
QImage scene(quint32 seed)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    quint32 state = seed;
    const auto noise = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return int(state & 31) - 16;
    };
    for (int y = 0; y < Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            const int band = ((x / 400 + y / 300) % 3) * 40;
            const int r = x * 200 / Width + band + noise();
            const int g = y * 180 / Height + 30 + noise();
            const int b = ((x + y) * 255 / (Width + Height) + band / 2) + noise();
            line[x] = qRgb(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
        }
    }
    return image;
}

bool write(const QImage& image, const QString& path, bool progressive)
{
    QImageWriter writer(path);
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(image);
}

// An APP1 segment holding one EXIF tag, the orientation, put right after the start of image.
QByteArray withOrientation(const QByteArray& jpeg, quint16 orientation)
{
    QByteArray tiff("MM\0\x2a\0\0\0\x08", 8); // big-endian, first directory at offset 8
    const auto append16 = [&tiff](quint16 value) {
        tiff.append(char(value >> 8)).append(char(value & 0xff));
    };
    append16(1);      // one entry
    append16(0x0112); // Orientation
    append16(3);      // SHORT
    tiff.append(QByteArray("\0\0\0\x01", 4));
    append16(orientation);
    append16(0);
    tiff.append(QByteArray(4, '\0')); // no next directory
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1");
    const quint16 length = quint16(payload.size() + 2);
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(payload);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (application.arguments().size() != 2) {
        std::fputs("uso: pellicora_bench_photos CARTELLA\n", stderr);
        return 2;
    }
    const QString folder = application.arguments()[1] + QLatin1Char('/');
    const QImage landscape = scene(20240501);
    // Stored as the sensor sees it, as a camera held upright stores it: EXIF 6 turns it a
    // quarter clockwise into a portrait.
    const QImage sideways = scene(777);
    const QString turned = folder + QStringLiteral("foto_exif6.jpg");
    bool done = write(landscape, folder + QStringLiteral("foto.jpg"), false) &&
                write(landscape, folder + QStringLiteral("foto_progressiva.jpg"), true) &&
                write(sideways, turned, false) &&
                landscape.save(folder + QStringLiteral("foto.bmp"));
    if (done) {
        QFile file(turned);
        done = file.open(QIODevice::ReadOnly);
        const QByteArray plain = done ? file.readAll() : QByteArray();
        file.close();
        done = done && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(withOrientation(plain, 6)) > 0;
    }
    if (!done) {
        std::fputs("impossibile scrivere le foto\n", stderr);
        return 1;
    }
    return 0;
}
