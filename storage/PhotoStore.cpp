#include "storage/PhotoStore.h"

#include "common/TextRules.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace PhotoStore {

QString photoFolder(const QString& programFolder)
{
    return programFolder + QStringLiteral("Album_Fotografico");
}

QString photoPath(const QString& programFolder, const QString& albumName, qint64 position)
{
    return photoFolder(programFolder) + QLatin1Char('/') + TextRules::trimmed(albumName) +
           QStringLiteral("_Foto_") + QString::number(position) + QStringLiteral(".jpg");
}

bool ensurePhotoFolder(const QString& programFolder)
{
    // mkpath also fails when a file stands where a folder should be.
    return QDir().mkpath(QFileInfo(photoFolder(programFolder)).absoluteFilePath());
}

PhotoReader::Result readPhotoFile(const QString& programFolder, const QString& albumName,
                                  qint64 position)
{
    if (!ensurePhotoFolder(programFolder))
        return {Photo(), PhotoReader::Outcome::Missing, QStringLiteral("non esiste")};
    return PhotoReader::read(photoPath(programFolder, albumName, position));
}

Photo readPhoto(const QString& programFolder, const QString& albumName, qint64 position)
{
    return readPhotoFile(programFolder, albumName, position).photo;
}

bool writePhoto(const Photo& photo, const QString& programFolder, const QString& albumName,
                qint64 position)
{
    if (photo.isNull() || !ensurePhotoFolder(programFolder))
        return false;
    return photo.saveJpeg(photoPath(programFolder, albumName, position));
}

QString attachmentFolder(const QString& programFolder)
{
    return programFolder + QStringLiteral("Documenti_Allegati");
}

QString attachmentPath(const QString& programFolder, const QString& fileName)
{
    // Only the bare name counts: a name read from a damaged or foreign album must not
    // point outside the attachment folder. Albums made on Windows separate with a backslash.
    const qsizetype lastSeparator =
        std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const QString bareName = fileName.mid(lastSeparator + 1);
    if (bareName.isEmpty() || bareName == QLatin1String(".") || bareName == QLatin1String(".."))
        return {};
    return attachmentFolder(programFolder) + QLatin1Char('/') + bareName;
}

} // namespace PhotoStore
