/*
 * Checks ThumbnailCache against a temporary home folder. It covers how a path becomes a URI and a
 * file name, where the personal cache folder lies, and how store, storeFailure and find agree on
 * what is on disk. Each step builds the cache anew through cache() on the folder "thumbnails"
 * inside m_home, so only what was written to disk carries from one call to the next. Reads go
 * through find with a Stamp of modification time and byte size. The tests check that a stored
 * image or failure mark counts only when that stamp and the photo's URI match. cleanup wipes the
 * folder after every test, so no test sees another's files.
 */
#include "overview/ThumbnailCache.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Makes a plain one-colour test image; RGB32 has no alpha, so the colour read back from a stored
// PNG is the one filled in.
QImage picture(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

using Stamp = ThumbnailCache::Stamp;

// Returns only the permission bits of a path, so they compare directly with 0600 or 0700; a path
// that stat cannot reach gives -1, which fails any such comparison.
int modeOf(const QString& path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777)
                                                                     : -1;
}

} // namespace

class TestThumbnailCache : public QObject
{
    Q_OBJECT

private:
    // Removed with the test object; every path used here lies inside it, so the user's real cache
    // is never touched.
    QTemporaryDir m_home;
    // The blank in the name makes every URI and file name of the photo go through escaping.
    QString photo() const { return m_home.filePath(QStringLiteral("foto 1.jpg")); }
    ThumbnailCache cache() const { return ThumbnailCache(m_home.filePath("thumbnails")); }

private slots:
    // As the desktop's file URIs write a path: the characters a path may hold stay, every
    // other byte, those of UTF-8 letters among them, becomes %XX in capitals.
    void uri_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("uri");
        QTest::newRow("plain") << "/home/jens/photos/me.png"
                               << QByteArray("file:///home/jens/photos/me.png");
        QTest::newRow("blank") << "/foto/Album_Fotografico/Vacanze al mare_Foto_1.jpg"
                               << QByteArray("file:///foto/Album_Fotografico/"
                                             "Vacanze%20al%20mare_Foto_1.jpg");
        // The accented letter is two bytes in UTF-8, so it becomes two escapes.
        QTest::newRow("accented") << "/foto/Città.jpg" << QByteArray("file:///foto/Citt%C3%A0.jpg");
        QTest::newRow("kept") << "/a/!$&'()*+,-.:=@_~z.jpg"
                              << QByteArray("file:///a/!$&'()*+,-.:=@_~z.jpg");
        // Each of these is printable ASCII and still escaped, unlike the characters of the row
        // before.
        QTest::newRow("escaped") << "/a/\"#%;<>?[\\]^`{|}.jpg"
                                 << QByteArray("file:///a/%22%23%25%3B%3C%3E%3F%5B%5C%5D%5E%60"
                                               "%7B%7C%7D.jpg");
        // Control characters, tab and DEL here, are escaped as well.
        QTest::newRow("control") << "/a/\tb\x7F.jpg" << QByteArray("file:///a/%09b%7F.jpg");
    }
    void uri()
    {
        QFETCH(QString, path);
        // uriOf yields bytes and they are compared as bytes, so the case of the hex digits counts.
        QTEST(ThumbnailCache::uriOf(path), "uri");
    }

    // The thumbnail standard's own example, and a file of the program's photo folder.
    void fileName_data()
    {
        QTest::addColumn<QByteArray>("uri");
        QTest::addColumn<QString>("name");
        // The expected names are fixed strings compared byte for byte; any change to how a URI is
        // turned into a name fails here.
        QTest::newRow("the standard's example") << QByteArray("file:///home/jens/photos/me.png")
                                                << "c6ee772d9e49320e97ec29a7eb5b1697.png";
        QTest::newRow("photo folder")
            << QByteArray("file:///tmp/Album_Fotografico/Viaggi_Foto_1.jpg")
            << "59e62124cd07f644c74a9cb9bdb9681c.png";
    }
    void fileName()
    {
        QFETCH(QByteArray, uri);
        QTEST(ThumbnailCache::fileNameOf(uri), "name");
    }

    void personalCacheFollowsXdgCacheHome_data()
    {
        QTest::addColumn<QByteArray>("xdgCacheHome");
        QTest::addColumn<QString>("folder");
        QTest::newRow("set") << QByteArray("/var/cache/anna") << "/var/cache/anna/thumbnails";
        // A relative value is not taken: the folder falls back to .cache under the home folder,
        // the same as when nothing is set.
        QTest::newRow("relative") << QByteArray("cache") << QDir::homePath() + "/.cache/thumbnails";
        QTest::newRow("empty") << QByteArray() << QDir::homePath() + "/.cache/thumbnails";
    }
    void personalCacheFollowsXdgCacheHome()
    {
        QFETCH(QByteArray, xdgCacheHome);
        const QByteArray before = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", xdgCacheHome);
        const QString folder = ThumbnailCache::personal().folder();
        // The old value is put back before the comparison, because QTEST returns from the test on
        // failure and would otherwise leave the changed variable to later tests.
        qputenv("XDG_CACHE_HOME", before);
        QTEST(folder, "folder");
    }

    // The large thumbnail goes where the thumbnail standard says, with the keys that name its
    // photo, readable by its owner only, in folders no one else can enter.
    void storedThumbnailIsTheStandards()
    {
        // Stamp gives the photo's modification time, then its byte size, which come back as
        // Thumb::MTime and Thumb::Size; the last argument is the full photo's size, written as the
        // image width and height.
        QVERIFY(cache().store(photo(), Stamp{1700000000, 7019054}, picture({256, 171}, Qt::red),
                              {6000, 4000}));
        const QString path = m_home.filePath("thumbnails/large/") +
                             ThumbnailCache::fileNameOf(ThumbnailCache::uriOf(photo()));
        QCOMPARE(cache().largePath(photo()), path);
        // QImageReader looks at the content, so this checks the file really is PNG and not only
        // named so.
        QCOMPARE(QImageReader(path).format(), QByteArray("png"));
        const QImage stored(path);
        QCOMPARE(stored.size(), QSize(256, 171));
        QCOMPARE(stored.text("Thumb::URI"), QString::fromLatin1(ThumbnailCache::uriOf(photo())));
        QCOMPARE(stored.text("Thumb::MTime"), QStringLiteral("1700000000"));
        QCOMPARE(stored.text("Thumb::Size"), QStringLiteral("7019054"));
        QCOMPARE(stored.text("Thumb::Image::Width"), QStringLiteral("6000"));
        QCOMPARE(stored.text("Thumb::Image::Height"), QStringLiteral("4000"));
        // The file and both folders are checked, so neither the thumbnail nor the folder listings
        // are open to other users.
        QCOMPARE(modeOf(path), 0600);
        QCOMPARE(modeOf(m_home.filePath("thumbnails")), 0700);
        QCOMPARE(modeOf(m_home.filePath("thumbnails/large")), 0700);
        // Written whole through a temporary file, which is gone.
        QCOMPARE(QDir(m_home.filePath("thumbnails/large")).entryList(QDir::Files).size(), 1);

        // Read back with the same stamp, the thumbnail is a hit and carries the stored pixels.
        const ThumbnailCache::Found found = cache().find(photo(), Stamp{1700000000, 7019054});
        QCOMPARE(found.state, ThumbnailCache::Found::State::Hit);
        QCOMPARE(found.image.size(), QSize(256, 171));
        QCOMPARE(found.image.pixelColor(100, 100), QColor(Qt::red));
    }

    void largerPictureIsStoredAtTheLargeSize()
    {
        // No original size is passed here, only the picture to store.
        QVERIFY(cache().store(photo(), Stamp{1, 2}, picture({600, 300}, Qt::blue)));
        // A 600 by 300 picture is fitted into 256: the long side becomes 256 and the short one 300
        // × 256 / 600 = 128, so the proportions hold and nothing is cropped; the reader takes the
        // size from the header without decoding.
        QCOMPARE(QImageReader(cache().largePath(photo())).size(), QSize(256, 128));
    }

    // A thumbnail of the photo as it was, or of another photo, is no thumbnail of it.
    void staleOrForeignThumbnailIsAMiss_data()
    {
        QTest::addColumn<qint64>("mtime");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("storedFor");
        QTest::addColumn<bool>("hit");
        // Only the exact stored stamp hits: one second later or earlier, or one byte more, is a
        // miss.
        QTest::newRow("same") << qint64(1000) << qint64(500) << "foto 1.jpg" << true;
        QTest::newRow("photo changed since")
            << qint64(1001) << qint64(500) << "foto 1.jpg" << false;
        QTest::newRow("photo older") << qint64(999) << qint64(500) << "foto 1.jpg" << false;
        QTest::newRow("replaced within the second")
            << qint64(1000) << qint64(501) << "foto 1.jpg" << false;
        QTest::newRow("another photo's") << qint64(1000) << qint64(500) << "foto 2.jpg" << false;
    }
    void staleOrForeignThumbnailIsAMiss()
    {
        QFETCH(qint64, mtime);
        QFETCH(qint64, size);
        QFETCH(QString, storedFor);
        const QString other = m_home.filePath(storedFor);
        // The thumbnail is first stored for storedFor; when that is another photo, its file is
        // copied to where the photo's own would lie, so find reaches it by path while its
        // Thumb::URI names the other photo.
        QVERIFY(cache().store(other, Stamp{1000, 500}, picture({64, 48}, Qt::green)));
        if (other != photo())
            QVERIFY(QFile::copy(cache().largePath(other), cache().largePath(photo())));
        QTEST(cache().find(photo(), Stamp{mtime, size}).state == ThumbnailCache::Found::State::Hit,
              "hit");
    }

    // Thumb::Size is optional: a thumbnail another program wrote without it is checked by
    // its time alone.
    void thumbnailWithoutSizeIsCheckedByTime()
    {
        // Written with QImage::save rather than store, so no Thumb::Size is set, the way another
        // program's thumbnail could look.
        QImage other = picture({100, 50}, Qt::red);
        other.setText("Thumb::URI", QString::fromLatin1(ThumbnailCache::uriOf(photo())));
        other.setText("Thumb::MTime", "77");
        // store is not used here, so the large folder has to be made by hand.
        QVERIFY(QDir().mkpath(m_home.filePath("thumbnails/large")));
        QVERIFY(other.save(cache().largePath(photo()), "png"));
        // The size in the stamp has nothing to be compared with, so only the time decides: 77
        // hits, 78 misses.
        QCOMPARE(cache().find(photo(), Stamp{77, 123456}).state, ThumbnailCache::Found::State::Hit);
        QCOMPARE(cache().find(photo(), Stamp{78, 123456}).state,
                 ThumbnailCache::Found::State::Miss);
    }

    // Not a thumbnail the standard allows: never read into memory.
    void oversizedThumbnailIsAMiss()
    {
        // One pixel wider than the 256 of a large thumbnail, with matching URI and time; find must
        // still miss.
        QImage huge = picture({257, 100}, Qt::red);
        huge.setText("Thumb::URI", QString::fromLatin1(ThumbnailCache::uriOf(photo())));
        huge.setText("Thumb::MTime", "5");
        QVERIFY(QDir().mkpath(m_home.filePath("thumbnails/large")));
        QVERIFY(huge.save(cache().largePath(photo()), "png"));
        QCOMPARE(cache().find(photo(), Stamp{5, 9}).state, ThumbnailCache::Found::State::Miss);
    }

    // A failure is remembered under fail/pellicora-5.0 until the photo changes.
    void failureIsRememberedUntilThePhotoChanges()
    {
        QVERIFY(cache().storeFailure(photo(), Stamp{42, 10}));
        const QString path = m_home.filePath("thumbnails/fail/pellicora-5.0/") +
                             ThumbnailCache::fileNameOf(ThumbnailCache::uriOf(photo()));
        QCOMPARE(cache().failurePath(photo()), path);
        const QImage mark(path);
        QCOMPARE(mark.text("Thumb::URI"), QString::fromLatin1(ThumbnailCache::uriOf(photo())));
        QCOMPARE(mark.text("Thumb::MTime"), QStringLiteral("42"));
        QCOMPARE(modeOf(path), 0600);
        QCOMPARE(modeOf(m_home.filePath("thumbnails/fail")), 0700);
        QCOMPARE(modeOf(m_home.filePath("thumbnails/fail/pellicora-5.0")), 0700);
        // The mark makes find report Failed for the same stamp, and a change of either time or
        // size turns it into a plain Miss, so the photo would be tried again.
        QCOMPARE(cache().find(photo(), Stamp{42, 10}).state, ThumbnailCache::Found::State::Failed);
        QCOMPARE(cache().find(photo(), Stamp{43, 10}).state, ThumbnailCache::Found::State::Miss);
        QCOMPARE(cache().find(photo(), Stamp{42, 11}).state, ThumbnailCache::Found::State::Miss);
        // A thumbnail made since wins over the failure.
        QVERIFY(cache().store(photo(), Stamp{42, 10}, picture({10, 10}, Qt::red)));
        QCOMPARE(cache().find(photo(), Stamp{42, 10}).state, ThumbnailCache::Found::State::Hit);
    }

    // A cache that cannot be written costs the saving only: nothing is thrown, nothing left.
    void unwritableCache_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::newRow("thumbnails is a file") << "thumbnails";
        QTest::newRow("large is a file") << "thumbnails/large";
    }
    void unwritableCache()
    {
        QFETCH(QString, blocked);
        // For "thumbnails/large" this first makes the thumbnails folder, so the file sits exactly
        // where store needs a folder.
        QVERIFY(QDir().mkpath(QFileInfo(m_home.filePath(blocked)).absolutePath()));
        QVERIFY(FileBytes::write(m_home.filePath(blocked), "no"));
        // store reports the failure by returning false.
        QVERIFY(!cache().store(photo(), Stamp{1, 1}, picture({8, 8}, Qt::red)));
        QCOMPARE(cache().find(photo(), Stamp{1, 1}).state, ThumbnailCache::Found::State::Miss);
        // The blocking file still holds its two bytes, so store neither removed nor overwrote it.
        QCOMPARE(FileBytes::read(m_home.filePath(blocked)), QByteArray("no"));
    }

    void cleanup()
    {
        // removeRecursively only clears a folder, so the plain file left by unwritableCache needs
        // its own remove.
        QDir(m_home.filePath("thumbnails")).removeRecursively();
        QFile::remove(m_home.filePath("thumbnails"));
    }
};

// Images are made and read as QImage, which needs no display; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestThumbnailCache)
#include "tst_ThumbnailCache.moc"
