#pragma once

#include "storage/Photo.h"

#include <QByteArray>
#include <QString>

// The one place where a picture file, or the bytes of a JPEG, become a Photo: the editor's
// photos, the card sheet, the slideshow and the import all read here. What comes in may be
// hostile, so nothing is decoded before it is known to be a regular file holding a picture
// of a size a camera makes, and a picture is taken only once it has decoded (at the largest
// reduction, which is also what the editor shows).
class PhotoReader
{
public:
    enum class Outcome
    {
        Read,
        Missing,
        InvalidName,     // the text of the path came from bytes that are not UTF-8
        NotARegularFile, // a folder, a FIFO, a device: never opened for reading
        Unreadable,
        NotAPicture,
        TooLarge,   // more pixels, or more bytes, than any camera's photo
        Undecodable // the header reads, the picture does not
    };
    struct Result
    {
        Photo photo; // null unless read
        Outcome outcome = Outcome::Missing;
        QString reason; // what is wrong with the file, to follow its name; empty when read
    };

    // The largest cameras take about 200 megapixels.
    static constexpr qint64 MaxPixels = 250'000'000;
    // A JPEG is kept whole in memory.
    static constexpr qint64 MaxJpegBytes = qint64(512) << 20;

    static Result read(const QString& path);
    static Result readJpeg(const QByteArray& jpeg);
    // The picture format the content of the file says ("jpeg", "bmp"), looked at as read()
    // looks; empty for anything else, and for anything but a regular file.
    static QByteArray format(const QString& path);
};
