#include "ExifJpeg.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QtEndian>

namespace ExifJpeg {

namespace {

constexpr quint16 Ascii = 2;
constexpr quint16 Long = 4;

struct Entry
{
    quint16 tag;
    QByteArray text; // without its NUL
};

void append16(QByteArray& bytes, quint16 value)
{
    char little[2];
    qToLittleEndian(value, little);
    bytes.append(little, 2);
}

void append32(QByteArray& bytes, quint32 value)
{
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

// One IFD at offset within the TIFF data: the entries (tag order), a pointer to the Exif IFD
// when one follows, no next IFD, then the texts that do not fit in an entry.
QByteArray ifd(quint32 offset, const QList<Entry>& entries, quint32 exifPointer)
{
    const int count = int(entries.size()) + (exifPointer ? 1 : 0);
    quint32 dataAt = offset + 2 + 12 * count + 4;
    QByteArray head;
    QByteArray data;
    append16(head, quint16(count));
    for (const Entry& entry : entries) {
        QByteArray value = entry.text + '\0';
        append16(head, entry.tag);
        append16(head, Ascii);
        append32(head, quint32(value.size()));
        if (value.size() <= 4) {
            head.append(value.leftJustified(4, '\0'));
        } else {
            append32(head, dataAt + quint32(data.size()));
            if (value.size() % 2)
                value += '\0'; // offsets stay even
            data += value;
        }
    }
    if (exifPointer) {
        append16(head, 0x8769);
        append16(head, Long);
        append32(head, 1);
        append32(head, exifPointer);
    }
    append32(head, 0);
    return head + data;
}

QList<Entry> present(std::initializer_list<Entry> entries)
{
    QList<Entry> result;
    for (const Entry& entry : entries)
        if (!entry.text.isEmpty())
            result << entry;
    return result;
}

} // namespace

QByteArray segment(const Tags& tags)
{
    const QList<Entry> main =
        present({{0x010F, tags.make}, {0x0110, tags.model}, {0x0132, tags.dateTime}});
    const QList<Entry> exif = present({{0x9003, tags.dateTimeOriginal}});

    QByteArray tiff("II*\0", 4);
    append32(tiff, 8);
    // The Exif IFD follows the first one; its place is known once the first one's size is.
    const quint32 mainSize = quint32(ifd(8, main, exif.isEmpty() ? 0 : 1).size());
    const quint32 exifAt = exif.isEmpty() ? 0 : 8 + mainSize;
    tiff += ifd(8, main, exifAt);
    if (!exif.isEmpty())
        tiff += ifd(exifAt, exif, 0);

    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray app1("\xFF\xE1", 2);
    char length[2];
    qToBigEndian(quint16(body.size() + 2), length);
    app1.append(length, 2);
    return app1 + body;
}

QByteArray jpeg(const Tags& tags, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(image);
    if (tags.make.isEmpty() && tags.model.isEmpty() && tags.dateTime.isEmpty() &&
        tags.dateTimeOriginal.isEmpty())
        return bytes;
    return bytes.left(2) + segment(tags) + bytes.mid(2);
}

} // namespace ExifJpeg
