#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <cstdio>

// Writes the camera-sized pictures of the benchmarks into FOLDER: 24-megapixel JPEGs (one
// plain, one progressive, one whose EXIF orientation turns it into a portrait, one with the
// thumbnail a camera embeds), the first one's picture as a Bitmap, and a 2.7-megapixel JPEG.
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

// An APP1 segment put right after the start of image: the orientation, and when one is given
// the thumbnail a camera embeds (IFD1), a JPEG of its own.
QByteArray withExif(const QByteArray& jpeg, quint16 orientation, const QByteArray& thumbnail = {})
{
    QByteArray tiff("MM\0\x2a\0\0\0\x08", 8); // big-endian, first directory at offset 8
    const auto append16 = [&tiff](quint16 value) {
        tiff.append(char(value >> 8)).append(char(value & 0xff));
    };
    const auto append32 = [&append16](quint32 value) {
        append16(quint16(value >> 16));
        append16(quint16(value & 0xffff));
    };
    // IFD0 at 8 takes 18 bytes; IFD1 follows at 26 and its 42 bytes, then the thumbnail.
    append16(1);      // one entry
    append16(0x0112); // Orientation
    append16(3);      // SHORT
    append32(1);
    append16(orientation);
    append16(0);
    append32(thumbnail.isEmpty() ? 0 : 26);
    if (!thumbnail.isEmpty()) {
        append16(3);
        append16(0x0103); // Compression: JPEG
        append16(3);
        append32(1);
        append16(6);
        append16(0);
        append16(0x0201); // where the thumbnail starts
        append16(4);
        append32(1);
        append32(68);
        append16(0x0202); // and its length
        append16(4);
        append32(1);
        append32(quint32(thumbnail.size()));
        append32(0); // no next directory
        tiff += thumbnail;
    }
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1");
    const quint16 length = quint16(payload.size() + 2);
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(payload);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray encoded(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    return writer.write(image) ? bytes : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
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
    const QByteArray plain = encoded(landscape);
    const QImage small =
        landscape.scaled(160, 107, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const bool done =
        writeBytes(folder + QStringLiteral("foto.jpg"), plain) &&
        write(landscape, folder + QStringLiteral("foto_progressiva.jpg"), true) &&
        writeBytes(folder + QStringLiteral("foto_exif6.jpg"), withExif(encoded(sideways), 6)) &&
        writeBytes(folder + QStringLiteral("foto_miniatura.jpg"),
                   withExif(plain, 1, encoded(small))) &&
        writeBytes(folder + QStringLiteral("foto_piccola.jpg"),
                   encoded(landscape.scaled(2000, 1333, Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation))) &&
        landscape.save(folder + QStringLiteral("foto.bmp"));
    if (!done) {
        std::fputs("impossibile scrivere le foto\n", stderr);
        return 1;
    }
    return 0;
}
