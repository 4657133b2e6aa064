/*
 * Finds one cell's thumbnail, trying the fastest source first. make() makes the path absolute,
 * stats the file to build the Stamp that the cache compares against, and returns a cache hit or a
 * remembered failure at once. Otherwise ThumbnailSource::read is asked for a picture of at most
 * 256 pixels a side, and it may give the camera's embedded thumbnail when that fills the cell box.
 * Only a decoded photo or a decode failure yields a CacheEntry, which the loader writes later
 * through writeTo().
 */
#include "overview/ThumbnailMaker.h"

#include "overview/ThumbnailSource.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace ThumbnailMaker {

namespace {

QImage fitted(const QImage& image, QSize box)
{
    // A picture that already fits is returned as it is and never enlarged: for example, 120x80
    // stays 120x80 in a 160x160 box.
    if (image.width() <= box.width() && image.height() <= box.height())
        return image;
    return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

Made shown(const QImage& image, Thumbnail::Source source, QSize box)
{
    return {{Thumbnail::Kind::Photo, source, fitted(image, box)}, std::nullopt};
}

} // namespace

void CacheEntry::writeTo(const ThumbnailCache& cache) const
{
    // A null image marks a failure entry, so it is stored as the photo's failure instead of as a
    // thumbnail.
    if (large.isNull())
        cache.storeFailure(photoPath, stamp);
    else
        cache.store(photoPath, stamp, large, photoSize);
}

Made make(const QString& path, const ThumbnailCache& cache, QSize box)
{
    // The cache names a photo by its absolute path.
    const QString photoPath = QFileInfo(path).absoluteFilePath();
    using Kind = Thumbnail::Kind;
    using Source = Thumbnail::Source;
    struct stat status;
    // A path that does not exist gives a default Made. Any other stat error marks the cell Broken
    // but leaves no failure in the cache, since nothing was decoded.
    if (::stat(QFile::encodeName(photoPath).constData(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return {};
        return {{Kind::Broken, Source::None, {}}, std::nullopt};
    }
    // Only whole seconds of the modification time go into the stamp, so a change within the same
    // second is told apart by the size alone.
    const ThumbnailCache::Stamp stamp{status.st_mtim.tv_sec, status.st_size};

    const ThumbnailCache::Found found = cache.find(photoPath, stamp);
    if (found.state == ThumbnailCache::Found::State::Hit)
        return shown(found.image, Source::Cache, box);
    if (found.state == ThumbnailCache::Found::State::Failed)
        return {{Kind::Broken, Source::Cache, {}}, std::nullopt};

    const int large = ThumbnailCache::LargeSize;
    const ThumbnailSource::Picture picture = ThumbnailSource::read(photoPath, {large, large}, box);
    switch (picture.outcome) {
    case ThumbnailSource::Picture::Outcome::Missing:
        return {};
    case ThumbnailSource::Picture::Outcome::Broken:
        // A file that cannot be decoded is cached as a failure, with an empty image and size, so
        // it is not decoded again until its stamp changes.
        return {{Kind::Broken, Source::Decoded, {}}, CacheEntry{photoPath, stamp, {}, {}}};
    case ThumbnailSource::Picture::Outcome::Picture:
        break;
    }
    // An embedded thumbnail is shown but not cached, since reading it again costs only the file's
    // head.
    if (picture.fromExif)
        return shown(picture.image, Source::Exif, box);
    Made made = shown(picture.image, Source::Decoded, box);
    // The cache receives the decoded picture at up to 256 a side, while the cell shows the copy
    // fitted to its box.
    made.toCache = CacheEntry{photoPath, stamp, picture.image, picture.photoSize};
    return made;
}

} // namespace ThumbnailMaker
