/*
 * Tests PhotoExif on JPEG bytes built by ExifJpeg. read gives the date taken, make and model as
 * text, and thumbnail gives the embedded thumbnail's bytes. date turns the date text into a QDate,
 * and camera joins make and model into one name. Each test feeds a data table through QFETCH and
 * QTEST, expecting empty text, an empty array or an invalid QDate where nothing should be found.
 */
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

        // The fourth value is taken as the date even though the third is also set. The next row
        // shows the third value used when the fourth is empty.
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
        // Trailing blanks are trimmed from both make and model.
        QTest::newRow("blanks after the texts")
            << ExifJpeg::jpeg({"NIKON CORPORATION   ", "NIKON D850 ", {}, "2022:05:01 10:00:00"})
            << "2022:05:01 10:00:00"
            << "NIKON CORPORATION"
            << "NIKON D850";
        QTest::newRow("UTF-8") << ExifJpeg::jpeg({"Città", "Modèle", {}, {}}) << ""
                               << "Città"
                               << "Modèle";
        // 0xE0 on its own is not valid UTF-8, yet the text still reads as "Città", the same as in
        // the UTF-8 row above.
        QTest::newRow("Latin-1") << ExifJpeg::jpeg({"Citt\xE0", {}, {}, {}}) << ""
                                 << "Città"
                                 << "";
        // libexif's fixing of a block to the standard would give it today's date.
        QTest::newRow("camera without a date") << ExifJpeg::jpeg({"Leica", {}, {}, {}}) << ""
                                               << "Leica"
                                               << "";
        // A JPEG without an EXIF block gives three empty texts, as do the bitmap and the empty
        // array below.
        QTest::newRow("no EXIF block") << ExifJpeg::jpeg({}) << ""
                                       << ""
                                       << "";

        // An 8x8 BMP written to memory, a picture with no JPEG structure at all.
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
        // This is only the first 40 bytes of a segment, not a whole JPEG. read must give nothing
        // rather than part of the block.
        QTest::newRow("a block cut short")
            << ExifJpeg::segment({"Canon", "EOS", {}, "2024:07:14 18:30:05"}).left(40) << ""
            << ""
            << "";
    }
    void read()
    {
        QFETCH(QByteArray, file);
        const PhotoExif exif = PhotoExif::read(file);
        // QTEST compares against the column of that name in the current row.
        QTEST(exif.dateTaken, "dateTaken");
        QTEST(exif.make, "make");
        QTEST(exif.model, "model");
    }

    // The embedded thumbnail comes out byte for byte, whatever else the block holds.
    void thumbnail_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("thumbnail");
        // The thumbnail is itself a complete 160x120 JPEG, so the expected result is those bytes
        // exactly.
        const QByteArray small = ExifJpeg::jpeg({}, {160, 120}, Qt::green);
        // The last argument pairs a first value with the thumbnail. In the next row that value is
        // 6, alongside texts, matching the row's name.
        QTest::newRow("alone") << ExifJpeg::jpeg({}, {640, 480}, Qt::red, {0, small}) << small;
        QTest::newRow("with texts and orientation")
            << ExifJpeg::jpeg({"Canon", "EOS", {}, "2024:07:14 18:30:05"}, {640, 480}, Qt::red,
                              {6, small})
            << small;
        // An EXIF block with texts but no thumbnail gives an empty array.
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
        // The date text reads as year:month:day, and the time part is optional. A date the
        // calendar lacks, such as 29 February 2023 or month 13, gives an invalid QDate.
        QTest::newRow("date and time") << "2024:07:14 18:30:05" << QDate(2024, 7, 14);
        QTest::newRow("date only") << "2024:07:14" << QDate(2024, 7, 14);
        QTest::newRow("leap day") << "2024:02:29 12:00:00" << QDate(2024, 2, 29);
        QTest::newRow("no leap day") << "2023:02:29 12:00:00" << QDate();
        QTest::newRow("month 13") << "2024:13:01 12:00:00" << QDate();
        // All-zero or blank fields, and other layouts such as 14/07/2024, also give an invalid
        // QDate.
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
        // Each row holds make, model and the expected name. A model that already starts with the
        // make stands alone, as with Canon and "Canon EOS R5". Otherwise a shortened make goes in
        // front, so "OLYMPUS IMAGING CORP." with "E-M1" gives "OLYMPUS E-M1".
        const char* const cameras[][3] = {
            // What real cameras write as make and model.
            {"Canon", "Canon EOS R5", "Canon EOS R5"},
            {"Canon", "Canon PowerShot G7 X Mark III", "Canon PowerShot G7 X Mark III"},
            {"NIKON CORPORATION", "NIKON Z 6", "NIKON Z 6"},
            {"NIKON", "COOLPIX P1000", "NIKON COOLPIX P1000"},
            {"OLYMPUS IMAGING CORP.", "E-M1", "OLYMPUS E-M1"},
            {"OLYMPUS CORPORATION", "E-M10MarkII", "OLYMPUS E-M10MarkII"},
            {"OM Digital Solutions", "OM-1", "OM Digital Solutions OM-1"},
            {"FUJIFILM", "X-T4", "FUJIFILM X-T4"},
            {"SONY", "ILCE-7M3", "SONY ILCE-7M3"},
            {"Panasonic", "DC-GH5", "Panasonic DC-GH5"},
            {"PENTAX Corporation", "PENTAX K-5", "PENTAX K-5"},
            {"RICOH IMAGING COMPANY, LTD.", "PENTAX K-1", "RICOH PENTAX K-1"},
            {"LEICA CAMERA AG", "LEICA Q2", "LEICA Q2"},
            {"Leica Camera AG", "M10", "Leica M10"},
            {"EASTMAN KODAK COMPANY", "KODAK Z990 DIGITAL CAMERA", "KODAK Z990 DIGITAL CAMERA"},
            {"Minolta Co., Ltd.", "DiMAGE 7", "Minolta DiMAGE 7"},
            {"KONICA MINOLTA", "DYNAX 5D", "KONICA MINOLTA DYNAX 5D"},
            {"SAMSUNG TECHWIN CO., LTD.", "NX300", "SAMSUNG TECHWIN NX300"},
            {"Apple", "iPhone 12", "Apple iPhone 12"},
            {"samsung", "SM-G991B", "samsung SM-G991B"},
            {"Google", "Pixel 7", "Google Pixel 7"},
            {"HUAWEI", "ELE-L29", "HUAWEI ELE-L29"},
            {"DJI", "FC3170", "DJI FC3170"},
            {"Hasselblad", "L1D-20c", "Hasselblad L1D-20c"},
            {"SIGMA", "SIGMA fp", "SIGMA fp"},
            {"GoPro", "HERO8 Black", "GoPro HERO8 Black"},
        };
        // Structured bindings take each row's three C strings, and the data tag joins make and
        // model with a space.
        for (const auto& [make, model, camera] : cameras)
            QTest::addRow("%s %s", make, model) << make << model << camera;
        // The make at the start of the model is recognised in any case, and the model keeps its
        // own case.
        QTest::newRow("in another case") << "canon"
                                         << "CANON EOS R6"
                                         << "CANON EOS R6";
        QTest::newRow("blanks around") << "  NIKON CORPORATION "
                                       << " NIKON D850  "
                                       << "NIKON D850";
        // A make made only of a corporate word is not shortened to nothing.
        QTest::newRow("a make that is only corporate words stays") << "Corporation"
                                                                   << "X1"
                                                                   << "Corporation X1";
        // The model must begin with the make as a whole word. "Canonet" does not count, so the
        // make is still put in front.
        QTest::newRow("a word that only begins like the make") << "Canon"
                                                               << "Canonet QL17"
                                                               << "Canon Canonet QL17";
        QTest::newRow("no make") << ""
                                 << "X100V"
                                 << "X100V";
        QTest::newRow("no model") << "Leica"
                                  << ""
                                  << "Leica";
        // With no model, the shortened make alone is the name, here NIKON.
        QTest::newRow("no model, corporate make") << "NIKON CORPORATION"
                                                  << ""
                                                  << "NIKON";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "";
    }
    void camera()
    {
        QFETCH(QString, make);
        QFETCH(QString, model);
        // Aggregate initialisation: the first member, the date, is left empty, followed by make
        // and model.
        const PhotoExif exif{{}, make, model};
        QTEST(exif.camera(), "camera");
    }
};

// The tests run without an application object.
QTEST_APPLESS_MAIN(TestPhotoExif)
#include "tst_PhotoExif.moc"
