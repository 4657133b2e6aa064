#include "editor/PhotoCopy.h"

#include "storage/Photo.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace PhotoCopy {

bool save(const Photo& photo, const QString& path)
{
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format == "jpg" || format == "jpeg")
        return photo.saveJpeg(path);
    if (photo.isNull() || !QImageWriter::supportedImageFormats().contains(format))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    if (!writer.write(photo.render(photo.size()))) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace PhotoCopy
