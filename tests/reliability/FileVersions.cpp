/*
 * Builds numbered versions of three files that are each replaced as a whole, and writes them
 * through the program's own writers. The store gets an enciphered password made from n. The photo
 * of card 1 in "Album" gets one of the pictures passed in. The export gets its table with n
 * stamped into the notes. Each version depends only on n and, for the photo, on the picture list,
 * so a separate checker can rebuild what any printed version must look like.
 */
#include "FileVersions.h"

#include "outputs/ExcelSheet.h"
#include "outputs/ExportTable.h"
#include "security/Crypt.h"
#include "security/PasswordStore.h"
#include "storage/PhotoStore.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

namespace FileVersions {

QString password(qint64 n)
{
    // Steps of 37 modulo 255 never repeat a length for consecutive n. For example, n=1 gives 38
    // characters and n=2 gives 75.
    const int length = int(1 + (n * 37) % 255);
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(char16_t(u'A' + (n + i) % 26));
    return text;
}

void writeStore(const QString& programFolder, qint64 n)
{
    PasswordStore(programFolder).write(Crypt::EncryptText(password(n)));
}

QList<QByteArray> photoPictures()
{
    // Noise compresses badly, so the files are large and writing them takes a while.
    QList<QByteArray> pictures;
    // The fixed seed makes every call produce the same three pictures.
    QRandomGenerator random(7);
    for (const QSize size : {QSize(1200, 900), QSize(900, 700), QSize(1400, 1000)}) {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[x] = random.generate() | 0xFF000000u;
        }
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // Encodes into memory. The write's result is not looked at.
        QImageWriter(&buffer, "jpeg").write(image);
        pictures << buffer.data();
    }
    return pictures;
}

QString photoPath(const QString& programFolder)
{
    return PhotoStore::photoPath(programFolder, QStringLiteral("Album"), 1);
}

bool writePhoto(const QString& programFolder, const QList<QByteArray>& pictures, qint64 n)
{
    // The picture chosen cycles with n: n=4 picks pictures[1] out of three.
    return PhotoStore::writePhoto(Photo::fromJpegBytes(pictures[n % pictures.size()]),
                                  programFolder, QStringLiteral("Album"), 1);
}

QString exportPath(const QString& programFolder)
{
    return programFolder + ExcelSheet::fileName();
}

void writeExport(ExportTable& table, const QString& programFolder, qint64 n)
{
    // At both ends, so that the first rows of one version and the last of another match
    // neither.
    for (const int row : {0, table.rowCount() - 1})
        table.setData(table.index(row, colNote), QStringLiteral("versione %1").arg(n));
    ExcelSheet::save(table, exportPath(programFolder));
}

} // namespace FileVersions
