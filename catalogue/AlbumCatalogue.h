#pragma once

#include <QString>
#include <QStringList>

// The albums of a program folder: every album file directly inside it.
namespace AlbumCatalogue {

// The file names of the album files ("*.alb", extension in any letter case, as on Windows),
// sub-folders not searched, in list order (lessForList).
QStringList albumFiles(const QString& programFolder);

// The list order: by character code, the letters a-z counted as A-Z.
bool lessForList(const QString& a, const QString& b);

// "Sono stati creati N album fotografici."
QString countText(qsizetype count);

// True when the album name is taken: its file, or an album file whose name differs only in
// the letter case of the extension, exists (both would share the album's photo names). Names
// are compared as the file system does, letter case included on Linux.
bool isNameInUse(const QString& programFolder, const QString& name);

// The other album files of the folder whose cards' photos would take the same names as those
// of the album file given, and overwrite them: photo names are made from the album name
// trimmed, and the extension is cut in any letter case. Names are compared as the file
// system does otherwise, letter case included on Linux.
QStringList photoSharers(const QString& programFolder, const QString& albumFileName);

// Creates the album file empty; never replaces an existing file. Raises IoError.
void createEmpty(const QString& path);

} // namespace AlbumCatalogue
