#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The desktop's shared thumbnail cache, as the freedesktop.org thumbnail standard keeps
// it: the "large" thumbnails (at most 256 pixels a side) of the user's personal cache, each a
// PNG named after the MD5 of the photo's file URI and saying in its text keys which file, as
// last modified when, it shows. Photos that could not be thumbnailed are remembered in the
// folder of failures of this program until they change. The cache only ever saves time: when
// it cannot be read or written, the caller decodes the photo as if it were empty.
class ThumbnailCache
{
public:
    static constexpr int LargeSize = 256;

    // What tells one version of a photo file from the next: its modification time in seconds
    // since the epoch, and its size in bytes, which also tells a photo replaced within the
    // same second.
    struct Stamp
    {
        qint64 mtime;
        qint64 size;
    };

    // $XDG_CACHE_HOME/thumbnails, or ~/.cache/thumbnails when that is not set to an absolute
    // path.
    static ThumbnailCache personal();
    // The cache kept in folder (the "thumbnails" folder itself).
    explicit ThumbnailCache(const QString& folder);

    const QString& folder() const { return m_folder; }

    // file:// and the absolute path, its bytes outside the characters a URI path may hold
    // written as %XX.
    static QByteArray uriOf(const QString& absolutePath);
    // The MD5 of the URI in lower-case hex, then ".png".
    static QString fileNameOf(const QByteArray& uri);

    QString largePath(const QString& photoPath) const;
    QString failurePath(const QString& photoPath) const;

    struct Found
    {
        enum class State
        {
            Miss,   // no thumbnail of the photo as it is now
            Hit,    // image is its large thumbnail
            Failed, // it could not be thumbnailed, and has not changed since
        };
        State state = State::Miss;
        QImage image;
    };
    // What the cache holds for the photo as stamped: a thumbnail whose Thumb::MTime differs,
    // or whose Thumb::Size does where it has one, is of another version of the photo.
    Found find(const QString& photoPath, Stamp stamp) const;

    // Saves the photo's large thumbnail (at most LargeSize a side), or its failure; false
    // when the cache cannot be written. photoSize, when known, is written with it.
    bool store(const QString& photoPath, Stamp stamp, const QImage& large,
               QSize photoSize = {}) const;
    bool storeFailure(const QString& photoPath, Stamp stamp) const;

private:
    bool write(const QString& path, const QString& photoPath, Stamp stamp, QImage image,
               QSize photoSize) const;

    QString m_folder;
};
