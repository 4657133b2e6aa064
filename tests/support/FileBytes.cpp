/*
 * Whole-file helpers over QFile. A write that stores fewer bytes than it was given counts as
 * failed, and a file that cannot be opened reads as empty.
 */
#include "FileBytes.h"

#include <QFile>

namespace FileBytes {

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace FileBytes
