#pragma once

#include <QString>
#include <QStringList>

// Which files a shoot's import takes, and in which order they become cards.
namespace ImportOrder {

// The name patterns of the pictures an import takes ("*.jpg" ...), for the file dialog.
QStringList picturePatterns();

// The pictures directly in folder, not in its subfolders, by name.
QStringList picturesIn(const QString& folder);

// The files by the date the photo was taken (EXIF), then by file name; the files without
// a date last, by name.
QStringList byDateTaken(const QStringList& paths);

} // namespace ImportOrder
