#include "editor/ImportOrder.h"

#include "storage/PhotoExif.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace ImportOrder {

namespace {

// The EXIF block sits at the head of a JPEG: reading a whole camera file only to sort it
// would cost as much as the import itself.
constexpr qint64 ExifHead = 256 * 1024;

struct Sorted
{
    QString path;
    QString taken;  // "yyyy:MM:dd HH:mm:ss", sortable as text; empty when unknown
    QString folded; // the file name, for an order that ignores letter case
    QString name;
};

QString dateTaken(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    const PhotoExif exif = PhotoExif::read(file.read(ExifHead));
    return exif.date().isValid() ? exif.dateTaken : QString();
}

} // namespace

QStringList picturePatterns()
{
    return {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.jpe"),
            QStringLiteral("*.bmp"), QStringLiteral("*.png"),  QStringLiteral("*.tif"),
            QStringLiteral("*.tiff")};
}

QStringList picturesIn(const QString& folder)
{
    const QDir dir(folder);
    QStringList pictures;
    for (const QString& name : dir.entryList(picturePatterns(), QDir::Files, QDir::Name))
        pictures << dir.filePath(name);
    return pictures;
}

QStringList byDateTaken(const QStringList& paths)
{
    QList<Sorted> files;
    files.reserve(paths.size());
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        files.append({path, dateTaken(path), name.toCaseFolded(), name});
    }
    std::stable_sort(files.begin(), files.end(), [](const Sorted& a, const Sorted& b) {
        if (a.taken.isEmpty() != b.taken.isEmpty())
            return b.taken.isEmpty(); // the dated ones first
        if (a.taken != b.taken)
            return a.taken < b.taken;
        if (a.folded != b.folded)
            return a.folded < b.folded;
        return a.name < b.name;
    });
    QStringList sorted;
    for (const Sorted& file : files)
        sorted << file.path;
    return sorted;
}

} // namespace ImportOrder
