#include "editor/AlbumAccess.h"

#include "storage/AlbumFile.h"

namespace AlbumAccess {

namespace {
using Outcome = MoveStep::Outcome;

MoveStep show(qint64 position)
{
    return {Outcome::Show, position};
}
} // namespace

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
        if (position == 1)
            return {Outcome::Stay};
        if (count == 0)
            return {Outcome::EmptyAlbum};
        return show(position ? *position - 1 : 1);
    }
    return {Outcome::Stay};
}

MoveStep move(const QString& albumPath, Move command, Position position, TScheda& buffer)
{
    AlbumFile album(albumPath);
    const MoveStep step = planMove(command, position, album.count());
    if (step.outcome == Outcome::Show) {
        album.seek(step.position);
        album.read(buffer);
    }
    album.close();
    return step;
}

SaveStep save(const QString& albumPath, Position position, const TScheda& shown,
              const TScheda& record, const std::function<void(qint64 position)>& written)
{
    AlbumFile album(albumPath);
    const AlbumFile::Lock lock = album.lockExclusive();
    SaveStep step{SaveStep::Outcome::Overwritten, position.value_or(0)};
    if (!position)
        step = {SaveStep::Outcome::Appended, album.append(record)};
    else if (album.overwriteIfUnchanged(*position, shown, record) ==
             AlbumFile::OverwriteOutcome::Changed)
        return {SaveStep::Outcome::Changed, *position};
    written(step.position);
    return step;
}

} // namespace AlbumAccess
