/*
 * Drives Slideshow over a real album file and photo folder inside one temporary directory,
 * checking what each tick() returns and what it leaves on disk. Each test builds a fresh Slideshow
 * from the program folder, an album name and the album path, then calls tick() and inspects the
 * step together with running(), photo() and positionLabel(). init() deletes the album and the
 * photo folder before every test, so no case sees another's files.
 */
#include "OutputFixtures.h"
#include "outputs/Slideshow.h"
#include "support/FileBytes.h"
#include "support/SparseAlbum.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace OutputFixtures;

class TestSlideshow : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so all tests share one temporary directory; only the album
    // and the photo folder are reset between them.
    QTemporaryDir m_folder;
    // Passed with a trailing separator.
    QString programFolder() const { return m_folder.path() + '/'; }
    QString album() const { return m_folder.filePath("Viaggi.alb"); }
    QString photoFolder() const { return m_folder.filePath("Album_Fotografico"); }

    // Writes a 32 by 24 plain JPEG as the photo of card `position`, creating the photo folder
    // first; returns false if either step fails, so callers wrap it in QVERIFY.
    bool putPhoto(int position, QColor colour)
    {
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(colour);
        return QDir().mkpath(photoFolder()) &&
               Photo::fromImage(image).saveJpeg(
                   QString("%1/Viaggi_Foto_%2.jpg").arg(photoFolder()).arg(position));
    }

private slots:
    void init()
    {
        // Neither removal fails the test when the file or folder is absent.
        QFile::remove(album());
        QDir(photoFolder()).removeRecursively();
    }

    void missingAlbumIsCreatedAndShowsTheMessage()
    {
        // The name padded with spaces still leads to Viaggi_Foto_N.jpg in the next test, so the
        // spaces never reach the file names.
        Slideshow show(programFolder(), " Viaggi ", album());
        const SlideshowStep step = show.tick();
        QCOMPARE(step.action, SlideshowStep::Action::EmptyAlbum);
        QVERIFY(!show.running());
        QVERIFY(QFileInfo(album()).isFile());
        // A missing album is created empty, not filled with cards.
        QCOMPARE(QFileInfo(album()).size(), 0);
    }

    // The photo folder is made even when no photo is there; a card without its photo
    // shows the placeholder and the show goes on with the next one.
    void cardsWithAndWithoutTheirPhoto()
    {
        QVERIFY(FileBytes::write(album(), numberedAlbum(2)));
        Slideshow show(programFolder(), " Viaggi ", album());

        const SlideshowStep first = show.tick();
        QCOMPARE(first.action, SlideshowStep::Action::ShowPhoto);
        QCOMPARE(first.position, 1);
        // Card 1 has no photo file, so photo() is null while the step still reports ShowPhoto.
        QVERIFY(show.photo(first.position).isNull());
        QVERIFY(QFileInfo(photoFolder()).isDir());

        // Written after the show started and still picked up at the next tick, so the photo is
        // looked up on each tick rather than at construction.
        QVERIFY(putPhoto(2, Qt::red));
        const SlideshowStep second = show.tick();
        QCOMPARE(second.position, 2);
        QCOMPARE(show.photo(second.position).size(), QSize(32, 24));
        QCOMPARE(show.positionLabel(), "2");

        // With 2 cards the ticks go 1, 2, then a None tick labelled "0", then card 1 again.
        QCOMPARE(show.tick().action, SlideshowStep::Action::None);
        QCOMPARE(show.positionLabel(), "0");
        QCOMPARE(show.tick().position, 1);
    }

    // Counts past what an int holds, in albums that take no room on disk: the show starts
    // with the first card, as in any album.
    void countsPastTheIntRange_data()
    {
        QTest::addColumn<qint64>("cards");
        // PastInt is the count named by the row, 2^31 + 1.
        QTest::newRow("2^31 + 1") << PastInt;
        QTest::newRow("2^32") << (qint64(1) << 32);
    }
    void countsPastTheIntRange()
    {
        QFETCH(qint64, cards);
        if (!makeSparseAlbum(album(), cards))
            QSKIP("the file system holds no sparse file this large");
        Slideshow show(programFolder(), "Viaggi", album());
        const SlideshowStep step = show.tick();
        QCOMPARE(step.action, SlideshowStep::Action::ShowPhoto);
        QCOMPARE(step.position, 1);
        QCOMPARE(show.positionLabel(), "1");
        QVERIFY(show.running());
    }

    void albumThatCannotBeOpenedKeepsTheShowGoing()
    {
        // A directory where the album should be, so it cannot be opened as a file.
        QVERIFY(QDir(m_folder.path()).mkdir("Cartella.alb"));
        Slideshow show(programFolder(), "Cartella", m_folder.filePath("Cartella.alb"));
        QCOMPARE(show.tick().action, SlideshowStep::Action::AccessError);
        // While the error box is open, ticks return None.
        QCOMPARE(show.tick().action, SlideshowStep::Action::None);
        show.errorBoxClosed();
        QCOMPARE(show.tick().action, SlideshowStep::Action::AccessError);
        QVERIFY(show.running());
        // Removed by hand, since init() only cleans up Viaggi.alb and its photo folder.
        QVERIFY(QDir(m_folder.path()).rmdir("Cartella.alb"));
    }
};

QTEST_GUILESS_MAIN(TestSlideshow)
#include "tst_Slideshow.moc"
