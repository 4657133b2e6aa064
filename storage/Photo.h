#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

// A card's picture. A JPEG keeps its original bytes, so storing it again never loses
// quality or metadata; any other picture is encoded to JPEG once, when first stored.
// Display copies are decoded only at the size they are shown, upright as EXIF says; a JPEG
// keeps the copy PhotoReader decoded at the largest reduction, from which every smaller one
// is scaled. Cheap to copy: the data is shared and never changes.
class Photo
{
public:
    Photo() = default; // null

    // Reads a JPEG (bytes kept) or any other picture Qt decodes (decoded now), through
    // PhotoReader. A null Photo when the file cannot be shown: missing, not a regular file,
    // not a picture, larger than a camera's photo or not decodable.
    static Photo fromFile(const QString& path);
    static Photo fromJpegBytes(const QByteArray& jpeg); // null where PhotoReader refuses them
    static Photo fromImage(const QImage& image);

    bool isNull() const { return !m_data; }
    QSize size() const; // upright pixel size

    // The picture fitted inside box with its proportions kept, decoded at reduced scale
    // when the source is larger.
    QImage render(QSize box) const;

    // The JPEG bytes that represent this photo on disk (original or encoded once).
    QByteArray jpegBytes() const;

    // Writes jpegBytes() in place of the file at path, as a whole or not at all (AtomicFile).
    bool saveJpeg(const QString& path) const;
    // The same in any format Qt writes ("png", "bmp"); "jpeg" and "jpg" give jpegBytes().
    // False when the format cannot be written or the file cannot be replaced.
    bool saveAs(const QString& path, const QByteArray& format) const;

    bool sameAs(const Photo& other) const { return m_data == other.m_data; }

private:
    friend class PhotoReader;
    // Decoding quality at or above which the JPEG reader uses its accurate decoder and smooth
    // scaling for the part of a reduction libjpeg cannot do itself.
    static constexpr int ReadQuality = 90;
    // A JPEG that PhotoReader has checked and decoded at the largest reduction.
    static Photo fromCheckedJpeg(const QByteArray& jpeg, QSize uprightSize, bool turned,
                                 const QImage& reduced);

    struct Data;
    std::shared_ptr<const Data> m_data;
};
