/*
 * Tests Photo, which keeps a JPEG's own bytes and encodes any other picture to JPEG before storing
 * it. The anonymous-namespace helpers build test pictures in memory. One is a red-and-blue image
 * whose halves reveal rotation and scaling, one is a noise image that stays large when encoded,
 * and one is a JPEG stream with an extra segment spliced in. The tests load photos through
 * fromFile, fromJpegBytes and fromImage, then check size, render, jpegBytes, saveJpeg and saveAs,
 * failed saves included. Every file goes into one temporary folder shared by all tests.
 */
#include "security/FileSizeLimit.h"
#include "storage/Photo.h"
#include "support/FileBytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A picture whose first half (left) is red and second half blue.
QImage twoTone(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // Fills blue first, then paints the left width / 2 columns red. For an odd width such as 41,
    // the red half is the smaller one, with 20 columns.
    image.fill(Qt::blue);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return buffer.data();
}

// Inserts a marker segment right after the encoder's JFIF header.
QByteArray withSegment(const QByteArray& jpeg, const QByteArray& segment)
{
    // A JPEG begins with the two-byte start marker, then the APP0 marker at bytes 2–3, then its
    // big-endian length at bytes 4–5, which counts itself but not the marker. A length of 0x0010
    // puts the end at 4 + 16 = 20. The input must start with an APP0 segment and hold at least six
    // bytes.
    const int app0End = 4 + ((uchar(jpeg[4]) << 8) | uchar(jpeg[5]));
    return jpeg.left(app0End) + segment + jpeg.mid(app0End);
}

// An APP1 Exif segment, big-endian, with a single Orientation entry.
QByteArray exifOrientation(int orientation)
{
    // Only the orientation byte changes between calls; every byte around it is fixed.
    return QByteArray::fromHex("ffe10022"
                               "457869660000"
                               "4d4d002a00000008"
                               "0001"
                               "011200030000000100") +
           char(orientation) +
           QByteArray::fromHex("0000"
                               "00000000");
}

// A picture that no encoder makes small.
QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // Seed 7 makes every run draw the same pixels, so the encoded size is the same each time.
    // OR-ing 0xff000000 makes each pixel opaque.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000);
    return image;
}

bool isRed(QRgb pixel)
{
    // The loose thresholds leave room for JPEG loss and for pixels blended by scaling. A pixel
    // near the red–blue border may pass neither test.
    return qRed(pixel) > 180 && qBlue(pixel) < 80;
}

bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 180 && qRed(pixel) < 80;
}

} // namespace

class TestPhoto : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole test object and is removed when the object is destroyed. Tests
    // reuse names such as out.jpg, so a later test may find an earlier test's file.
    QTemporaryDir m_folder;
    QString path(const QString& name) const { return m_folder.filePath(name); }

