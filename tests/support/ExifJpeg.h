#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

// Camera-like JPEG files for tests: a picture written by Qt's JPEG writer with an EXIF block
// (APP1) put in right after the start of the file, built here byte by byte so that the test
// knows exactly what it holds.
namespace ExifJpeg {

// The text entries of the block; an empty one is left out.
struct Tags
{
    QByteArray make;
    QByteArray model;
    QByteArray dateTime;         // IFD0, "2024:07:14 18:30:05"
    QByteArray dateTimeOriginal; // Exif IFD
};

// What a camera adds for the picture itself; left out when 0 or empty.
struct Shot
{
    quint16 orientation;  // IFD0, 1 to 8
    QByteArray thumbnail; // a JPEG, embedded through IFD1
};

// The APP1 segment, marker and length included.
QByteArray segment(const Tags& tags, const Shot& shot = {0, {}});
// A JPEG of the given size and colour; with no entries at all, it carries no EXIF block.
QByteArray jpeg(const Tags& tags, QSize size = {64, 48}, QColor colour = QColor(40, 120, 160),
                const Shot& shot = {0, {}});
// The same for a picture of its own.
QByteArray jpegOf(const Tags& tags, const QImage& picture, const Shot& shot = {0, {}});
// A picture of the given size, its left half one colour and its right half another, so
// that a test sees which way it was turned.
QImage halves(QSize size, QColor left, QColor right);

} // namespace ExifJpeg
