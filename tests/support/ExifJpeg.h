#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

// Camera-like JPEG files for tests: a picture written by Qt's JPEG writer with an EXIF block
// (APP1) put in right after the start of the file, built here byte by byte so that the test
// knows exactly what it holds.
namespace ExifJpeg {

// The ASCII entries of the block; an empty one is left out.
struct Tags
{
    QByteArray make;
    QByteArray model;
    QByteArray dateTime;         // IFD0, "2024:07:14 18:30:05"
    QByteArray dateTimeOriginal; // Exif IFD
};

// The APP1 segment, marker and length included.
QByteArray segment(const Tags& tags);
// A JPEG of the given size and colour; with no tags at all, it carries no EXIF block.
QByteArray jpeg(const Tags& tags, QSize size = {64, 48}, QColor colour = QColor(40, 120, 160));

} // namespace ExifJpeg
