#include "overview/ContactSheetCards.h"

#include "overview/ThumbnailSource.h"
#include "storage/AlbumFile.h"
#include "storage/PhotoStore.h"

#include <QBuffer>
#include <QImageWriter>
#include <QThread>
#include <QThreadPool>

namespace ContactSheetCards {

namespace {

// Quality of the cells' pictures as held until printed: a sheet of a large album keeps
// each one in a few tens of kilobytes.
constexpr int HeldQuality = 92;

Photo held(const QImage& image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(HeldQuality);
    return writer.write(image) ? Photo::fromJpegBytes(jpeg) : Photo::fromImage(image);
}

} // namespace

QList<ContactSheet::Card> read(const QString& albumPath, const QString& programFolder,
                               const QString& albumName, const StandIns& standIns)
{
    QList<ContactSheet::Card> cards;
    {
        AlbumFile album = AlbumFile::openForReading(albumPath);
        album.scan([&cards](qint64 position, const TScheda& card) {
            cards.append({position, card.text(SchedaField::Titolo), {}});
        });
    }
    QThreadPool pool;
    pool.setMaxThreadCount(QThread::idealThreadCount());
    const QSize pixels = ContactSheet::picturePixels();
    // Each task fills its own card; the list is not resized meanwhile.
    for (ContactSheet::Card& card : cards) {
        pool.start([&card, &standIns, pixels,
                    path = PhotoStore::photoPath(programFolder, albumName, card.position)] {
            const ThumbnailSource::Picture picture = ThumbnailSource::read(path, pixels);
            switch (picture.outcome) {
            case ThumbnailSource::Picture::Outcome::Picture:
                card.picture = held(picture.image);
                break;
            case ThumbnailSource::Picture::Outcome::Missing:
                card.picture = standIns.missing;
                break;
            case ThumbnailSource::Picture::Outcome::Broken:
                card.picture = standIns.broken;
                break;
            }
        });
    }
    pool.waitForDone();
    return cards;
}

} // namespace ContactSheetCards
