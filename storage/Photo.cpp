#include "storage/Photo.h"

#include "storage/AtomicFile.h"
#include "storage/IoError.h"
#include "storage/PhotoReader.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <mutex>

struct Photo::Data
{
    QImage image;        // a decoded picture; null when the source is a JPEG
    QImage reduced;      // a JPEG decoded upright at the largest reduction
    QSize uprightSize;   // as shown, after the EXIF orientation
    bool turned = false; // the JPEG stores the picture a quarter turn from upright
    // The original JPEG, or for a decoded picture its encoding, made once when first asked.
    mutable QByteArray jpeg;
    mutable std::once_flag encodeOnce;
};

namespace {

QByteArray encoded(const QImage& image, const QByteArray& format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return {};
    return buffer.data();
}

QByteArray encodeJpeg(const QImage& image)
{
    QImage opaque = image;
    if (image.hasAlphaChannel()) {
        // JPEG has no transparency: what shows through becomes white, not black.
        opaque = QImage(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    return encoded(opaque, "jpeg");
}

} // namespace

Photo Photo::fromFile(const QString& path)
{
    return PhotoReader::read(path).photo;
}

Photo Photo::fromJpegBytes(const QByteArray& jpeg)
{
    return PhotoReader::readJpeg(jpeg).photo;
}

Photo Photo::fromCheckedJpeg(const QByteArray& jpeg, QSize uprightSize, bool turned,
                             const QImage& reduced)
{
    auto data = std::make_shared<Data>();
    data->turned = turned;
    data->uprightSize = uprightSize;
    data->reduced = reduced;
    data->jpeg = jpeg;
    Photo photo;
    photo.m_data = std::move(data);
    return photo;
}

Photo Photo::fromImage(const QImage& image)
{
    if (image.isNull())
        return {};
    auto data = std::make_shared<Data>();
    data->image = image;
    data->uprightSize = image.size();
    Photo photo;
    photo.m_data = std::move(data);
    return photo;
}

QSize Photo::size() const
{
    return m_data ? m_data->uprightSize : QSize();
}

QImage Photo::render(QSize box) const
{
    if (!m_data || box.isEmpty())
        return {};
    const QSize fitted = m_data->uprightSize.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1});
    if (!m_data->image.isNull())
        return m_data->image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Decoding anew could reduce no further.
    const QSize reduced = m_data->reduced.size();
    if (fitted == reduced)
        return m_data->reduced;
    if (fitted.width() <= reduced.width() && fitted.height() <= reduced.height())
        return m_data->reduced.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QBuffer buffer;
    buffer.setData(m_data->jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(true);
    reader.setQuality(ReadQuality);
    // The reader scales before it turns the picture upright.
    reader.setScaledSize(m_data->turned ? fitted.transposed() : fitted);
    return reader.read();
}

QByteArray Photo::jpegBytes() const
{
    if (!m_data)
        return {};
    if (!m_data->image.isNull())
        std::call_once(m_data->encodeOnce, [this] { m_data->jpeg = encodeJpeg(m_data->image); });
    return m_data->jpeg;
}

bool Photo::saveJpeg(const QString& path) const
{
    return saveAs(path, "jpeg");
}

bool Photo::saveAs(const QString& path, const QByteArray& format) const
{
    if (!m_data)
        return false;
    const QByteArray bytes =
        format == "jpeg" || format == "jpg" ? jpegBytes() : encoded(render(size()), format);
    if (bytes.isEmpty())
        return false;
    try {
        AtomicFile::replace(path, bytes);
        return true;
    } catch (const IoError&) {
        return false;
    }
}
