/*
 * Checks how PhotoStore names and reaches its photo and attachment folders under a program folder,
 * and the files inside them. Photo names are built from a trimmed album name and a position, and
 * attachment names are cut to their last component. Reads and writes create the photo folder and
 * fail when a plain file has its name. Each test runs in its own numbered subfolder of one
 * temporary directory, made by init, so files written by one test are never seen by the next.
 */
#include "storage/PhotoStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestPhotoStore : public QObject
{
    Q_OBJECT

private:
    // Removed with everything under it when the test object is destroyed; every per-test folder
    // lies inside it.
    QTemporaryDir m_folder;
    QString m_program; // a fresh program folder for each test, with its trailing separator
    // Counts the tests started so far; it is incremented before use, so the first test gets
    // subfolder 1, the second 2.
    int m_next = 0;

private slots:
    void init()
    {
        m_program = m_folder.filePath(QString::number(++m_next)) + '/';
        QVERIFY(QDir().mkpath(m_program));
    }

    void paths_data()
    {
        QTest::addColumn<QString>("album");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<QString>("name");
        // A photo name is the trimmed album, then _Foto_, then the position in decimal, then .jpg.
        QTest::newRow("plain") << "Villeggiature" << qint64(3) << "Villeggiature_Foto_3.jpg";
        QTest::newRow("no leading zeros added") << "A" << qint64(12) << "A_Foto_12.jpg";
        // Blanks at both ends, the tab included, are cut off; the space inside the album name
        // stays.
        QTest::newRow("trimmed") << " Mare 2024\t" << qint64(7) << "Mare 2024_Foto_7.jpg";
    }
    void paths()
    {
        QFETCH(QString, album);
        QFETCH(qint64, position);
        QFETCH(QString, name);
        QCOMPARE(PhotoStore::photoFolder(m_program), m_program + "Album_Fotografico");
        QCOMPARE(PhotoStore::photoPath(m_program, album, position),
                 m_program + "Album_Fotografico/" + name);
    }

    void attachmentPaths_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("inFolder");
        QTest::newRow("bare name") << "Contratto 2024.pdf"
                                   << "Contratto 2024.pdf";
        // Only the text after the last separator is kept, so no parent step survives into the
        // path.
        QTest::newRow("path keeps only its name") << "../../etc/passwd"
                                                  << "passwd";
        // Backslashes count as separators too, whatever platform the test runs on.
        QTest::newRow("windows path keeps only its name") << "..\\..\\unins000.dll"
                                                          << "unins000.dll";
        QTest::newRow("mixed separators") << "a\\b/c\\d.pdf"
                                          << "d.pdf";
        // No file name left: nothing in or above the folder is named.
        QTest::newRow("parent") << "a/.."
                                << "";
        QTest::newRow("windows parent") << "..\\.."
                                        << "";
        QTest::newRow("folder itself") << "."
                                       << "";
        QTest::newRow("ends with a separator") << "docs/"
                                               << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void attachmentPaths()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, inFolder);
        QCOMPARE(PhotoStore::attachmentFolder(m_program), m_program + "Documenti_Allegati");
        QCOMPARE(PhotoStore::attachmentPath(m_program, fileName),
                 inFolder.isEmpty() ? QString() : m_program + "Documenti_Allegati/" + inFolder);
    }

    void readingCreatesTheFolderEvenWithoutAPhoto()
    {
        // No photo exists yet, so the read gives a null Photo, yet the photo folder has been
        // created by the read.
        QVERIFY(PhotoStore::readPhoto(m_program, "A", 1).isNull());
        QVERIFY(QFileInfo(m_program + "Album_Fotografico").isDir());
    }

    void writtenPhotoReadsBack()
    {
        QImage image(12, 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(PhotoStore::writePhoto(Photo::fromImage(image), m_program, "A", 12));
        const QString file = m_program + "Album_Fotografico/A_Foto_12.jpg";
        QVERIFY(QFile::exists(file));
        // The album is given with blanks around it and still finds the file written under "A",
        // because the name is trimmed.
        const Photo read = PhotoStore::readPhoto(m_program, " A ", 12);
        QCOMPARE(read.size(), QSize(12, 8));

        // Saving again replaces the file.
        image.fill(Qt::yellow);
        const Photo other = Photo::fromImage(image);
        QVERIFY(PhotoStore::writePhoto(other, m_program, "A", 12));
        // Comparing the stored JPEG bytes with the second photo shows the file now holds it and
        // not the first.
        QCOMPARE(PhotoStore::readPhoto(m_program, "A", 12).jpegBytes(), other.jpegBytes());
    }

    void aFileInPlaceOfTheFolderFails()
    {
        // A plain file takes the folder's name, so the folder cannot be created in its place.
        QFile blocker(m_program + "Album_Fotografico");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(!PhotoStore::ensurePhotoFolder(m_program));
        QVERIFY(PhotoStore::readPhoto(m_program, "A", 1).isNull());
        QVERIFY(!PhotoStore::writePhoto(Photo::fromImage(image), m_program, "A", 1));
        // The blocking file is left as it was: no step deletes it to make room.
        QVERIFY(QFileInfo(m_program + "Album_Fotografico").isFile());
    }

    void relativeProgramFolderIsMadeAbsolute()
    {
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_program));
        const bool made = PhotoStore::ensurePhotoFolder(QStringLiteral("sub/"));
        // The working directory is restored before QVERIFY, which returns early on failure and
        // would otherwise leave later tests in the wrong directory.
        QDir::setCurrent(current);
        QVERIFY(made);
        // The relative "sub/" was resolved against the working directory at the time of the call,
        // which was this test's own folder.
        QVERIFY(QFileInfo(m_program + "sub/Album_Fotografico").isDir());
    }

    void nullPhotoIsNotWritten()
    {
        // A default Photo is null; writing it fails and leaves no file behind.
        QVERIFY(!PhotoStore::writePhoto(Photo(), m_program, "A", 1));
        QVERIFY(!QFile::exists(m_program + "Album_Fotografico/A_Foto_1.jpg"));
    }
};

QTEST_GUILESS_MAIN(TestPhotoStore)
#include "tst_PhotoStore.moc"
