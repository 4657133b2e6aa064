#include "overview/ThumbnailSource.h"

#include "common/Logging.h"
#include "storage/PhotoExif.h"
#include "storage/PhotoReader.h"
#include "storage/PosixIo.h"
#include "storage/SystemError.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ThumbnailSource {

namespace {

using Outcome = Picture::Outcome;

// The EXIF block, with the embedded thumbnail, and the frame header lie within the first
// 64 KiB segment and the few after it.
constexpr qint64 HeadBytes = 256 * 1024;
// Decoding quality at which the JPEG reader uses its accurate decoder and smooth scaling.
constexpr int ReadQuality = 90;
// How far the embedded thumbnail's proportions may stray from the photo's: cameras that
// letterbox a 3:2 photo into a 4:3 thumbnail would show black bands.
constexpr double ProportionTolerance = 0.03;

Picture broken(const QString& path, const QString& why)
{
    qCInfo(lcOverview) << "photo" << path << "not shown:" << why;
    return {Outcome::Broken, {}, {}, false};
}

// Closed however reading ends.
struct Descriptor
{
    int value = -1;
    ~Descriptor()
    {
        if (value >= 0)
            ::close(value);
    }
};

bool fitsInMemory(QSize size)
{
    return !size.isEmpty() && qint64(size.width()) * size.height() <= PhotoReader::MaxPixels;
}

// The picture data of a JPEG runs from its first scan to the end-of-image marker; a file
// cut short has none after the scan, since the scan's data never holds that marker.
bool isWholeJpeg(const QByteArray& bytes)
{
    qsizetype at = 2;
    while (at + 4 <= bytes.size()) {
        if (uchar(bytes[at]) != 0xFF)
            return false;
        const uchar marker = uchar(bytes[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA)
            return bytes.lastIndexOf("\xFF\xD9") > at;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        at += 2 + ((uchar(bytes[at + 2]) << 8) | uchar(bytes[at + 3]));
    }
    return false;
}

// The picture turned as the photo's EXIF orientation says: mirrored, flipped, then turned.
QImage turned(const QImage& image, QImageIOHandler::Transformations how)
{
    QImage result = image.mirrored(how.testFlag(QImageIOHandler::TransformationMirror),
                                   how.testFlag(QImageIOHandler::TransformationFlip));
    if (how.testFlag(QImageIOHandler::TransformationRotate90))
        result = result.transformed(QTransform().rotate(90));
    return result;
}

bool sameProportions(QSize a, QSize b)
{
    const double ratioA = double(a.width()) / a.height();
    const double ratioB = double(b.width()) / b.height();
    return qAbs(ratioA - ratioB) <= ProportionTolerance * ratioB;
}

// The camera's thumbnail, upright, when it has the photo's proportions and fills enough.
QImage embeddedThumbnail(const QByteArray& head, QImageIOHandler::Transformations how, QSize photo,
                         QSize enough)
{
    const QByteArray jpeg = PhotoExif::thumbnail(head);
    if (jpeg.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    if (!fitsInMemory(reader.size()))
        return {};
    const QImage image = turned(reader.read(), how);
    const QSize needed = photo.scaled(enough, Qt::KeepAspectRatio);
    if (image.isNull() || !sameProportions(image.size(), photo) ||
        image.width() + 1 < needed.width() || image.height() + 1 < needed.height())
        return {};
    return image;
}

} // namespace

Picture read(const QString& path, QSize box, QSize exifEnough)
{
    Descriptor file;
    // A FIFO or a device opened without O_NONBLOCK could wait for a writer forever.
    file.value =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file.value < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        return broken(path, SystemError::text(errno));
    }
    struct stat status;
    if (::fstat(file.value, &status) != 0)
        return broken(path, SystemError::text(errno));
    if (!S_ISREG(status.st_mode))
        return broken(path, QStringLiteral("non è un file regolare"));
    const qint64 size = status.st_size;
    if (size == 0 || size > PhotoReader::MaxJpegBytes)
        return broken(path, QStringLiteral("%1 byte").arg(size));

    QByteArray bytes(std::min(size, HeadBytes), Qt::Uninitialized);
    if (const int error = PosixIo::readAll(file.value, bytes.data(), bytes.size(), 0))
        return broken(path, SystemError::text(error));
    const auto readRest = [&]() -> int {
        const qint64 head = bytes.size();
        if (head == size)
            return 0;
        bytes.resize(size);
        return PosixIo::readAll(file.value, bytes.data() + head, size - head, head);
    };

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader header(&buffer);
    QSize stored = header.size();
    if (stored.isEmpty() && bytes.size() < size) {
        // A frame header behind unusually large metadata.
        if (const int error = readRest())
            return broken(path, SystemError::text(error));
        buffer.seek(0);
        header.setDevice(&buffer);
        stored = header.size();
    }
    const QByteArray format = header.format();
    if (format.isEmpty() || stored.isEmpty())
        return broken(path, QStringLiteral("non è un'immagine"));
    // Refused on the header's word, before a single pixel is allocated.
    if (!fitsInMemory(stored))
        return broken(path,
                      QStringLiteral("%1 x %2 pixel").arg(stored.width()).arg(stored.height()));
    const QImageIOHandler::Transformations how = header.transformation();
    const bool quarterTurn = how.testFlag(QImageIOHandler::TransformationRotate90);
    const QSize upright = quarterTurn ? stored.transposed() : stored;

    if (!exifEnough.isEmpty() && format == "jpeg") {
        const QImage thumbnail = embeddedThumbnail(bytes, how, upright, exifEnough);
        if (!thumbnail.isNull())
            return {Outcome::Picture, thumbnail, upright, true};
    }

    if (const int error = readRest())
        return broken(path, SystemError::text(error));
    if (format == "jpeg" && !isWholeJpeg(bytes))
        return broken(path, QStringLiteral("JPEG incompleto"));
    buffer.close();
    buffer.setBuffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true);
    reader.setQuality(ReadQuality);
    const bool fits = upright.width() <= box.width() && upright.height() <= box.height();
    const QSize fitted =
        fits ? upright : upright.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1});
    // The reader scales before it turns the picture upright.
    reader.setScaledSize(quarterTurn ? fitted.transposed() : fitted);
    const QImage image = reader.read();
    if (image.isNull())
        return broken(path, reader.errorString());
    return {Outcome::Picture, image, upright, false};
}

} // namespace ThumbnailSource
