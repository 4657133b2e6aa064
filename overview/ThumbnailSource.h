#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The one place where the overview and its printed contact sheet read a photo file. It reads
// only the head of a file whose camera thumbnail is enough, so it keeps guards of its own
// against a file that would hang or exhaust memory, with the limits of PhotoReader.
namespace ThumbnailSource {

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
