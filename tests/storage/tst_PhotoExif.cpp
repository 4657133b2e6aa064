#include "storage/PhotoExif.h"
#include "support/ExifJpeg.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

using ExifJpeg::Tags;
Q_DECLARE_METATYPE(ExifJpeg::Tags)

class TestPhotoExif : public QObject
{
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("dateTaken");
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("model");

        QTest::newRow("camera") << ExifJpeg::jpeg({"Canon", "Canon EOS R6", "2024:07:20 09:00:00",
                                                   "2024:07:14 18:30:05"})
                                << "2024:07:14 18:30:05"
                                << "Canon"
                                << "Canon EOS R6";
        QTest::newRow("only the file's date")
            << ExifJpeg::jpeg({"FUJIFILM", "X-T4", "2023:12:31 23:59:59", {}})
            << "2023:12:31 23:59:59"
            << "FUJIFILM"
            << "X-T4";
        // Texts of up to four bytes sit inside their entry.
        QTest::newRow("short texts") << ExifJpeg::jpeg({"Abc", "X1", {}, {}}) << ""
                                     << "Abc"
                                     << "X1";
        QTest::newRow("blanks after the texts")
            << ExifJpeg::jpeg({"NIKON CORPORATION   ", "NIKON D850 ", {}, "2022:05:01 10:00:00"})
            << "2022:05:01 10:00:00"
            << "NIKON CORPORATION"
            << "NIKON D850";
        QTest::newRow("UTF-8") << ExifJpeg::jpeg({"Città", "Modèle", {}, {}}) << ""
                               << "Città"
                               << "Modèle";
        QTest::newRow("Latin-1") << ExifJpeg::jpeg({"Citt\xE0", {}, {}, {}}) << ""
                                 << "Città"
                                 << "";
        // libexif's fixing of a block to the standard would give it today's date.
        QTest::newRow("camera without a date") << ExifJpeg::jpeg({"Leica", {}, {}, {}}) << ""
                                               << "Leica"
                                               << "";
        QTest::newRow("no EXIF block") << ExifJpeg::jpeg({}) << ""
                                       << ""
                                       << "";

        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bitmap;
        QBuffer buffer(&bitmap);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        QTest::newRow("a bitmap") << bitmap << ""
                                  << ""
                                  << "";
        QTest::newRow("nothing") << QByteArray() << ""
                                 << ""
                                 << "";
        QTest::newRow("a block cut short")
            << ExifJpeg::segment({"Canon", "EOS", {}, "2024:07:14 18:30:05"}).left(40) << ""
            << ""
            << "";
    }
    void read()
    {
        QFETCH(QByteArray, file);
        const PhotoExif exif = PhotoExif::read(file);
        QTEST(exif.dateTaken, "dateTaken");
        QTEST(exif.make, "make");
        QTEST(exif.model, "model");
    }

    // The embedded thumbnail comes out byte for byte, whatever else the block holds.
    void thumbnail_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("thumbnail");
        const QByteArray small = ExifJpeg::jpeg({}, {160, 120}, Qt::green);
        QTest::newRow("alone") << ExifJpeg::jpeg({}, {640, 480}, Qt::red, {0, small}) << small;
        QTest::newRow("with texts and orientation")
            << ExifJpeg::jpeg({"Canon", "EOS", {}, "2024:07:14 18:30:05"}, {640, 480}, Qt::red,
                              {6, small})
            << small;
        QTest::newRow("none") << ExifJpeg::jpeg({"Canon", "EOS", {}, {}}) << QByteArray();
        QTest::newRow("no EXIF block") << ExifJpeg::jpeg({}) << QByteArray();
        QTest::newRow("nothing") << QByteArray() << QByteArray();
    }
    void thumbnail()
    {
        QFETCH(QByteArray, file);
        QTEST(PhotoExif::thumbnail(file), "thumbnail");
    }

    void date_data()
    {
        QTest::addColumn<QString>("dateTaken");
        QTest::addColumn<QDate>("date");
        QTest::newRow("date and time") << "2024:07:14 18:30:05" << QDate(2024, 7, 14);
        QTest::newRow("date only") << "2024:07:14" << QDate(2024, 7, 14);
        QTest::newRow("leap day") << "2024:02:29 12:00:00" << QDate(2024, 2, 29);
        QTest::newRow("no leap day") << "2023:02:29 12:00:00" << QDate();
        QTest::newRow("month 13") << "2024:13:01 12:00:00" << QDate();
        QTest::newRow("clock never set") << "0000:00:00 00:00:00" << QDate();
        QTest::newRow("blanks") << "    :  :     :  :  " << QDate();
        QTest::newRow("another format") << "14/07/2024" << QDate();
        QTest::newRow("missing") << "" << QDate();
    }
    void date()
    {
        QFETCH(QString, dateTaken);
        PhotoExif exif;
        exif.dateTaken = dateTaken;
        QTEST(exif.date(), "date");
    }

    void camera_data()
    {
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("camera");
        QTest::newRow("model names the make") << "Canon"
                                              << "Canon EOS R6"
                                              << "Canon EOS R6";
        QTest::newRow("in another case") << "canon"
                                         << "CANON EOS R6"
                                         << "CANON EOS R6";
        QTest::newRow("model alone") << "FUJIFILM"
                                     << "X-T4"
                                     << "FUJIFILM X-T4";
        QTest::newRow("longer make") << "NIKON CORPORATION"
                                     << "NIKON D850"
                                     << "NIKON CORPORATION NIKON D850";
        QTest::newRow("no make") << ""
                                 << "X100V"
                                 << "X100V";
        QTest::newRow("no model") << "Leica"
                                  << ""
                                  << "Leica";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "";
    }
    void camera()
    {
        QFETCH(QString, make);
        QFETCH(QString, model);
        const PhotoExif exif{{}, make, model};
        QTEST(exif.camera(), "camera");
    }
};

QTEST_APPLESS_MAIN(TestPhotoExif)
#include "tst_PhotoExif.moc"
