#pragma once

#include <QString>
#include <optional>

// What the commands take as an album: a regular file whose name ends with .alb, in any
// case. Every command that reads or writes one asks here first, so that all of them refuse
// the same paths in the same words.
namespace AlbumCheck {

QString howAlbumsAreMade();

// Why a command refuses to read the path as an album, or nothing when it may.
std::optional<QString> readRefusal(const QString& path);

// Why command refuses to write into the path, or nothing when it may: the commands never
// create an album, and never write through a symbolic link.
std::optional<QString> writeRefusal(const QString& path, QLatin1StringView command);

// Why a command refuses to write photos for the album at path, or nothing when it may: the
// photos of another album would have the same names.
std::optional<QString> photoRefusal(const QString& path);

} // namespace AlbumCheck
