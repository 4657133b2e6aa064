#include "editor/AlbumAccess.h"

#include "common/TextRules.h"
#include "storage/AlbumFile.h"

#include <optional>

namespace AlbumAccess {

namespace {
using Outcome = MoveStep::Outcome;

MoveStep show(int index)
{
    return {Outcome::Show, index};
}

// The stored position a label holds, or nothing when it holds no number.
std::optional<int> number(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}
} // namespace

MoveStep planMove(Move command, QStringView position, int count)
{
    const QString text = TextRules::trimmed(position);
    switch (command) {
    case Move::First:
        return count == 0 ? MoveStep{Outcome::EmptyAlbum} : show(0);
    case Move::Last:
        return count == 0 ? MoveStep{Outcome::EmptyAlbum} : show(count - 1);
    case Move::Next: {
        if (count == 0)
            return {Outcome::EmptyAlbum, -1, true};
        // A card not yet in the album counts as position 0.
        const std::optional<int> current = text.isEmpty() ? 0 : number(text);
        if (!current || *current < 0)
            return {Outcome::BadPosition};
        return *current < count ? show(*current) : MoveStep{Outcome::Stay};
    }
    case Move::Previous: {
        if (text == QLatin1String("1"))
            return {Outcome::Stay};
        if (count == 0)
            return {Outcome::EmptyAlbum};
        if (text.isEmpty())
            return show(0);
        const std::optional<int> current = number(text);
        if (!current || *current < 2 || *current - 2 >= count)
            return {Outcome::BadPosition};
        return show(*current - 2);
    }
    }
    return {Outcome::BadPosition};
}

MoveStep move(const QString& albumPath, Move command, QStringView position, TScheda& buffer)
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

SaveStep save(const QString& albumPath, QStringView position, const TScheda& record)
{
    AlbumFile album(albumPath);
    const QString text = TextRules::trimmed(position);
    if (text.isEmpty()) {
        const int appended = album.append(record);
        album.close();
        return {SaveStep::Outcome::Appended, appended};
    }
    // Only a card that is in the album can be overwritten: never write past its end.
    const std::optional<int> stored = number(text);
    if (!stored || *stored < 1 || *stored > album.count()) {
        album.close();
        return {SaveStep::Outcome::BadPosition};
    }
    album.overwrite(*stored, record);
    album.close();
    return {SaveStep::Outcome::Overwritten, *stored};
}

} // namespace AlbumAccess
