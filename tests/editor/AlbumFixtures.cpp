/*
 * Builds small album and picture data for the editor tests. card fills a TScheda whose title, date
 * and location are derived from its number. albumOf joins the serialised bytes of cards 1 to
 * count, and pictureFile encodes a one-colour 64 × 48 image in memory.
 */
#include "AlbumFixtures.h"

#include <QBuffer>
#include <QImage>

namespace AlbumFixtures {

TScheda card(int number)
{
    TScheda record;
    record.setText(SchedaField::Titolo, QStringLiteral("Scheda %1").arg(number));
    // number % 10 keeps a single digit after the leading 0, so card 12 and card 2 get the same day
    // part.
    record.setText(SchedaField::Data, QStringLiteral("0%1/03/2024").arg(number % 10));
    record.setText(SchedaField::Location, QStringLiteral("Luogo %1").arg(number));
    return record;
}

QByteArray albumOf(int count)
{
    QByteArray bytes;
    // A count of zero or less leaves the loop unentered and returns empty bytes.
    for (int i = 1; i <= count; ++i)
        bytes += card(i).bytes();
    return bytes;
}

QByteArray pictureFile(const char* format, QColor colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into bytes, so the encoded image is returned without touching the
    // disk.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace AlbumFixtures
