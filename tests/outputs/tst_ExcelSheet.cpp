#include "OutputFixtures.h"
#include "outputs/ExcelSheet.h"
#include "outputs/ExportTable.h"
#include "security/FileSizeLimit.h"
#include "storage/IoError.h"
#include "support/FileBytes.h"
#include "support/RefusedTargets.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace OutputFixtures;

Q_DECLARE_METATYPE(RefusedTargets::Target)

class TestExcelSheet : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString album() const { return m_folder.filePath("Viaggi.alb"); }
    QString sheet() const { return m_folder.filePath(ExcelSheet::fileName()); }

    // Fills a table from the album bytes and exports it.
    QByteArray exported(const QByteArray& albumBytes)
    {
        ExportTable table;
        if (!FileBytes::write(album(), albumBytes) || !table.fill(album()))
            return "album not read";
        ExcelSheet::save(table, sheet());
        return FileBytes::read(sheet());
    }

private slots:
    void init()
    {
        for (const QString& name : filesIn(m_folder.path()))
            QVERIFY(QFile::remove(m_folder.filePath(name)) ||
                    QDir(m_folder.filePath(name)).removeRecursively());
    }

    void fileNameInTheProgramFolder() { QCOMPARE(ExcelSheet::fileName(), "Album_Fotografico.xls"); }

    void emptyAlbumGivesTenEmptyRows()
    {
        QCOMPARE(exported({}), SheetHead + emptyRow().repeated(10) + SheetTail);
    }

    void oneCardWithATitle()
    {
        const QByteArray expected =
            SheetHead + "<tr><td style=\"text-align: left;\">Alba</td>" +
            QByteArray("<td style=\"text-align: left;\"></td>").repeated(11) +
            "</tr></table></body></html>";
        QCOMPARE(exported(card({{SchedaField::Titolo, "Alba"}}).bytes()), expected);
    }

    void cellsFollowTheGridOrder()
    {
        Fields fields;
        for (const SchedaFieldLayout& field : TScheda::layout())
            fields += {field.field, QString::fromLatin1(field.name)};
        const QList<QByteArray> cells = {"Titolo",   "Descrizione", "Data",      "Fotocamera",
                                         "Location", "Fotografo",   "Accessori", "Fotoritocco",
                                         "Abiti",    "Trucco",      "Giudizio",  "Note"};
        QCOMPARE(exported(card(fields).bytes()), SheetHead + sheetRow(cells) + SheetTail);
    }

    void albumTextsPassUnchangedButMarkup_data()
    {
        QTest::addColumn<QByteArray>("stored"); // the field's bytes in the album
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("markup") << QByteArray("Tom & Jerry <3 >")
                                << QByteArray("Tom &amp; Jerry &lt;3 &gt;");
        QTest::newRow("entity stays text")
            << QByteArray("&lt;b&gt;") << QByteArray("&amp;lt;b&amp;gt;");
        QTest::newRow("accents") << QByteArray("Citt\xe0 \xe8 pi\xf9 \xc8")
                                 << QByteArray("Citt\xe0 \xe8 pi\xf9 \xc8");
        QTest::newRow("euro and quotes")
            << QByteArray("\x80 \"ok\" \x93x\x94") << QByteArray("\x80 \"ok\" \x93x\x94");
        QTest::newRow("undefined byte") << QByteArray("a\x81z") << QByteArray("a\x81z");
        QTest::newRow("inner line break")
            << QByteArray("riga\r\nriga") << QByteArray("riga\r\nriga");
        QTest::newRow("blanks around") << QByteArray(" \t x y \x01") << QByteArray("x y");
    }
    void albumTextsPassUnchangedButMarkup()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, written);
        QByteArray record = card({}).bytes();
        const int offset = TScheda::layoutOf(SchedaField::Location).offset;
        record[offset] = char(stored.size());
        record.replace(offset + 1, stored.size(), stored);
        QList<QByteArray> cells(12);
        cells[colLocation - 1] = written;
        QCOMPARE(exported(record), SheetHead + sheetRow(cells) + SheetTail);
    }

    void typedTexts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("markup") << " Tom & Jerry <3> " << QByteArray("Tom &amp; Jerry &lt;3&gt;");
        QTest::newRow("accents") << "Perché così" << QByteArray("Perch\xe9 cos\xec");
        QTest::newRow("euro") << "5 €" << QByteArray("5 \x80");
        QTest::newRow("outside the code page") << "Łódź Ω"
                                               << QByteArray("&#321;\xf3"
                                                             "d&#378; &#937;");
        QTest::newRow("outside the basic plane") << "ok 😀" << QByteArray("ok &#128512;");
        QTest::newRow("lone surrogate") << QString(QChar(0xd800)) + "x" << QByteArray("&#65533;x");
    }
    void typedTexts()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, written);
        QCOMPARE(ExcelSheet::typedCell(typed), written);
    }

    void typedCellReachesTheFileNotTheAlbum()
    {
        const QByteArray albumBytes =
            albumOf({card({{SchedaField::Titolo, "Prima"}, {SchedaField::Note, "vecchia"}}),
                     card({{SchedaField::Titolo, "Seconda"}})});
        QVERIFY(FileBytes::write(album(), albumBytes));
        ExportTable table;
        QVERIFY(table.fill(album()));
        QVERIFY(table.setData(table.index(0, colNote), "nuova & più"));
        QVERIFY(table.setData(table.index(1, colFotoritocco), "Ω"));
        ExcelSheet::save(table, sheet());

        QList<QByteArray> first(12);
        first[0] = "Prima";
        first[colNote - 1] = "nuova &amp; pi\xf9";
        QList<QByteArray> second(12);
        second[0] = "Seconda";
        second[colFotoritocco - 1] = "&#937;";
        QCOMPARE(FileBytes::read(sheet()),
                 SheetHead + sheetRow(first) + sheetRow(second) + SheetTail);
        QCOMPARE(FileBytes::read(album()), albumBytes);
    }

    void secondExportReplacesTheFirst()
    {
        exported(numberedAlbum(30));
        QCOMPARE(exported(numberedAlbum(0)), SheetHead + emptyRow().repeated(10) + SheetTail);
        QCOMPARE(filesIn(m_folder.path()), QStringList({"Album_Fotografico.xls", "Viaggi.alb"}));
    }

    // The small sheet fails only at the last flush; the large one while it is written.
    void failedWriteKeepsTheEarlierExport_data()
    {
        QTest::addColumn<int>("cards");
        QTest::newRow("fails at the last flush") << 0;
        QTest::newRow("fails while writing") << 200;
    }
    void failedWriteKeepsTheEarlierExport()
    {
        QFETCH(int, cards);
        const QByteArray earlier = exported(numberedAlbum(1));
        QVERIFY(FileBytes::write(album(), numberedAlbum(cards)));
        ExportTable table;
        QVERIFY(table.fill(album()));
        {
            const FileSizeLimit limit(2000);
            QVERIFY_THROWS_EXCEPTION(IoError, ExcelSheet::save(table, sheet()));
        }
        QCOMPARE(FileBytes::read(sheet()), earlier);
        QCOMPARE(filesIn(m_folder.path()), QStringList({"Album_Fotografico.xls", "Viaggi.alb"}));
    }

    void unwritablePlacesFail_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("missing folder") << "Manca/Album_Fotografico.xls";
        QTest::newRow("a folder in the way") << "Cartella";
    }
    void unwritablePlacesFail()
    {
        QFETCH(QString, target);
        QVERIFY(QDir(m_folder.path()).mkdir("Cartella"));
        QVERIFY(FileBytes::write(album(), numberedAlbum(2)));
        ExportTable table;
        QVERIFY(table.fill(album()));
        QVERIFY_THROWS_EXCEPTION(IoError, ExcelSheet::save(table, m_folder.filePath(target)));
        QCOMPARE(filesIn(m_folder.path()), QStringList({"Cartella", "Viaggi.alb"}));
        QVERIFY(QDir(m_folder.filePath("Cartella")).isEmpty());
    }

    // What every output refuses, for root as well; nothing in the folder changes.
    void refusedTargetsAreLeftAlone_data()
    {
        QTest::addColumn<RefusedTargets::Target>("target");
        for (const RefusedTargets::Target& target : RefusedTargets::all())
            QTest::newRow(qPrintable(target.kind)) << target;
    }
    void refusedTargetsAreLeftAlone()
    {
        QFETCH(RefusedTargets::Target, target);
        QVERIFY(FileBytes::write(album(), numberedAlbum(2)));
        if (!RefusedTargets::make(target, m_folder.path()))
            QSKIP("this target cannot be made here: a device node needs root's rights");
        ExportTable table;
        QVERIFY(table.fill(album()));
        const QStringList before = RefusedTargets::snapshot(m_folder.path());
        const QString path = m_folder.filePath(target.name);
        try {
            ExcelSheet::save(table, path);
            QFAIL("no error");
        } catch (const IoError& error) {
            QVERIFY2(QString::fromUtf8(error.what())
                         .contains("impossibile scrivere il file " + path + ": " + target.reason),
                     error.what());
        }
        QCOMPARE(RefusedTargets::snapshot(m_folder.path()), before);
    }
};

QTEST_GUILESS_MAIN(TestExcelSheet)
#include "tst_ExcelSheet.moc"
