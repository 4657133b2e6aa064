/*
 * Tests ImportOrder, which sorts picked picture paths by the EXIF date they were taken and lists
 * the pictures of a folder. Sorting puts dated files first, oldest first; files with the same
 * second, no date, an impossible date or unreadable content follow by name. Pictures are JPEGs
 * written on the fly with a chosen date or none.
 */
#include "editor/ImportOrder.h"
#include "support/ExifJpeg.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestImportOrder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    // Writes a JPEG whose EXIF holds Canon and EOS, plus the date taken unless taken is empty.
    QString photo(const QString& name, const QByteArray& taken) const
    {
        const QString path = m_folder.filePath(name);
        FileBytes::write(path, taken.isEmpty() ? ExifJpeg::jpeg({"Canon", "EOS", {}, {}})
                                               : ExifJpeg::jpeg({"Canon", "EOS", {}, taken}));
        return path;
    }

    // Reduces paths to file names, so results compare independently of the temporary folder.
    static QStringList names(const QStringList& paths)
    {
        QStringList names;
        for (const QString& path : paths)
            names << QFileInfo(path).fileName();
        return names;
    }

private slots:
    // Files are given as the user picked them; the cards follow the shoot.
    void byDateTakenThenName_data()
    {
        QTest::addColumn<QStringList>("files"); // name=taken, taken empty: no date
        QTest::addColumn<QStringList>("order");
        QTest::newRow("by date") << QStringList{"c.jpg=2024:07:14 18:30:05",
                                                "a.jpg=2024:07:14 18:30:07",
                                                "b.jpg=2023:12:31 23:59:59"}
                                 << QStringList{"b.jpg", "c.jpg", "a.jpg"};
        QTest::newRow("same second: by name")
            << QStringList{"IMG_2.jpg=2024:07:14 18:30:05", "IMG_1.jpg=2024:07:14 18:30:05"}
            << QStringList{"IMG_1.jpg", "IMG_2.jpg"};
        QTest::newRow("no date last, by name")
            << QStringList{"z.jpg=", "b.jpg=", "y.jpg=2025:01:01 00:00:00"}
            << QStringList{"y.jpg", "b.jpg", "z.jpg"};
        // Expects A.jpg and a.jpg both before b.jpg, so upper case does not push every capital
        // first.
        QTest::newRow("names in any case")
            << QStringList{"b.jpg=", "A.jpg=", "a.jpg="} << QStringList{"A.jpg", "a.jpg", "b.jpg"};
        // 0000:00:00 and 30 February count as no date, while 29 February 2020 is a real day
        // because 2020 is a leap year; w.jpg and x.jpg then follow by name.
        QTest::newRow("a date naming no day counts as none")
            << QStringList{"x.jpg=0000:00:00 00:00:00", "w.jpg=2020:02:30 10:00:00",
                           "v.jpg=2020:02:29 10:00:00"}
            << QStringList{"v.jpg", "w.jpg", "x.jpg"};
        QTest::newRow("one file") << QStringList{"solo.jpg="} << QStringList{"solo.jpg"};
        QTest::newRow("no file") << QStringList{} << QStringList{};
    }
    void byDateTakenThenName()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, order);
        QStringList paths;
        // Each entry splits at its first =: c.jpg=2024:07:14 18:30:05 gives the name c.jpg and
        // that date, while a.jpg= gives an empty date.
        for (const QString& file : files)
            paths << photo(file.section('=', 0, 0), file.section('=', 1).toLatin1());
        QCOMPARE(names(ImportOrder::byDateTaken(paths)), order);
    }

    // A file that is not a picture, or that is gone, sorts as one without a date.
    void unreadableFilesGoLast()
    {
        const QString text = m_folder.filePath("nota.txt");
        QVERIFY(FileBytes::write(text, "appunti"));
        const QStringList paths{m_folder.filePath("manca.jpg"), text,
                                photo("foto.jpg", "2024:01:01 10:00:00")};
        QCOMPARE(names(ImportOrder::byDateTaken(paths)),
                 QStringList({"foto.jpg", "manca.jpg", "nota.txt"}));
    }

    // A folder gives the pictures directly in it, whatever the case of their extension.
    void picturesOfAFolder()
    {
        const QDir folder(m_folder.path());
        QVERIFY(folder.mkpath("servizio/sotto"));
        for (const char* name :
             {"servizio/B.JPG", "servizio/a.jpeg", "servizio/c.png", "servizio/nota.txt",
              "servizio/d.bmp", "servizio/sotto/e.jpg", "servizio/.nascosta.jpg"})
            QVERIFY(FileBytes::write(folder.filePath(name), "x"));
        // The listing is sorted first, since picturesIn promises no order. The text file, the file
        // in the subfolder and the hidden dot file must be left out, and a missing folder gives an
        // empty list.
        QStringList pictures = names(ImportOrder::picturesIn(folder.filePath("servizio")));
        pictures.sort();
        QCOMPARE(pictures, QStringList({"B.JPG", "a.jpeg", "c.png", "d.bmp"}));
        QCOMPARE(ImportOrder::picturesIn(folder.filePath("manca")), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestImportOrder)
#include "tst_ImportOrder.moc"
