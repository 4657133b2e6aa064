#pragma once

#include <QString>
#include <optional>

class AlbumFile;
class Photo;
class TScheda;

// The card editor's reads and writes of its album: which record each command touches,
// worked out from the position of the card on screen and the album's card count. Each
// operation opens the album, does its one read or write and closes it again; failures,
// a position past the album's end among them, raise IoError. New cards with their photos,
// from the editor and from an import alike, are stored by appendWithPhoto.
namespace AlbumAccess {

// The position (from 1) of the card on screen; none for a card not yet in the album.
using Position = std::optional<qint64>;

enum class Move
{
    First,
    Previous,
    Next,
    Last
};

struct MoveStep
{
    enum class Outcome
    {
        Show,       // the card at position was read: show it
        EmptyAlbum, // nothing to show: the album holds no card
        Stay,       // at an end of the album: nothing happens
    };
    Outcome outcome;
    qint64 position = 0;
    bool clearPosition = false; // the card on screen loses its position
};

// Pure: what a browse command does.
MoveStep planMove(Move command, Position position, qint64 count);

// Opens (creating if needed) the album, reads the one record the plan names into buffer.
MoveStep move(const QString& albumPath, Move command, Position position, TScheda& buffer);

// Where the photos of an album's cards are stored.
struct PhotoPlace
{
    QString programFolder;
    QString albumName;
};

// What becomes of a new card whose photo cannot be written.
enum class WithoutPhoto
{
    Refused, // the card is not appended either
    Saved,   // the card is appended all the same, and shows the placeholder
};

struct NewCard
{
    qint64 position = 0;
    bool photoStored = false;
};

// Appends a new card with its photo as one step for every other program, under the album's
// exclusive lock, in the one order that leaves nothing half-made: the photo is written to a
// temporary file beside its name and synced, the card is appended and synced, and only then
// does the photo take its name. A failure or a kill therefore never leaves a photo under the
// name of a card that is not there, which the next card appended would show as its own; at
// worst it leaves the temporary file, or the card without its photo. A photo left under the
// new card's name before is replaced, as a card's first save always replaced it. The photo
// must have been read, checked and encoded (jpegBytes) before: nothing slow happens under the
// lock. A null photo appends the card alone. IoError when the card is not appended.
NewCard appendWithPhoto(AlbumFile& album, const TScheda& record, const Photo& photo,
                        const PhotoPlace& place, WithoutPhoto withoutPhoto);

// Opens (creating if needed) the album and reads the card at position (from 1) into buffer,
// as browsing to it would.
void read(const QString& albumPath, qint64 position, TScheda& buffer);

struct SaveStep
{
    enum class Outcome
    {
        Appended,    // a new card, now at position
        Overwritten, // the stored card at position
        Changed,     // another program saved the stored card since it was shown: not written
    };
    Outcome outcome;
    qint64 position = 0;
    bool photoStored = false;
};

// Writes the record: appended with its photo for a card without a position (a photo that
// cannot be written does not keep the card out), else over the stored card, as long as that
// still holds the bytes shown, and the photo after it under the same lock. A null photo leaves
// the stored one as it is.
SaveStep save(const QString& albumPath, Position position, const TScheda& shown,
              const TScheda& record, const Photo& photo, const PhotoPlace& place);

} // namespace AlbumAccess
