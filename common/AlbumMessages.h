#pragma once

#include <QString>

// What the windows that read an album say when it cannot be read or holds no card.
namespace AlbumMessages {

QString accessError();
QString emptyAlbum();

} // namespace AlbumMessages
