/*
 * Makes the JPEG bytes in memory with Qt's writer, then edits them in place. forEachSegment walks
 * the marker segments up to the first scan header, and each maker passes it a lambda that either
 * patches the frame header's size or copies every segment except the quantisation tables.
 */
#include "HostileJpeg.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

namespace HostileJpeg {

namespace {

constexpr uchar StartOfScan = 0xDA;

// Calls visit(offset, marker, length) for each marker segment up to the first scan's
// header, the offset pointing at its 0xFF.
template <typename Visit> void forEachSegment(const QByteArray& jpeg, Visit visit)
{
    // Offset 2 skips the start-of-image marker, which has no length field.
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const uchar marker = uchar(jpeg[at + 1]);
        // The length counts its own two bytes but not the marker's two, so the next segment starts
        // at at + 2 + length.
        const qsizetype length = qFromBigEndian<quint16>(jpeg.constData() + at + 2);
        visit(at, marker, length);
        if (marker == StartOfScan)
            return;
        at += 2 + length;
    }
}

} // namespace

QByteArray claimingSize(QSize claimed, Scan scan)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 60));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(scan == Scan::Progressive);
    writer.write(image);
    forEachSegment(jpeg, [&](qsizetype at, uchar marker, qsizetype) {
        // 0xC0 and 0xC2 are the baseline and progressive frame headers. From the 0xFF come marker
        // 2 bytes, length 2 and precision 1, so height is at +5 and width at +7. Sizes past 65535
        // are cut to 16 bits.
        if (marker == 0xC0 || marker == 0xC2) {
            // Frame header: length, precision, height, width.
            qToBigEndian(quint16(claimed.height()), jpeg.data() + at + 5);
            qToBigEndian(quint16(claimed.width()), jpeg.data() + at + 7);
        }
    });
    return jpeg;
}

QByteArray withoutQuantisationTables(const QByteArray& jpeg)
{
    QByteArray kept = jpeg.left(2);
    qsizetype scan = jpeg.size();
    forEachSegment(jpeg, [&](qsizetype at, uchar marker, qsizetype length) {
        if (marker == StartOfScan)
            scan = at;
        else if (marker != 0xDB)
            kept += jpeg.mid(at, 2 + length);
    });
    // Without a scan header, scan stays at the size and mid adds nothing.
    return kept + jpeg.mid(scan);
}

} // namespace HostileJpeg
