#include "editor/AlbumAccess.h"

#include "storage/AlbumFile.h"
#include "storage/IoError.h"

namespace AlbumAccess {

namespace {
using Outcome = MoveStep::Outcome;

MoveStep show(qint64 index)
{
    return {Outcome::Show, index};
}
} // namespace

MoveStep planMove(Move command, Position position, qint64 count)
{
    switch (command) {
    case Move::First:
        return count == 0 ? MoveStep{Outcome::EmptyAlbum} : show(0);
    case Move::Last:
        return count == 0 ? MoveStep{Outcome::EmptyAlbum} : show(count - 1);
    case Move::Next: {
        if (count == 0)
            return {Outcome::EmptyAlbum, -1, true};
        // A card not yet in the album counts as position 0.
        const qint64 current = position.value_or(0);
        return current < count ? show(current) : MoveStep{Outcome::Stay};
    }
    case Move::Previous:
        if (position == 1)
            return {Outcome::Stay};
        if (count == 0)
            return {Outcome::EmptyAlbum};
        return show(position ? *position - 2 : 0);
    }
    return {Outcome::Stay};
}

MoveStep move(const QString& albumPath, Move command, Position position, TScheda& buffer)
{
    AlbumFile album(albumPath);
    const MoveStep step = planMove(command, position, album.count());
    if (step.outcome == Outcome::Show) {
        album.seek(step.index);
        album.read(buffer);
    }
    album.close();
    return step;
}

void read(const QString& albumPath, qint64 position, TScheda& buffer)
{
    AlbumFile album(albumPath);
    if (position < 1 || position > album.count())
        throw IoError(
            QStringLiteral("l'album %1 non ha la scheda %2").arg(albumPath).arg(position));
    album.seek(position - 1);
    album.read(buffer);
    album.close();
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