private slots:
    void jpegKeepsItsExactBytes()
    {
        const QByteArray comment = QByteArray::fromHex("fffe0007") + "hello";
        // The comment segment is inserted last, right after APP0, so it lands before the Exif
        // segment. The file must come back byte for byte, Exif included, with no re-encoding.
        const QByteArray original = withSegment(
            withSegment(encoded(twoTone({40, 20}), "jpeg"), exifOrientation(6)), comment);
        QVERIFY(FileBytes::write(path("in.jpg"), original));

        const Photo photo = Photo::fromFile(path("in.jpg"));
        QVERIFY(!photo.isNull());
        QCOMPARE(photo.jpegBytes(), original);
        QVERIFY(photo.saveJpeg(path("out.jpg")));
        QCOMPARE(FileBytes::read(path("out.jpg")), original);
        // Saving again over the existing out.jpg must replace it with the same bytes.
        QVERIFY(photo.saveJpeg(path("out.jpg")));
        QCOMPARE(FileBytes::read(path("out.jpg")), original);
    }

    void otherPicturesAreStoredAsJpeg_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("bitmap") << QByteArray("bmp");
        QTest::newRow("png") << QByteArray("png");
    }
    void otherPicturesAreStoredAsJpeg()
    {
        QFETCH(QByteArray, format);
        const QString source = path("source." + format);
        QVERIFY(FileBytes::write(source, encoded(twoTone({30, 16}), format)));

        const Photo photo = Photo::fromFile(source);
        QVERIFY(!photo.isNull());
        QCOMPARE(photo.size(), QSize(30, 16));
        // The copy must compare equal and save exactly the same bytes as the original, so the
        // conversion to JPEG gives one fixed result for both.
        const Photo copy = photo;
        QVERIFY(copy.sameAs(photo));
        QVERIFY(photo.saveJpeg(path("first.jpg")));
        QVERIFY(copy.saveJpeg(path("second.jpg")));
        const QByteArray first = FileBytes::read(path("first.jpg"));
        QVERIFY(first.startsWith(QByteArray::fromHex("ffd8ff")));
        QCOMPARE(FileBytes::read(path("second.jpg")), first);

        // Reading the stored JPEG back takes the JPEG path, which keeps those bytes unchanged.
        const Photo stored = Photo::fromFile(path("first.jpg"));
        QCOMPARE(stored.size(), QSize(30, 16));
        QCOMPARE(stored.jpegBytes(), first);
    }

    void notAPicture_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty name: no file at all
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing file") << QByteArray() << false;
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("text") << QByteArray("not a picture\n") << true;
        QTest::newRow("jpeg start only") << QByteArray::fromHex("ffd8ffe0") << true;
    }
    void notAPicture()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        const QString file = path("bad.jpg");
        // All rows share bad.jpg, so the previous row's file is removed first; the missing-file
        // row depends on this.
        QFile::remove(file);
        if (exists)
            QVERIFY(FileBytes::write(file, content));
        const Photo photo = Photo::fromFile(file);
        QVERIFY(photo.isNull());
        QCOMPARE(photo.size(), QSize());
        QVERIFY(photo.render({10, 10}).isNull());
        QVERIFY(!photo.saveJpeg(path("out.jpg")));
    }

    void onlyJpegBytesMakeAJpegPhoto()
    {
        // PNG bytes are refused even though they hold a valid picture: fromJpegBytes takes JPEG
        // only.
        QVERIFY(Photo::fromJpegBytes(encoded(twoTone({4, 4}), "png")).isNull());
        QVERIFY(Photo::fromJpegBytes(QByteArray()).isNull());
        QVERIFY(!Photo::fromJpegBytes(encoded(twoTone({4, 4}), "jpeg")).isNull());
        QVERIFY(Photo::fromImage(QImage()).isNull());
    }

    void exifOrientationIsShownUpright_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("upright");
        QTest::addColumn<QPoint>("redAt");
        QTest::addColumn<QPoint>("blueAt");
        // Stored 40x20, red on the left; rendered into 20x20.
        QTest::newRow("1 as stored") << 1 << QSize(40, 20) << QPoint(4, 5) << QPoint(15, 5);
        QTest::newRow("3 half turn") << 3 << QSize(40, 20) << QPoint(15, 5) << QPoint(4, 5);
        // Orientation 6 turns the stored 40x20 picture into an upright 20x40 one with red at the
        // top; orientation 8 puts red at the bottom instead.
        QTest::newRow("6 quarter turn right")
            << 6 << QSize(20, 40) << QPoint(5, 4) << QPoint(5, 15);
        QTest::newRow("8 quarter turn left") << 8 << QSize(20, 40) << QPoint(5, 15) << QPoint(5, 4);
    }
    void exifOrientationIsShownUpright()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, upright);
        QFETCH(QPoint, redAt);
        QFETCH(QPoint, blueAt);
        const Photo photo = Photo::fromJpegBytes(
            withSegment(encoded(twoTone({40, 20}), "jpeg"), exifOrientation(orientation)));
        QCOMPARE(photo.size(), upright);
        const QImage shown = photo.render({20, 20});
        // The 20x20 box halves both upright sizes: 40x20 becomes 20x10 and 20x40 becomes 10x20.
        // Each test point therefore lies well inside one colour's half.
        QCOMPARE(shown.size(), upright / 2);
        QVERIFY(isRed(shown.pixel(redAt)));
        QVERIFY(isBlue(shown.pixel(blueAt)));
    }

    void renderFitsTheBox_data()
    {
        QTest::addColumn<bool>("jpeg");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("expected");
        // Each box is tried with a JPEG-backed photo and an image-backed photo, and both must give
        // the same size.
        for (bool jpeg : {true, false}) {
            const char* kind = jpeg ? "jpeg" : "decoded";
            // The 60x40 picture gets the largest scale that fits. A 30x30 box gives min(30/60,
            // 30/40) = 0.5, so 30x20. The 600x100 box gives 100/40 = 2.5, so 150x100, which
            // enlarges the picture.
            QTest::addRow("%s, smaller square", kind) << jpeg << QSize(30, 30) << QSize(30, 20);
            QTest::addRow("%s, wide box", kind) << jpeg << QSize(600, 100) << QSize(150, 100);
            QTest::addRow("%s, larger box", kind) << jpeg << QSize(120, 120) << QSize(120, 80);
            QTest::addRow("%s, exact", kind) << jpeg << QSize(60, 40) << QSize(60, 40);
            // A 1x100 box scales by 1/60, to about 1x0.67, and the height is kept at 1 rather than
            // 0. A box of zero width gives an empty size.
            QTest::addRow("%s, thin box", kind) << jpeg << QSize(1, 100) << QSize(1, 1);
            QTest::addRow("%s, empty box", kind) << jpeg << QSize(0, 100) << QSize(0, 0);
        }
    }
    void renderFitsTheBox()
    {
        QFETCH(bool, jpeg);
        QFETCH(QSize, box);
        QFETCH(QSize, expected);
        const QImage image = twoTone({60, 40});
        const Photo photo =
            jpeg ? Photo::fromJpegBytes(encoded(image, "jpeg")) : Photo::fromImage(image);
        QCOMPARE(photo.render(box).size(), expected);
    }

    void transparencyBecomesWhite()
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // The transparent image goes through fromImage, jpegBytes and fromJpegBytes, so the pixel
        // is read from the stored JPEG. Requiring each channel above 240 allows for JPEG loss.
        const Photo stored = Photo::fromJpegBytes(Photo::fromImage(image).jpegBytes());
        const QRgb pixel = stored.render({8, 8}).pixel(4, 4);
        QVERIFY2(qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240,
                 qPrintable(QString::number(pixel, 16)));
    }

    void saveFailsWhereNoFileCanBe()
    {
        const Photo photo = Photo::fromImage(twoTone({4, 4}));
        QVERIFY(!photo.saveJpeg(path("missing/photo.jpg")));
        // A folder named folder.jpg stands where the file would go. The save must fail and leave
        // the folder as it was.
        QVERIFY(QDir(m_folder.path()).mkpath("folder.jpg"));
        QVERIFY(!photo.saveJpeg(path("folder.jpg")));
        QVERIFY(QFileInfo(path("folder.jpg")).isDir());
        // A default Photo is null: saving it fails and creates no file.
        QVERIFY(!Photo().saveJpeg(path("null.jpg")));
        QVERIFY(!QFile::exists(path("null.jpg")));
    }

    void savesInTheFormatAsked_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("written"); // empty: nothing can be written
        QTest::newRow("jpeg") << QByteArray("jpeg") << QByteArray("jpeg");
        // The suffix jpg names the same format as jpeg, which is what the reader reports back.
        QTest::newRow("jpg") << QByteArray("jpg") << QByteArray("jpeg");
        QTest::newRow("png") << QByteArray("png") << QByteArray("png");
        QTest::newRow("bmp") << QByteArray("bmp") << QByteArray("bmp");
        QTest::newRow("unknown") << QByteArray("xyz") << QByteArray();
    }
    void savesInTheFormatAsked()
    {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, written);
        const QByteArray jpeg = encoded(twoTone({64, 48}), "jpeg");
        const Photo photo = Photo::fromJpegBytes(jpeg);
        const QString target = path("copy." + format);
        // saveAs returns true exactly when the format can be written; the unknown xyz writes
        // nothing.
        QCOMPARE(photo.saveAs(target, format), !written.isEmpty());
        if (written.isEmpty()) {
            QVERIFY(!QFile::exists(target));
            return;
        }
        QImageReader reader(target);
        QCOMPARE(reader.format(), written);
        QCOMPARE(reader.size(), QSize(64, 48));
        // Only a JPEG target receives the photo's own bytes; png and bmp are fresh encodings of
        // the decoded 64x48 picture.
        if (written == "jpeg")
            QCOMPARE(FileBytes::read(target), jpeg); // the photo's own bytes
    }

    // On a nearly full disk the previous photo stays whole: a cut-short file never takes
    // its place, and the save says it failed.
    void interruptedSaveKeepsThePreviousPhoto_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("jpeg") << QByteArray("jpeg");
        QTest::newRow("png") << QByteArray("png");
    }
    void interruptedSaveKeepsThePreviousPhoto()
    {
        QFETCH(QByteArray, format);
        const QDir folder(m_folder.filePath("interrupted-" + format));
        QVERIFY(folder.mkpath("."));
        const QString target = folder.filePath("Album_Foto_1." + format);
        // The previous file is a small 8x8 picture in the same format as the new save.
        const QByteArray previous = encoded(twoTone({8, 8}), format.constData());
        QVERIFY(FileBytes::write(target, previous));
        const Photo photo = Photo::fromImage(noise({64, 64}));
        const QByteArray bytes = photo.jpegBytes(); // encoded before the limit
        QVERIFY(bytes.size() > 1000);
        {
            // The limit, half the size of the previous file, applies only inside this block, and
            // the save of the much larger noise photo must fail while it lasts.
            const FileSizeLimit limit(previous.size() / 2);
            QVERIFY(!photo.saveAs(target, format));
        }
        QCOMPARE(FileBytes::read(target), previous);
        // Only the previous file remains: no partly written or temporary file is left beside it.
        QCOMPARE(folder.entryList(QDir::Files), QStringList{"Album_Foto_1." + format});
        // Once the limit is gone, the same save succeeds and replaces the 8x8 picture with the
        // 64x64 one.
        QVERIFY(photo.saveAs(target, format));
        QCOMPARE(QImageReader(target).size(), QSize(64, 64));
    }
};

QTEST_GUILESS_MAIN(TestPhoto)
#include "tst_Photo.moc"
