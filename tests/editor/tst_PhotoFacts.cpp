/*
 * Tests PhotoFacts. fillEmpty sets the card's Data and Fotocamera texts from a photo's EXIF,
 * touching only blank ones and returning which it filled. describe turns that list into a
 * sentence. The EXIF date 2024:07:14 becomes 14/07/2024, and a date of no real day fills nothing.
 * Leica and M11 give Leica M11, a model that already begins with its make (Canon EOS R6) is used
 * alone, and the result is cut to 50 characters.
 */
#include "editor/PhotoFacts.h"
#include "storage/PhotoExif.h"

#include <QTest>

using Fields = QList<SchedaField>;
// Declared as a metatype so PhotoExif can be a QTest data column.
Q_DECLARE_METATYPE(PhotoExif)

namespace {
// The fields are date taken, make and model, in that order, as the Leica rows show.
const PhotoExif camera{"2024:07:14 18:30:05", "Canon", "Canon EOS R6"};
}

class TestPhotoFacts : public QObject
{
    Q_OBJECT

private slots:
    void fillEmpty_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("camera");
        QTest::addColumn<PhotoExif>("exif");
        QTest::addColumn<QString>("dateAfter");
        QTest::addColumn<QString>("cameraAfter");
        QTest::addColumn<Fields>("filled");

        QTest::newRow("both empty")
            << ""
            << "" << camera << "14/07/2024"
            << "Canon EOS R6" << Fields{SchedaField::Data, SchedaField::Fotocamera};
        QTest::newRow("camera typed") << ""
                                      << "Mia reflex" << camera << "14/07/2024"
                                      << "Mia reflex" << Fields{SchedaField::Data};
        QTest::newRow("date chosen") << "01/01/2020"
                                     << "" << camera << "01/01/2020"
                                     << "Canon EOS R6" << Fields{SchedaField::Fotocamera};
        QTest::newRow("both given") << "01/01/2020"
                                    << "Mia reflex" << camera << "01/01/2020"
                                    << "Mia reflex" << Fields{};
        QTest::newRow("blanks are no text")
            << ""
            << "   " << camera << "14/07/2024"
            << "Canon EOS R6" << Fields{SchedaField::Data, SchedaField::Fotocamera};
        QTest::newRow("no EXIF") << ""
                                 << "" << PhotoExif{} << ""
                                 << "" << Fields{};
        QTest::newRow("no date") << ""
                                 << "" << PhotoExif{{}, "Leica", "M11"} << ""
                                 << "Leica M11" << Fields{SchedaField::Fotocamera};
        QTest::newRow("date of no real day")
            << ""
            << "" << PhotoExif{"2023:02:30 10:00:00", "Leica", "M11"} << ""
            << "" << Fields{};
        QTest::newRow("only a date")
            << ""
            << "" << PhotoExif{"1999:12:31 23:00:00", {}, {}} << "31/12/1999"
            << "" << Fields{SchedaField::Data};
        // Hasselblad, a space and 60 letters make 71 characters, of which only the first 50 may be
        // stored.
        const QString longModel = QString(60, u'M');
        QTest::newRow("camera cut to the field")
            << ""
            << "" << PhotoExif{{}, "Hasselblad", longModel} << ""
            << QString("Hasselblad " + longModel).left(50) << Fields{SchedaField::Fotocamera};
    }
    void fillEmpty()
    {
        QFETCH(QString, date);
        QFETCH(QString, camera);
        QFETCH(PhotoExif, exif);
        CardTexts texts;
        CardFields::at(texts, SchedaField::Titolo) = "Tramonto";
        CardFields::at(texts, SchedaField::Data) = date;
        CardFields::at(texts, SchedaField::Fotocamera) = camera;
        const CardTexts before = texts;

        QTEST(PhotoFacts::fillEmpty(texts, exif), "filled");
        QTEST(CardFields::at(texts, SchedaField::Data), "dateAfter");
        QTEST(CardFields::at(texts, SchedaField::Fotocamera), "cameraAfter");
        // Every field other than Data and Fotocamera must be left as it was, Titolo included.
        for (const SchedaFieldLayout& field : TScheda::layout())
            if (field.field != SchedaField::Data && field.field != SchedaField::Fotocamera)
                QCOMPARE(CardFields::at(texts, field.field), CardFields::at(before, field.field));
    }

    void describe_data()
    {
        QTest::addColumn<Fields>("filled");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << Fields{SchedaField::Data, SchedaField::Fotocamera}
                              << "Dalla foto: Data scatto e Fotocamera.";
        QTest::newRow("date") << Fields{SchedaField::Data} << "Dalla foto: Data scatto.";
        QTest::newRow("camera") << Fields{SchedaField::Fotocamera} << "Dalla foto: Fotocamera.";
        QTest::newRow("none") << Fields{} << "";
    }
    void describe()
    {
        QFETCH(Fields, filled);
        QTEST(PhotoFacts::describe(filled), "text");
    }
};

// No application object is created, since only plain functions are tested.
QTEST_APPLESS_MAIN(TestPhotoFacts)
#include "tst_PhotoFacts.moc"
