/*
 * Tests PhotoCopy::save, which writes a photo to a path in the image format its extension names,
 * ignoring case. It returns false and writes nothing when the extension is unknown or missing, or
 * when the folder does not exist. A JPEG target must receive the photo's original bytes rather
 * than a fresh encoding.
 */
#include "AlbumFixtures.h"
#include "editor/PhotoCopy.h"
#include "storage/Photo.h"
#include "support/FileBytes.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace AlbumFixtures;

class TestPhotoCopy : public QObject
{
    Q_OBJECT

private slots:
    void encodedAsTheExtensionSays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format"); // empty: nothing can be written

        QTest::newRow("jpg") << "Foto.jpg" << QByteArray("jpeg");
        QTest::newRow("upper-case jpeg") << "FOTO.JPEG" << QByteArray("jpeg");
        QTest::newRow("bitmap") << "Foto.bmp" << QByteArray("bmp");
        QTest::newRow("png") << "Foto.png" << QByteArray("png");
        QTest::newRow("unknown extension") << "Foto.xyz" << QByteArray();
        QTest::newRow("no extension") << "Foto" << QByteArray();
    }
    void encodedAsTheExtensionSays()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        // The pictureFile fixture gives a 64 by 48 JPEG, which is the size each written format
        // must keep.
        const QByteArray original = pictureFile("JPEG", QColor(200, 40, 40));
        const Photo photo = Photo::fromJpegBytes(original);

        QCOMPARE(PhotoCopy::save(photo, path), !format.isEmpty());
        if (format.isEmpty()) {
            QVERIFY(!QFile::exists(path));
            return;
        }
        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), QSize(64, 48));
        if (format == "jpeg")
            QCOMPARE(FileBytes::read(path), original); // the photo's own bytes, not encoded again
    }

    void unwritableFolderFails()
    {
        QTemporaryDir folder;
        const Photo photo = Photo::fromJpegBytes(pictureFile("JPEG", Qt::blue));
        // The folder manca does not exist, so the save must fail instead of creating it.
        QVERIFY(!PhotoCopy::save(photo, folder.filePath(QStringLiteral("manca/Foto.png"))));
    }
};

QTEST_GUILESS_MAIN(TestPhotoCopy)
#include "tst_PhotoCopy.moc"
