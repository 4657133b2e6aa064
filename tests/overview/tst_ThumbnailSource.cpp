/*
 * Checks how the overview gets a photo's picture. ThumbnailSource::read either decodes the photo
 * or takes the camera's embedded thumbnail. ThumbnailMaker::make asks ThumbnailCache first, then
 * the embedded thumbnail, then decoding, and hands back what should be stored. Photos are JPEGs
 * built by ExifJpeg with chosen colours, orientation and embedded thumbnail, written into a
 * temporary folder; the helpers below damage them in controlled ways. Colours sampled at chosen
 * points tell which source was used and how it was turned. Results are stored through
 * toCache->writeTo, a later make sees them in the cache folder, and cleanup removes that folder
 * after every test.
 */
#include "overview/ThumbnailMaker.h"
#include "overview/ThumbnailSource.h"
#include "support/ExifJpeg.h"
#include "support/FileBytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/resource.h>
#include <sys/stat.h>
#include <utime.h>

using Outcome = ThumbnailSource::Picture::Outcome;
using ExifJpeg::Tags;
Q_DECLARE_METATYPE(ExifJpeg::Tags)

namespace {

// Cell is the display size asked of make; Large is the box for the decoded picture that goes to
// the cache, matching the 256 of a large thumbnail.
constexpr QSize Cell(160, 160);
constexpr QSize Large(256, 256);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Green(0, 200, 0);

// Within what JPEG leaves of a plain colour.
bool near(QColor seen, QColor meant)
{
    // Each channel may differ by up to 39, which absorbs JPEG's smearing of a flat colour while
    // still telling red, green and blue apart.
    return qAbs(seen.red() - meant.red()) < 40 && qAbs(seen.green() - meant.green()) < 40 &&
           qAbs(seen.blue() - meant.blue()) < 40;
}

// Encodes into memory with Qt's writer for the named format; no file is involved.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// A JPEG whose frame header claims another size than its picture has.
QByteArray withClaimedSize(QByteArray jpeg, quint16 width, quint16 height)
{
    // Starts after the two-byte start-of-image marker and walks the segments; at + 9 < size keeps
    // the width bytes, seven and eight past the segment start, in range.
    for (qsizetype at = 2; at + 9 < jpeg.size();) {
        const uchar marker = uchar(jpeg[at + 1]);
        // 0xC0 and 0xC2 are the baseline and progressive frame headers; after the marker, the
        // length and the precision come the height and then the width, big-endian, at offsets 5
        // and 7.
        if (marker == 0xC0 || marker == 0xC2) {
            qToBigEndian(height, jpeg.data() + at + 5);
            qToBigEndian(width, jpeg.data() + at + 7);
            return jpeg;
        }
        // A segment's length counts its own two length bytes but not the two marker bytes, hence
        // the 2 +.
        at += 2 + ((uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]));
    }
    // Without a frame header the result is an empty array.
    return {};
}

// A JPEG whose header reads while its picture cannot be decoded: the quantisation tables
// are gone.
QByteArray withoutQuantisationTables(const QByteArray& jpeg)
{
    // Keeps the start-of-image marker.
    QByteArray result = jpeg.left(2);
    int at = 2;
    // Walks the header segments; a byte other than 0xFF where a marker should be ends the walk.
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const uchar marker = uchar(jpeg[at + 1]);
        // From the start of scan on, the scan data and end marker are copied unchanged, so only
        // the tables are missing.
        if (marker == 0xDA)
            return result + jpeg.mid(at);
        const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        // Every segment except the quantisation tables (0xDB) is copied whole, with its marker and
        // length.
        if (marker != 0xDB)
            result += jpeg.mid(at, length + 2);
        at += length + 2;
    }
    return result;
}

