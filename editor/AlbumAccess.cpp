/*
 * Reads, moves between and saves an album's cards through AlbumFile. planMove works out a
 * navigation step from the current position and the card count alone; move and read then open the
 * file and read the card into the buffer. appendWithPhoto holds an exclusive lock and writes the
 * photo to a temporary AtomicFile before appending the card. It names the photo only once the card
 * exists. save appends a new card, or overwrites a shown card under the lock only if it has not
 * changed on disk.
 */
#include "editor/AlbumAccess.h"

#include "common/Logging.h"
#include "storage/AlbumFile.h"
#include "storage/AtomicFile.h"
#include "storage/IoError.h"
#include "storage/PhotoStore.h"

#include <optional>

namespace AlbumAccess {

namespace {
using Outcome = MoveStep::Outcome;

MoveStep show(qint64 position)
{
    return {Outcome::Show, position};
}
} // namespace

// Positions count from 1. For example, Next from position 3 with a count of 3 gives Stay, and Next
// from a card not yet in the album with a count of 5 shows 1.
MoveStep planMove(Move command, Position position, qint64 count)
{
    switch (command) {
    case Move::First:
        return count == 0 ? MoveStep{Outcome::EmptyAlbum} : show(1);
    case Move::Last:
        return count == 0 ? MoveStep{Outcome::EmptyAlbum} : show(count);
    case Move::Next: {
        if (count == 0)
            return {Outcome::EmptyAlbum, 0, true};
        // A card not yet in the album counts as position 0.
        const qint64 current = position.value_or(0);
        return current < count ? show(current + 1) : MoveStep{Outcome::Stay};
    }
    case Move::Previous:
        // This is checked before the count, so Previous from position 1 gives Stay even for an
        // empty album.
        if (position == 1)
            return {Outcome::Stay};
        if (count == 0)
            return {Outcome::EmptyAlbum};
        // Without a position, Previous shows card 1.
        return show(position ? *position - 1 : 1);
    }
    // Reached only for a Move value outside the listed cases.
    return {Outcome::Stay};
}

MoveStep move(const QString& albumPath, Move command, Position position, TScheda& buffer)
{
    AlbumFile album(albumPath);
    // The plan uses the count read from the file at this moment, not one kept by the caller.
    const MoveStep step = planMove(command, position, album.count());
    if (step.outcome == Outcome::Show) {
        album.seek(step.position);
        album.read(buffer);
    }
    album.close();
    return step;
}

void read(const QString& albumPath, qint64 position, TScheda& buffer)
{
    AlbumFile album(albumPath);
    // Position 0, or a position past the last card, throws IoError naming the album path and the
    // position.
    if (position < 1 || position > album.count())
        throw IoError(
            QStringLiteral("l'album %1 non ha la scheda %2").arg(albumPath).arg(position));
    album.seek(position);
    album.read(buffer);
    album.close();
}

NewCard appendWithPhoto(AlbumFile& album, const TScheda& record, const Photo& photo,
                        const PhotoPlace& place, WithoutPhoto withoutPhoto)
{
    // The lock is a local object that lives until the function returns, so it covers the photo
    // writing, the append and the commit.
    const AlbumFile::Lock lock = album.lockExclusive();
    // Nobody else appends under the lock: the card will take the position after the last.
    const qint64 position = album.count() + 1;
    std::optional<AtomicFile> photoFile;
    // With a null photo, no photo file is made: the card is appended and photoStored is false.
    if (!photo.isNull()) {
        try {
            if (!PhotoStore::ensurePhotoFolder(place.programFolder))
                throw IoError(QStringLiteral("impossibile creare la cartella %1")
                                  .arg(PhotoStore::photoFolder(place.programFolder)));
            const QByteArray jpeg = photo.jpegBytes();
            if (jpeg.isEmpty())
                throw IoError(QStringLiteral("impossibile codificare la foto in JPEG"));
            photoFile.emplace(
                PhotoStore::photoPath(place.programFolder, place.albumName, position));
            photoFile->write(jpeg);
            photoFile->sync();
        } catch (const IoError& error) {
            // With Refused, the error propagates before any card is appended. Otherwise the
            // failure is logged, and the card is saved without a photo.
            if (withoutPhoto == WithoutPhoto::Refused)
                throw;
            qCInfo(lcEditor) << "photo of the new card" << position
                             << "not written:" << error.what();
            photoFile.reset();
        }
    }
    // A failure here removes the temporary photo with photoFile.
    album.append(record);
    if (!photoFile)
        return {position, false};
    try {
        // The photo is given its final name only after the card exists, so a photo never appears
        // for a card position that was not written.
        photoFile->commit();
    } catch (const IoError& error) {
        // The card stays: cards are never taken away. It shows the placeholder.
        qCInfo(lcEditor) << "photo of card" << position << "not named:" << error.what();
        return {position, false};
    }
    return {position, true};
}

SaveStep save(const QString& albumPath, Position position, const TScheda& shown,
              const TScheda& record, const Photo& photo, const PhotoPlace& place)
{
    photo.jpegBytes(); // encoded now, before other programs have to wait for the lock
    AlbumFile album(albumPath);
    // A card not yet in the album is appended. WithoutPhoto::Saved keeps a photo failure from
    // blocking the card.
    if (!position) {
        const NewCard card = appendWithPhoto(album, record, photo, place, WithoutPhoto::Saved);
        return {SaveStep::Outcome::Appended, card.position, card.photoStored};
    }
    // The card and its photo come from one save for every other program.
    const AlbumFile::Lock lock = album.lockExclusive();
    if (album.overwriteIfUnchanged(*position, shown, record) ==
        AlbumFile::OverwriteOutcome::Changed)
        return {SaveStep::Outcome::Changed, *position};
    // This is false when there is no photo; otherwise it is the result of writePhoto for this
    // position.
    const bool stored = !photo.isNull() && PhotoStore::writePhoto(photo, place.programFolder,
                                                                  place.albumName, *position);
    return {SaveStep::Outcome::Overwritten, *position, stored};
}

} // namespace AlbumAccess
