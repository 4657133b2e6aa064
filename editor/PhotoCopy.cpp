/*
 * Writes a card's picture to a file the user chose, in the format its extension names.
 */
#include "editor/PhotoCopy.h"

#include "storage/Photo.h"

#include <QFileInfo>

namespace PhotoCopy {

bool save(const Photo& photo, const QString& path)
{
    return photo.saveAs(path, QFileInfo(path).suffix().toLower().toLatin1());
}

} // namespace PhotoCopy
