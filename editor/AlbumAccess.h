#pragma once

#include <QString>
#include <QStringView>

class TScheda;

// The card editor's reads and writes of its album: which record each command touches,
// worked out from the position on screen and the album's card count. Each operation opens
// the album, does its one read or write and closes it again; failures raise IoError.
namespace AlbumAccess {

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
        Show,        // the record at index was read: show it at position index + 1
        EmptyAlbum,  // nothing to show: the album holds no card
        Stay,        // at an end of the album: nothing happens
        BadPosition, // the position on screen is not one that can be moved from
    };
    Outcome outcome;
    int index = -1;
    bool clearPosition = false; // the position on screen becomes empty

    int position() const { return index + 1; }
};

// Pure: what a browse command does. An empty position means a card not yet in the album.
MoveStep planMove(Move command, QStringView position, int count);

// Opens (creating if needed) the album, reads the one record the plan names into buffer.
MoveStep move(const QString& albumPath, Move command, QStringView position, TScheda& buffer);

struct SaveStep
{
    enum class Outcome
    {
        Appended,    // a new card, now at position
        Overwritten, // the stored card at position
        BadPosition, // the position on screen names no stored card; nothing was written
    };
    Outcome outcome;
    int position = 0;
};

// Writes the record: appended when the position is empty, else over the stored card there.
SaveStep save(const QString& albumPath, QStringView position, const TScheda& record);

} // namespace AlbumAccess
