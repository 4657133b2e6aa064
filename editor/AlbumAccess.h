#pragma once

#include <QString>
#include <functional>
#include <optional>

class TScheda;

// The card editor's reads and writes of its album: which record each command touches,
// worked out from the position of the card on screen and the album's card count. Each
// operation opens the album, does its one read or write and closes it again; failures,
// a position past the album's end among them, raise IoError.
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
        Show,       // the record at index was read: show it at position index + 1
        EmptyAlbum, // nothing to show: the album holds no card
        Stay,       // at an end of the album: nothing happens
    };
    Outcome outcome;
    qint64 index = -1;
    bool clearPosition = false; // the card on screen loses its position

    qint64 position() const { return index + 1; }
};

// Pure: what a browse command does.
MoveStep planMove(Move command, Position position, qint64 count);

// Opens (creating if needed) the album, reads the one record the plan names into buffer.
MoveStep move(const QString& albumPath, Move command, Position position, TScheda& buffer);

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
};

// Writes the record: appended for a card without a position, else over the stored card,
// as long as that still holds the bytes shown. Then, with the album still locked so that
// the card and what goes with it come from one save, runs written with its position.
SaveStep save(const QString& albumPath, Position position, const TScheda& shown,
              const TScheda& record, const std::function<void(qint64 position)>& written);

} // namespace AlbumAccess
