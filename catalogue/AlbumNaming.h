#pragma once

#include <QString>

// How an album's name becomes its file in the program folder, and which names cannot.
namespace AlbumNaming {

// Why a (trimmed, non-empty) name cannot be an album name.
enum class Problem
{
    None,
    PathSeparator,    // '/' or '\': the file would land in another folder
    ControlCharacter, // NUL, or any other control character
    DotName,          // "." or ".."
    TooLong,          // the album file, or the photo of one of its cards, would have a
                      // longer name than the file system holds
};

// The longest file name, in bytes, that the file system holds.
inline constexpr int MaxFileNameBytes = 255;

Problem check(QStringView name);

// "<name>.alb"
QString fileName(QStringView name);
// The album name of an album file name: the name less its last four characters.
QString albumNameOf(QStringView fileName);

// The characters the name field swallows when typed; pasted text is not filtered.
bool isSwallowedWhenTyped(QChar c);

} // namespace AlbumNaming
