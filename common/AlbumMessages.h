#pragma once

#include <QString>
#include <limits>

// What the windows that read an album say when it cannot be read, holds no card, or holds
// more cards than they can list.
namespace AlbumMessages {

// The most cards a window lists: its views count their rows in int.
constexpr qint64 MostListed = std::numeric_limits<int>::max();

QString accessError();
QString emptyAlbum();
QString tooManyCards(qint64 cards);

} // namespace AlbumMessages
