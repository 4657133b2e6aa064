#include "editor/PhotoImport.h"

#include "editor/CardForm.h"
#include "editor/PhotoFacts.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "storage/Photo.h"
#include "storage/PhotoExif.h"
#include "storage/PhotoStore.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Why a file that made no photo cannot be imported.
QString unreadable(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return QStringLiteral("non esiste");
    if (!file.isFile() || !file.isReadable())
        return QStringLiteral("non si può leggere");
    return QStringLiteral("non è un'immagine");
}

} // namespace

PhotoImport::PhotoImport(const QString& programFolder, const QString& albumPath,
                         const QString& albumName)
    : m_programFolder(programFolder), m_albumPath(albumPath), m_albumName(albumName)
{
}

PhotoImport::Step PhotoImport::add(const QString& path)
{
    // The header is the check: decoding a whole camera file only to look at it would cost
    // more than the rest of the import, and its bytes are kept as they are.
    const Photo photo = Photo::fromFile(path);
    if (photo.isNull())
        return {0, false, unreadable(path)};
    CardTexts texts;
    CardFields::at(texts, SchedaField::Titolo) = QFileInfo(path).completeBaseName();
    PhotoFacts::fillEmpty(texts, PhotoExif::read(photo.jpegBytes()));
    TScheda record;
    CardFields::fill(record, texts);
    const bool dated = !CardFields::at(texts, SchedaField::Data).isEmpty();

    AlbumFile album = AlbumFile::openExisting(m_albumPath, AlbumFile::Links::Refuse);
    // Nobody else's card can take a position between our photo and our card.
    const AlbumFile::Lock lock = album.lockExclusive();
    // The photo goes first, so that no card is ever without its photo.
    const qint64 position = album.count() + 1;
    const QString photoPath = PhotoStore::photoPath(m_programFolder, m_albumName, position);
    if (!PhotoStore::writePhoto(photo, m_programFolder, m_albumName, position))
        throw IoError(QStringLiteral("impossibile scrivere la foto %1").arg(photoPath));
    try {
        album.append(record);
    } catch (const IoError&) {
        QFile::remove(photoPath); // it belongs to no card
        throw;
    }
    return {position, dated, {}};
}
