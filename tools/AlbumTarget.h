#pragma once

#include <QString>
#include <optional>

// The albums that the commands writing into one accept: they never create an album.
namespace AlbumTarget {

QString howAlbumsAreMade();

// Why command refuses the path, or nothing when it names an album it may write: an existing
// regular file, not a symbolic link, whose name ends with .alb.
std::optional<QString> writeRefusal(const QString& path, QLatin1StringView command);

} // namespace AlbumTarget
