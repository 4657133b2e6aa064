#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The one place where the overview and its printed contact sheet read a photo file. Every
// guard against a file that would hang, exhaust memory or crash the reader is here, so that
// it can give way to a guard shared with the rest of the program.
namespace ThumbnailSource {

// A header claiming more pixels than this is refused before anything is decoded.
inline constexpr qint64 MaxPixels = 200'000'000;

struct Picture
{
    enum class Outcome
    {
        Picture,
        Missing, // no file at the path
        Broken,  // a file that is not a picture this program can show
    };
    Outcome outcome = Outcome::Missing;
    QImage image;          // upright; null unless Picture
    QSize photoSize;       // the whole photo's pixels, upright; empty when unknown
    bool fromExif = false; // the camera's embedded thumbnail, not the photo decoded
};

// The photo at path, upright as its EXIF orientation says, fitted inside box (never larger
// than the photo itself), decoded at reduced scale. When exifEnough is not empty and the
// camera embedded a thumbnail of the photo's proportions that fills exifEnough, that
// thumbnail is given instead, unscaled, and the photo is not decoded.
Picture read(const QString& path, QSize box, QSize exifEnough = {});

} // namespace ThumbnailSource
