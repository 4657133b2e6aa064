#pragma once

#include <QImage>
#include <QMetaType>

// What a cell of the overview shows for its card's photo.
struct Thumbnail
{
    enum class Kind
    {
        Photo,   // image holds the photo
        Missing, // the card has no photo: the placeholder stands in
        Broken,  // the photo cannot be shown: the picture of a broken photo stands in
    };
    // Where the photo's picture came from, fastest first.
    enum class Source
    {
        None,
        Cache,   // the desktop's thumbnail cache
        Exif,    // the thumbnail the camera embedded
        Decoded, // the photo, decoded at reduced scale
    };

    Kind kind = Kind::Missing;
    Source source = Source::None;
    QImage image; // fitted inside the cell's picture box, upright; null unless Photo
};

Q_DECLARE_METATYPE(Thumbnail)