// ru_maxrss is the process's peak resident size, in kilobytes on Linux; being a peak it only
// grows, so a rise across a call shows memory that call held at its height.
long peakKib()
{
    struct rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class TestThumbnailSource : public QObject
{
    Q_OBJECT

private:
    // Holds the photos and the cache folder; photos stay between tests, and only the thumbnails
    // folder is cleared.
    QTemporaryDir m_folder;
    QString path(const QString& name) const { return m_folder.filePath(name); }
    ThumbnailCache cache() const { return ThumbnailCache(path("thumbnails")); }
    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString file = path(name);
        // qFail records the failure but returns into this helper, so the caller goes on with the
        // path of a file that may not exist.
        if (!FileBytes::write(file, bytes))
            QTest::qFail("fixture not written", __FILE__, __LINE__);
        return file;
    }
    // Sets the file's modification time, so that a change within the same second shows.
    static void touch(const QString& file, qint64 seconds)
    {
        // Access and modification time are both set to the given second.
        const struct utimbuf times
        {
            seconds, seconds
        };
        // On failure QCOMPARE returns from this helper only, not from the test that called it.
        QCOMPARE(::utime(QFile::encodeName(file).constData(), &times), 0);
    }

private slots:
    // Only the cache goes; photo files stay, and tests that need a fresh photo write it again
    // under the same name.
    void cleanup() { QDir(path("thumbnails")).removeRecursively(); }

    // The camera's thumbnail stands in for the photo when it fills the cell and has the
    // photo's proportions; it is turned upright as the photo's orientation says.
    void embeddedThumbnail_data()
    {
        QTest::addColumn<QByteArray>("photo");
        QTest::addColumn<QSize>("exifEnough");
        QTest::addColumn<bool>("fromExif");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("topLeft");     // the middle of the top left quarter
        QTest::addColumn<QColor>("bottomRight"); // the middle of the bottom right quarter

        // The photo red and blue side by side, its thumbnail green and blue.
        const QImage photo = ExifJpeg::halves({640, 480}, Red, Blue);
        // The embedded thumbnail is 160 by 120, the photo's 4:3 proportions, and at 160 wide it
        // fills the 160 cell.
        const QByteArray thumbnail = encoded(ExifJpeg::halves({160, 120}, Green, Blue), "jpeg");
        // Rows built with this differ only in orientation and embedded thumbnail; the photo is the
        // same.
        const auto with = [&](quint16 orientation, const QByteArray& embedded) {
            return ExifJpeg::jpegOf({}, photo, {orientation, embedded});
        };
        QTest::newRow("upright") << with(1, thumbnail) << Cell << true << QSize(160, 120) << Green
                                 << Blue;
        // Orientation 6: turned a quarter clockwise, the left half comes to the top.
        QTest::newRow("turned") << with(6, thumbnail) << Cell << true << QSize(120, 160) << Green
                                << Blue;
        // Orientation 8: a quarter anticlockwise, the left half goes to the bottom.
        QTest::newRow("turned back")
            << with(8, thumbnail) << Cell << true << QSize(120, 160) << Blue << Green;
        // Orientation 3 turns it half round, so the halves swap both sides and top and bottom.
        QTest::newRow("upside down")
            << with(3, thumbnail) << Cell << true << QSize(160, 120) << Blue << Green;
        // An 80 by 60 thumbnail does not fill the cell, so the photo is decoded into Large: 640 by
        // 480 gives 256 by 480 × 256 / 640 = 192.
        QTest::newRow("too small for the cell")
            << with(1, encoded(ExifJpeg::halves({80, 60}, Green, Blue), "jpeg")) << Cell << false
            << QSize(256, 192) << Red << Blue;
        // A 4:3 thumbnail of a 3:2 photo would show bands.
        QTest::newRow("other proportions")
            << ExifJpeg::jpegOf({}, ExifJpeg::halves({600, 400}, Red, Blue), {1, thumbnail}) << Cell
            << false << QSize(256, 170) << Red << Blue;
        // An empty size asks for no embedded thumbnail, so even a fitting one is passed over.
        QTest::newRow("not asked for")
            << with(1, thumbnail) << QSize() << false << QSize(256, 192) << Red << Blue;
        // Without an embedded thumbnail the decoded photo is still turned by orientation 6: 480 by
        // 640 fitted to 256 is 192 by 256, with the red half on top.
        QTest::newRow("no thumbnail")
            << with(6, {}) << Cell << false << QSize(192, 256) << Red << Blue;
        // Only the first 200 bytes of the thumbnail: it cannot be decoded, and read falls back to
        // the photo instead of failing.
        QTest::newRow("damaged thumbnail")
            << with(1, thumbnail.left(200)) << Cell << false << QSize(256, 192) << Red << Blue;
    }
    void embeddedThumbnail()
    {
        QFETCH(QByteArray, photo);
        QFETCH(QSize, exifEnough);
        QFETCH(QColor, topLeft);
        QFETCH(QColor, bottomRight);
        const ThumbnailSource::Picture picture =
            ThumbnailSource::read(write("foto.jpg", photo), Large, exifEnough);
        QCOMPARE(picture.outcome, Outcome::Picture);
        QTEST(picture.fromExif, "fromExif");
        const QImage& image = picture.image;
        QTEST(image.size(), "size");
        const int w = image.width(), h = image.height();
        // Sampled at the middles of the top-left and bottom-right quarters, away from the seam
        // between halves where JPEG blurs colours.
        QVERIFY2(near(image.pixelColor(w / 4, h / 4), topLeft),
                 qPrintable(image.pixelColor(w / 4, h / 4).name()));
        QVERIFY2(near(image.pixelColor(3 * w / 4, 3 * h / 4), bottomRight),
                 qPrintable(image.pixelColor(3 * w / 4, 3 * h / 4).name()));
    }

    // Decoded at reduced scale, fitted inside the box and never enlarged, upright.
    void decodedPhoto_data()
    {
        QTest::addColumn<QByteArray>("photo");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("photoSize");
        // 1200 by 800 is 3:2; fitted into 256 it becomes 256 by 800 × 256 / 1200 = 170.67, kept as
        // 170.
        const QImage landscape = ExifJpeg::halves({1200, 800}, Red, Blue);
        QTest::newRow("landscape")
            << ExifJpeg::jpegOf({}, landscape) << Large << QSize(256, 170) << QSize(1200, 800);
        // photoSize is the upright size, so orientation 6 swaps it to 800 by 1200.
        QTest::newRow("turned to a portrait") << ExifJpeg::jpegOf({}, landscape, {6, {}}) << Large
                                              << QSize(170, 256) << QSize(800, 1200);
        // A box of 526 by 491 is limited by its width: 526 by 800 × 526 / 1200 = 350.67, so 350.
        QTest::newRow("printed cell") << ExifJpeg::jpegOf({}, landscape) << QSize(526, 491)
                                      << QSize(526, 350) << QSize(1200, 800);
        // A picture smaller than the box keeps its own size and is not enlarged.
        QTest::newRow("smaller than the box")
            << ExifJpeg::jpegOf({}, ExifJpeg::halves({100, 60}, Red, Blue)) << Large
            << QSize(100, 60) << QSize(100, 60);
        // A PNG under a .jpg name is still decoded into a picture.
        QTest::newRow("not a JPEG")
            << encoded(landscape, "png") << Large << QSize(256, 170) << QSize(1200, 800);
    }
    void decodedPhoto()
    {
        QFETCH(QByteArray, photo);
        QFETCH(QSize, box);
        const ThumbnailSource::Picture picture =
            ThumbnailSource::read(write("foto.jpg", photo), box);
        QCOMPARE(picture.outcome, Outcome::Picture);
        QVERIFY(!picture.fromExif);
        QTEST(picture.image.size(), "size");
        QTEST(picture.photoSize, "photoSize");
        // The red half is on the left whichever way the photo lies; turned, it is on top.
        const QImage& image = picture.image;
        const bool portrait = image.height() > image.width();
        // For a landscape the sample is two pixels from the left at mid height; for a portrait,
        // two pixels from the top at mid width.
        QVERIFY(near(
            image.pixelColor(portrait ? image.width() / 2 : 2, portrait ? 2 : image.height() / 2),
            Red));
    }

    // A bad photo costs its own cell: missing shows the placeholder, anything else that is
    // not a whole picture shows the broken photo.
    void badPhotos_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("outcome");
        const QByteArray jpeg = ExifJpeg::jpegOf({}, ExifJpeg::halves({300, 200}, Red, Blue));
        // kind chooses what lies at the path: nothing, a file with these bytes, a folder or a
        // FIFO.
        QTest::newRow("missing") << "none" << QByteArray() << int(Outcome::Missing);
        // Only a path that does not exist is Missing; an empty file is Broken.
        QTest::newRow("empty") << "file" << QByteArray() << int(Outcome::Broken);
        QTest::newRow("text") << "file" << QByteArray("Questa non è una foto.\n")
                              << int(Outcome::Broken);
        QTest::newRow("cut in half")
            << "file" << jpeg.left(jpeg.size() / 2) << int(Outcome::Broken);
        // Losing only the final two-byte end marker is already enough to count as broken.
        QTest::newRow("cut before its end marker")
            << "file" << jpeg.chopped(2) << int(Outcome::Broken);
        // Everything up to the start of scan: the header is whole but there is no picture data.
        QTest::newRow("header only")
            << "file" << jpeg.left(jpeg.indexOf("\xFF\xDA")) << int(Outcome::Broken);
        QTest::newRow("no quantisation tables")
            << "file" << withoutQuantisationTables(jpeg) << int(Outcome::Broken);
        QTest::newRow("claims 60000 x 60000")
            << "file" << withClaimedSize(jpeg, 60000, 60000) << int(Outcome::Broken);
        QTest::newRow("claims 15812 x 15812, just past the limit")
            << "file" << withClaimedSize(jpeg, 15812, 15812) << int(Outcome::Broken);
        // The same bytes whole make a picture, so the rows above fail only through the damage done
        // to them.
        QTest::newRow("whole") << "file" << jpeg << int(Outcome::Picture);
        QTest::newRow("folder") << "folder" << QByteArray() << int(Outcome::Broken);
        QTest::newRow("FIFO") << "fifo" << QByteArray() << int(Outcome::Broken);
    }
    void badPhotos()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        // The data tag goes into the name, so each row has its own file, since cleanup leaves
        // photos in place.
        const QString file = path(QStringLiteral("foto_%1.jpg").arg(QTest::currentDataTag()));
        if (kind == "file")
            write(QFileInfo(file).fileName(), bytes);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(file));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        // The peak before the read is the baseline; the check after allows a rise of 64 × 1024
        // KiB, that is 64 MiB, so a refused size must not have been allocated first.
        const long before = peakKib();
        const ThumbnailSource::Picture picture = ThumbnailSource::read(file, Large, Cell);
        QTEST(int(picture.outcome), "outcome");
        // The image is null exactly when the outcome is not Picture.
        QCOMPARE(picture.image.isNull(), picture.outcome != Outcome::Picture);
        // Refused on the header's word, before a picture of that size is made.
        QVERIFY2(peakKib() - before < 64 * 1024, qPrintable(QString::number(peakKib() - before)));
    }

    // The sources in order: the cache, then the camera's thumbnail, then the photo, which
    // is the only one that fills the cache.
    void makerTakesTheFastestSource()
    {
        const QByteArray thumbnail = encoded(ExifJpeg::halves({160, 120}, Green, Blue), "jpeg");
        const QString withThumbnail =
            write("camera.jpg",
                  ExifJpeg::jpegOf({}, ExifJpeg::halves({640, 480}, Red, Blue), {1, thumbnail}));
        const QString plain =
            write("piana.jpg", ExifJpeg::jpegOf({}, ExifJpeg::halves({640, 480}, Red, Blue)));

        // An embedded thumbnail that fills the cell is used as it is and is not cached, so toCache
        // stays empty.
        ThumbnailMaker::Made made = ThumbnailMaker::make(withThumbnail, cache(), Cell);
        QCOMPARE(made.thumbnail.source, Thumbnail::Source::Exif);
        QCOMPARE(made.thumbnail.image.size(), QSize(160, 120));
        QVERIFY(!made.toCache);

        // Without one the photo is decoded: 160 by 120 for the cell, while toCache holds the 256
        // by 192 large picture.
        made = ThumbnailMaker::make(plain, cache(), Cell);
        QCOMPARE(made.thumbnail.kind, Thumbnail::Kind::Photo);
        QCOMPARE(made.thumbnail.source, Thumbnail::Source::Decoded);
        QCOMPARE(made.thumbnail.image.size(), QSize(160, 120));
        QVERIFY(made.toCache);
        QCOMPARE(made.toCache->large.size(), QSize(256, 192));
        // Nothing reaches the disk until writeTo is called with a cache.
        made.toCache->writeTo(cache());
        QVERIFY(QFile::exists(cache().largePath(plain)));

        // The third call finds the stored thumbnail and scales it to the cell; the pixel two from
        // the left at mid height lies in the red half.
        made = ThumbnailMaker::make(plain, cache(), Cell);
        QCOMPARE(made.thumbnail.source, Thumbnail::Source::Cache);
        QCOMPARE(made.thumbnail.image.size(), QSize(160, 120));
        QVERIFY(near(made.thumbnail.image.pixelColor(2, 60), Red));
        QVERIFY(!made.toCache);
    }

    // A photo replaced since its thumbnail was made gets a new one, which replaces the old,
    // also when it was replaced within the same second.
    void replacedPhotoIsRemade_data()
    {
        QTest::addColumn<qint64>("later");
        QTest::newRow("a while later") << qint64(100);
        // With no time change, only the size in the stamp tells the new file from the old one.
        QTest::newRow("within the same second") << qint64(0);
    }
    void replacedPhotoIsRemade()
    {
        QFETCH(qint64, later);
        const QString file = write("foto.jpg", ExifJpeg::jpeg({}, {640, 480}, Red));
        // A fixed time, so that later lands on a known second.
        touch(file, 1700000000);
        // The first thumbnail is stored for the red 640 by 480 landscape.
        ThumbnailMaker::make(file, cache(), Cell).toCache->writeTo(cache());

        // Rewritten as a blue 400 by 600 portrait: for the cell that is 160 × 400 / 600 = 106.67,
        // hence 106 by 160, and for the large size 170 by 256.
        write("foto.jpg", ExifJpeg::jpeg({}, {400, 600}, Blue));
        touch(file, 1700000000 + later);
        const ThumbnailMaker::Made made = ThumbnailMaker::make(file, cache(), Cell);
        QCOMPARE(made.thumbnail.source, Thumbnail::Source::Decoded);
        QCOMPARE(made.thumbnail.image.size(), QSize(106, 160));
        QVERIFY(near(made.thumbnail.image.pixelColor(53, 80), Blue));
        made.toCache->writeTo(cache());
        const QFileInfo info(file);
        // Looked up with the new stamp, the stored thumbnail is the new portrait, so the write
        // replaced the old file.
        const ThumbnailCache::Found found = cache().find(
            info.absoluteFilePath(), ThumbnailCache::Stamp{1700000000 + later, info.size()});
        QCOMPARE(found.state, ThumbnailCache::Found::State::Hit);
        QCOMPARE(found.image.size(), QSize(170, 256));
    }

    // A broken photo is not decoded again until it changes.
    void brokenPhotoIsRememberedUntilItChanges()
    {
        // Text under a .jpg name.
        const QString file = write("rotta.jpg", "non una foto");
        touch(file, 1700000000);
        ThumbnailMaker::Made made = ThumbnailMaker::make(file, cache(), Cell);
        QCOMPARE(made.thumbnail.kind, Thumbnail::Kind::Broken);
        QCOMPARE(made.thumbnail.source, Thumbnail::Source::Decoded);
        // For a broken photo toCache carries a failure mark, which lands under failurePath.
        made.toCache->writeTo(cache());
        QVERIFY(QFile::exists(cache().failurePath(file)));

        // The second make takes the mark from the cache and reports Broken without decoding again.
        made = ThumbnailMaker::make(file, cache(), Cell);
        QCOMPARE(made.thumbnail.kind, Thumbnail::Kind::Broken);
        QCOMPARE(made.thumbnail.source, Thumbnail::Source::Cache);

        write("rotta.jpg", ExifJpeg::jpeg({}, {64, 48}, Green));
        // One second later the stamp no longer matches the mark, so the photo is decoded again and
        // is now a picture.
        touch(file, 1700000001);
        made = ThumbnailMaker::make(file, cache(), Cell);
        QCOMPARE(made.thumbnail.kind, Thumbnail::Kind::Photo);
        QCOMPARE(made.thumbnail.source, Thumbnail::Source::Decoded);
    }

    void missingPhotoLeavesTheCacheAlone()
    {
        // A photo that does not exist gives the Missing kind and nothing to store, so no failure
        // mark is written for it.
        const ThumbnailMaker::Made made = ThumbnailMaker::make(path("nessuna.jpg"), cache(), Cell);
        QCOMPARE(made.thumbnail.kind, Thumbnail::Kind::Missing);
        QVERIFY(!made.toCache);
    }

    // A cache that cannot be written costs speed only.
    void unwritableCacheStillShowsThePhoto()
    {
        // A file named thumbnails blocks the cache folder.
        QVERIFY(FileBytes::write(path("thumbnails"), "occupato"));
        const QString file = write("foto.jpg", ExifJpeg::jpeg({}, {640, 480}, Red));
        // Run twice: since nothing can be stored, the second make decodes again rather than
        // finding a thumbnail.
        for (int time = 0; time < 2; ++time) {
            const ThumbnailMaker::Made made = ThumbnailMaker::make(file, cache(), Cell);
            QCOMPARE(made.thumbnail.kind, Thumbnail::Kind::Photo);
            QCOMPARE(made.thumbnail.source, Thumbnail::Source::Decoded);
            made.toCache->writeTo(cache());
        }
        // writeTo left the blocking file as it was.
        QCOMPARE(FileBytes::read(path("thumbnails")), QByteArray("occupato"));
        // cleanup's removeRecursively clears only folders, so the blocking file goes here.
        QFile::remove(path("thumbnails"));
    }
};

// Images are decoded and compared as QImage, which needs no display; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestThumbnailSource)
#include "tst_ThumbnailSource.moc"
