/*
 * Reads and writes thumbnails in the desktop thumbnail cache layout. A photo's absolute path
 * becomes a percent-encoded file URI, and the hex MD5 of that URI names a PNG, either in large/ or
 * in this program's failure folder. find() accepts a stored PNG only when its URI and modification
 * time texts match the stamp, and its size text too when there is one. store() and storeFailure()
 * go through write(), which embeds those texts, encodes with fast compression, creates the folders
 * and replaces the file. write() logs failures and returns false.
 */
#include "overview/ThumbnailCache.h"

#include "common/Logging.h"
#include "storage/AtomicFile.h"
#include "storage/IoError.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <cerrno>
#include <sys/stat.h>

namespace {

const QString UriKey = QStringLiteral("Thumb::URI");
const QString MTimeKey = QStringLiteral("Thumb::MTime");
const QString SizeKey = QStringLiteral("Thumb::Size");
// The folder of this program's failures, by the thumbnail standard's fail/<program>-<version>.
const QString FailureFolder = QStringLiteral("fail/pellicora-5.0");

// What a URI path may hold as it is, as the desktop's own file URIs write it.
bool keptInUri(uchar byte)
{
    // Letters and digits are kept; every other byte of the encoded name, non-ASCII ones included,
    // is escaped unless listed below.
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= '0' && byte <= '9'))
        return true;
    // A zero byte is excluded explicitly, so it is always escaped.
    return byte != 0 && QByteArrayView("!$&'()*+,-./:=@_~").contains(char(byte));
}

// Creates the folder and any missing parent, each readable by its owner only.
bool makeFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).absolutePath();
    // The recursion ends at the root, whose absolute path is itself.
    if (parent != path && !makeFolder(parent))
        return false;
    // EEXIST also counts as success, covering a folder made in the meantime.
    return ::mkdir(QFile::encodeName(path).constData(), S_IRWXU) == 0 || errno == EEXIST;
}

} // namespace

ThumbnailCache ThumbnailCache::personal()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    // An unset or relative XDG_CACHE_HOME falls back to ~/.cache.
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return ThumbnailCache(base + QStringLiteral("/thumbnails"));
}

ThumbnailCache::ThumbnailCache(const QString& folder) : m_folder(folder) {}

QByteArray ThumbnailCache::uriOf(const QString& absolutePath)
{
    static const char Hex[] = "0123456789ABCDEF";
    QByteArray uri("file://");
    for (const char byte : QFile::encodeName(absolutePath)) {
        if (keptInUri(uchar(byte)))
            uri += byte;
        else
            uri.append('%').append(Hex[uchar(byte) >> 4]).append(Hex[uchar(byte) & 15]);
    }
    return uri;
}

QString ThumbnailCache::fileNameOf(const QByteArray& uri)
{
    // 32 hex digits plus .png.
    return QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) +
           QStringLiteral(".png");
}

QString ThumbnailCache::largePath(const QString& photoPath) const
{
    return m_folder + QStringLiteral("/large/") + fileNameOf(uriOf(photoPath));
}

QString ThumbnailCache::failurePath(const QString& photoPath) const
{
    return m_folder + u'/' + FailureFolder + u'/' + fileNameOf(uriOf(photoPath));
}

ThumbnailCache::Found ThumbnailCache::find(const QString& photoPath, Stamp stamp) const
{
    const QString uri = QString::fromLatin1(uriOf(photoPath));
    const QString modified = QString::number(stamp.mtime);
    const QString size = QString::number(stamp.size);
    // A thumbnail of another file, or of this one before it changed, is no thumbnail of it.
    // The keys are read with the picture: the reader's own list of texts splits them at
    // their first colon.
    const auto current = [&](const QString& path, int largest) -> QImage {
        if (!QFileInfo(path).isFile())
            return {};
        QImageReader reader(path, "png");
        const QSize pixels = reader.size();
        // The size is read from the header before any pixels are decoded, so an oversized PNG
        // costs no decode.
        if (pixels.isEmpty() || pixels.width() > largest || pixels.height() > largest)
            return {};
        const QImage image = reader.read();
        const QString storedSize = image.text(SizeKey);
        // A PNG without a size text still matches; the URI and modification time must match
        // exactly.
        if (image.text(UriKey) != uri || image.text(MTimeKey) != modified ||
            (!storedSize.isEmpty() && storedSize != size))
            return {};
        return image;
    };
    if (const QImage image = current(largePath(photoPath), LargeSize); !image.isNull())
        return {Found::State::Hit, image};
    // A failure mark for the current stamp means an earlier attempt failed: the caller gets Failed
    // and no image, and otherwise the default Found.
    if (!current(failurePath(photoPath), LargeSize).isNull())
        return {Found::State::Failed, {}};
    return {};
}

bool ThumbnailCache::store(const QString& photoPath, Stamp stamp, const QImage& large,
                           QSize photoSize) const
{
    QImage image = large;
    // Only larger images are shrunk: 4000 x 3000 becomes LargeSize wide and three quarters of
    // LargeSize high.
    if (image.width() > LargeSize || image.height() > LargeSize)
        image = image.scaled(LargeSize, LargeSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return write(largePath(photoPath), photoPath, stamp, image, photoSize);
}

bool ThumbnailCache::storeFailure(const QString& photoPath, Stamp stamp) const
{
    // A 1 x 1 transparent image carries only the texts that tie the failure to this stamp.
    QImage mark(1, 1, QImage::Format_ARGB32);
    mark.fill(Qt::transparent);
    // An empty photo size leaves out the width and height texts.
    return write(failurePath(photoPath), photoPath, stamp, mark, {});
}

bool ThumbnailCache::write(const QString& path, const QString& photoPath, Stamp stamp, QImage image,
                           QSize photoSize) const
{
    image.setText(UriKey, QString::fromLatin1(uriOf(photoPath)));
    image.setText(MTimeKey, QString::number(stamp.mtime));
    image.setText(SizeKey, QString::number(stamp.size));
    if (!photoSize.isEmpty()) {
        image.setText(QStringLiteral("Thumb::Image::Width"), QString::number(photoSize.width()));
        image.setText(QStringLiteral("Thumb::Image::Height"), QString::number(photoSize.height()));
    }
    image.setText(QStringLiteral("Software"), QStringLiteral("Pellicora 5.0"));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // zlib's fastest level: a few kilobytes more, a third of the time.
    writer.setCompression(1);
    if (!writer.write(image))
        return false;
    // Encoding comes first, so a failed encode creates no folders.
    if (!makeFolder(QFileInfo(path).absolutePath())) {
        qCInfo(lcOverview) << "thumbnail cache" << m_folder << "cannot be made";
        return false;
    }
    try {
        // The PNG goes in with one AtomicFile::replace; a new file is created owner-only.
        AtomicFile::replace(path, png, AtomicFile::Fallback::None, AtomicFile::NewFile::OwnerOnly);
    } catch (const IoError& error) {
        qCInfo(lcOverview) << "thumbnail not cached:" << error.what();
        return false;
    }
    return true;
}
