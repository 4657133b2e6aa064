/*
 * Builds camera-like JPEG files for tests by writing a picture with Qt's JPEG writer and inserting
 * a hand-built EXIF APP1 segment after the first two bytes. The segment holds a little-endian TIFF
 * structure: IFD0 with make, model, date and orientation, plus a pointer to an Exif IFD when an
 * original date is given; then that IFD; then, when there is a thumbnail, an IFD1 followed by the
 * thumbnail bytes. Offsets count from the TIFF header, so an IFD is first built with placeholder
 * offsets to learn its size, then built again with the real ones.
 */
#include "ExifJpeg.h"

#include <QBuffer>
#include <QImageWriter>
#include <QList>
#include <QPainter>
#include <QtEndian>

#include <algorithm>

namespace ExifJpeg {

namespace {

// TIFF field types used in the entries.
constexpr quint16 Ascii = 2;
constexpr quint16 Short = 3;
constexpr quint16 Long = 4;

// One 12-byte directory entry; a value longer than four bytes is stored after the IFD, and the
// entry holds its offset instead.
struct Entry
{
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray value; // little-endian, as it is stored
};

QByteArray little16(quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 2);
}

QByteArray little32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

Entry ascii(quint16 tag, const QByteArray& text)
{
    // The count includes the terminating NUL, so a text of 3 bytes has a count of 4.
    return {tag, Ascii, quint32(text.size() + 1), text + '\0'};
}

Entry longEntry(quint16 tag, quint32 value)
{
    return {tag, Long, 1, little32(value)};
}

// One IFD at offset within the TIFF data: the entries in tag order, the offset of the next
// IFD (0 for none), then the values that do not fit in an entry.
QByteArray ifd(quint32 offset, QList<Entry> entries, quint32 next)
{
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
    // Values that do not fit inline follow the count (2 bytes), 12 bytes per entry and the
    // next-IFD offset (4): three entries at offset 8 put them at 8 + 2 + 36 + 4 = 50.
    const quint32 dataAt = offset + 2 + 12 * quint32(entries.size()) + 4;
    QByteArray head = little16(quint16(entries.size()));
    QByteArray data;
    for (const Entry& entry : entries) {
        head += little16(entry.tag) + little16(entry.type) + little32(entry.count);
        if (entry.value.size() <= 4) {
            // Short values are padded with zeros on the right to fill the entry's four-byte value
            // field.
            head += entry.value.leftJustified(4, '\0');
        } else {
            head += little32(dataAt + quint32(data.size()));
            data += entry.value;
            if (data.size() % 2)
                data += '\0'; // offsets stay even
        }
    }
    return head + little32(next) + data;
}

QList<Entry> mainEntries(const Tags& tags, const Shot& shot, quint32 exifAt)
{
    QList<Entry> entries;
    for (const Entry& entry :
         {ascii(0x010F, tags.make), ascii(0x0110, tags.model), ascii(0x0132, tags.dateTime)})
        if (entry.count > 1)
            entries << entry;
    if (shot.orientation)
        entries << Entry{0x0112, Short, 1, little16(shot.orientation)};
    if (!tags.dateTimeOriginal.isEmpty())
        entries << longEntry(0x8769, exifAt);
    return entries;
}

bool isEmpty(const Tags& tags, const Shot& shot)
{
    return tags.make.isEmpty() && tags.model.isEmpty() && tags.dateTime.isEmpty() &&
           tags.dateTimeOriginal.isEmpty() && !shot.orientation && shot.thumbnail.isEmpty();
}

} // namespace

QByteArray segment(const Tags& tags, const Shot& shot)
{
    QByteArray tiff("II*\0", 4);
    tiff += little32(8);
    // Each IFD's place is known once the ones before it are measured.
    const quint32 mainSize = quint32(ifd(8, mainEntries(tags, shot, 0), 0).size());
    const quint32 exifAt = 8 + mainSize;
    const QByteArray exif = tags.dateTimeOriginal.isEmpty()
                                ? QByteArray()
                                : ifd(exifAt, {ascii(0x9003, tags.dateTimeOriginal)}, 0);
    const quint32 thumbnailIfdAt = exifAt + quint32(exif.size());
    tiff += ifd(8, mainEntries(tags, shot, exifAt), shot.thumbnail.isEmpty() ? 0 : thumbnailIfdAt);
    tiff += exif;
    if (!shot.thumbnail.isEmpty()) {
        const QList<Entry> thumbnailEntries{{0x0103, Short, 1, little16(6)}, // JPEG
                                            longEntry(0x0201, 0),
                                            longEntry(0x0202, quint32(shot.thumbnail.size()))};
        // Measured with a placeholder thumbnail offset of 0, which is inline and so does not
        // change the size.
        const quint32 thumbnailAt =
            thumbnailIfdAt + quint32(ifd(thumbnailIfdAt, thumbnailEntries, 0).size());
        QList<Entry> placed = thumbnailEntries;
        // Index 1 is the 0x0201 entry, since this list keeps its given order; it now points at the
        // thumbnail that follows IFD1.
        placed[1] = longEntry(0x0201, thumbnailAt);
        tiff += ifd(thumbnailIfdAt, placed, 0) + shot.thumbnail;
    }

    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray app1("\xFF\xE1", 2);
    char length[2];
    // The length counts its own two bytes and the body, but not the marker.
    qToBigEndian(quint16(body.size() + 2), length);
    app1.append(length, 2);
    return app1 + body;
}

QByteArray jpegOf(const Tags& tags, const QImage& picture, const Shot& shot)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(picture);
    // With no entries and no thumbnail, the writer's output is returned untouched and carries no
    // EXIF block.
    if (isEmpty(tags, shot))
        return bytes;
    // The segment goes right after the two-byte start-of-image marker.
    return bytes.left(2) + segment(tags, shot) + bytes.mid(2);
}

QByteArray jpeg(const Tags& tags, QSize size, QColor colour, const Shot& shot)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return jpegOf(tags, image, shot);
}

QImage halves(QSize size, QColor left, QColor right)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(right);
    // The left half is width / 2 columns, rounded down, so a width of 5 gives 2 columns on the
    // left and 3 on the right.
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), left);
    return image;
}

} // namespace ExifJpeg
