#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>

// What a photo's EXIF block says about when and with which camera it was taken.
struct PhotoExif
{
    // DateTimeOriginal, else DateTime, as written ("2024:07:14 18:30:05"); empty when the
    // photo has neither.
    QString dateTaken;
    QString make;
    QString model;

    // The EXIF block of a JPEG file's bytes; all empty for a photo without one, or for
    // bytes that are not a JPEG.
    static PhotoExif read(QByteArrayView jpeg);
    // The small JPEG picture the camera embeds in the block for quick display, as stored: in
    // the photo's own orientation, not turned upright. Empty when there is none.
    static QByteArray thumbnail(QByteArrayView jpeg);

    // The day of dateTaken; null when it is missing or names no real day.
    QDate date() const;
    // Make and model as people write them: the make without its corporate words ("NIKON
    // CORPORATION" is NIKON), left out when the model already names it; empty when neither
    // is known.
    QString camera() const;
};
