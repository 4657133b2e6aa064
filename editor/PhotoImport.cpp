/*
 * Turns one picture file at a time into a new album card. It reads and encodes the photo, sets the
 * title from the file name and the date and camera from EXIF, then appends the card and its photo
 * together through AlbumAccess::appendWithPhoto. The album is opened anew for each file and held
 * only for the append. Step reports each outcome, and photoNotNamed words the case of a card
 * stored without its photo.
 */
#include "editor/PhotoImport.h"

#include "editor/AlbumAccess.h"
#include "editor/CardForm.h"
#include "editor/PhotoFacts.h"
#include "storage/AlbumFile.h"
#include "storage/PhotoExif.h"
#include "storage/PhotoReader.h"
#include "storage/PhotoStore.h"

#include <QFileInfo>

PhotoImport::PhotoImport(const QString& programFolder, const QString& albumPath,
                         const QString& albumName)
    : m_programFolder(programFolder), m_albumPath(albumPath), m_albumName(albumName)
{
}

PhotoImport::Step PhotoImport::add(const QString& path)
{
    // Read, checked and encoded before the album is locked: however long a photo takes, no
    // other program waits for it.
    const PhotoReader::Result read = PhotoReader::read(path);
    // A file that cannot be read as a picture yields position 0 and the reader's reason; no album
    // is opened and nothing is written.
    if (read.photo.isNull())
        return {.position = 0, .dated = false, .photoStored = false, .skipped = read.reason};
    CardTexts texts;
    CardFields::at(texts, SchedaField::Titolo) = QFileInfo(path).completeBaseName();
    // The EXIF block is taken from the photo's encoded JPEG bytes, not from the source file.
    PhotoFacts::fillEmpty(texts, PhotoExif::read(read.photo.jpegBytes()));
    TScheda record;
    CardFields::fill(record, texts);

    AlbumFile album = AlbumFile::openExisting(m_albumPath, AlbumFile::Links::Refuse);
    const AlbumAccess::NewCard stored =
        AlbumAccess::appendWithPhoto(album, record, read.photo, {m_programFolder, m_albumName},
                                     AlbumAccess::WithoutPhoto::Refused);
    return {.position = stored.position,
            .dated = !CardFields::at(texts, SchedaField::Data).isEmpty(),
            .photoStored = stored.photoStored,
            .skipped = {}};
}

QString PhotoImport::photoNotNamed(qint64 position) const
{
    return QStringLiteral("impossibile dare alla foto della scheda %1 il suo nome %2; la scheda "
                          "resta senza foto")
        .arg(position)
        .arg(PhotoStore::photoPath(m_programFolder, m_albumName, position));
}
