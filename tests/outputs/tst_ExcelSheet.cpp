/*
 * Checks ExcelSheet, which writes an ExportTable as an HTML table in a file with an .xls name.
 * Most cases write album bytes built by the OutputFixtures helpers into a temporary folder, fill
 * an ExportTable from them, save the sheet and compare the file byte for byte with SheetHead, the
 * rows and SheetTail. Other cases call typedCell directly on texts typed into the grid. Others
 * check that a failing save leaves the earlier sheet and the folder as they were, and that every
 * path RefusedTargets lists raises IoError. init empties the shared folder before each case, so no
 * file carries over from one case to the next.
 */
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
    // One folder for the whole test object; it is removed with the object, and init clears its
    // contents between cases.
    QTemporaryDir m_folder;
    QString album() const { return m_folder.filePath("Viaggi.alb"); }
    // Uses ExcelSheet's fixed name, so each export in a case overwrites the same file;
    // secondExportReplacesTheFirst relies on this.
    QString sheet() const { return m_folder.filePath(ExcelSheet::fileName()); }

    // Fills a table from the album bytes and exports it.
    QByteArray exported(const QByteArray& albumBytes)
    {
        ExportTable table;
        // A failed write or fill returns a marker text instead of aborting, so the caller's
        // QCOMPARE reports the mismatch with that text.
        if (!FileBytes::write(album(), albumBytes) || !table.fill(album()))
            return "album not read";
        // Only the bytes read back are compared, so a save that leaves a wrong or stale file shows
        // up in the caller's comparison.
        ExcelSheet::save(table, sheet());
        return FileBytes::read(sheet());
    }

private slots:
    void init()
    {
        // QFile::remove fails on a folder, so removeRecursively handles those; a name neither call
        // can remove fails the case before it runs.
        for (const QString& name : filesIn(m_folder.path()))
            QVERIFY(QFile::remove(m_folder.filePath(name)) ||
                    QDir(m_folder.filePath(name)).removeRecursively());
    }

    // Cases that list the folder expect exactly this name beside Viaggi.alb.
    void fileNameInTheProgramFolder() { QCOMPARE(ExcelSheet::fileName(), "Album_Fotografico.xls"); }

    void emptyAlbumGivesTenEmptyRows()
    {
        // A zero-byte album has no cards, yet the sheet still gets ten empty rows, matching the
        // ten rows ExportTable shows for an empty album.
        QCOMPARE(exported({}), SheetHead + emptyRow().repeated(10) + SheetTail);
    }

    void oneCardWithATitle()
    {
        // Twelve cells in all, one title and eleven empty ones: the table's N. column is not
        // written to the sheet.
        const QByteArray expected =
            SheetHead + "<tr><td style=\"text-align: left;\">Alba</td>" +
            QByteArray("<td style=\"text-align: left;\"></td>").repeated(11) +
            "</tr></table></body></html>";
        QCOMPARE(exported(card({{SchedaField::Titolo, "Alba"}}).bytes()), expected);
    }

    void cellsFollowTheGridOrder()
    {
        Fields fields;
        // Each field is filled with its own layout name, so each cell shows which field it came
        // from. The expected list fixes the column order independently of the order
        // TScheda::layout() yields.
        for (const SchedaFieldLayout& field : TScheda::layout())
            fields += {field.field, QString::fromLatin1(field.name)};
        const QList<QByteArray> cells = {"Titolo",   "Descrizione", "Data",      "Fotocamera",
                                         "Location", "Fotografo",   "Accessori", "Fotoritocco",
                                         "Abiti",    "Trucco",      "Giudizio",  "Note"};
        QCOMPARE(exported(card(fields).bytes()), SheetHead + sheetRow(cells) + SheetTail);
    }

    void albumTextsPassUnchangedButMarkup_data()
    {
        // Raw field bytes go in, and the sheet bytes come out. Only <, > and & become entities,
        // bytes above 127 pass through unchanged, CR LF becomes an in-cell break, and blanks and
        // control bytes at either end are trimmed.
        QTest::addColumn<QByteArray>("stored"); // the field's bytes in the album
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("markup") << QByteArray("Tom & Jerry <3 >")
                                << QByteArray("Tom &amp; Jerry &lt;3 &gt;");
        // An entity already present is escaped again, so the spreadsheet shows it literally
        // instead of decoding it.
        QTest::newRow("entity stays text")
            << QByteArray("&lt;b&gt;") << QByteArray("&amp;lt;b&amp;gt;");
        QTest::newRow("accents") << QByteArray("Citt\xe0 \xe8 pi\xf9 \xc8")
                                 << QByteArray("Citt\xe0 \xe8 pi\xf9 \xc8");
        QTest::newRow("euro and quotes")
            << QByteArray("\x80 \"ok\" \x93x\x94") << QByteArray("\x80 \"ok\" \x93x\x94");
        // A byte with no assigned character is copied as is, not replaced.
        QTest::newRow("undefined byte") << QByteArray("a\x81z") << QByteArray("a\x81z");
        QTest::newRow("inner line break")
            << QByteArray("riga\r\nriga")
            << QByteArray("riga<br style=\"mso-data-placement:same-cell\">riga");
        QTest::newRow("blanks around") << QByteArray(" \t x y \x01") << QByteArray("x y");
    }
    void albumTextsPassUnchangedButMarkup()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, written);
        // The card starts empty, and Location is written by hand, so bytes no string helper would
        // produce still reach the album.
        QByteArray record = card({}).bytes();
        const int offset = TScheda::layoutOf(SchedaField::Location).offset;
        // Length-prefixed: the count goes at offset and the text follows it. For example,
        // "riga\r\nriga" is 10 bytes, so 10 goes at offset and the text fills offset+1 to
        // offset+10.
        record[offset] = char(stored.size());
        record.replace(offset + 1, stored.size(), stored);
        // One cell per exported column; colLocation counts the N. column, so its cell sits at
        // index colLocation - 1.
        QList<QByteArray> cells(12);
        cells[colLocation - 1] = written;
        QCOMPARE(exported(record), SheetHead + sheetRow(cells) + SheetTail);
    }

    // Texts a spreadsheet would read otherwise: a value's text gets the text format, blanks
    // and line breaks HTML would fold are written as blanks and breaks it keeps, control
    // characters go.
    void textsASpreadsheetWouldMisread_data()
    {
        QTest::addColumn<QByteArray>("stored");
        // True when the cell must carry the text-format style and sdnum attribute, which keep a
        // spreadsheet from reading the value as a number, date, formula or truth value.
        QTest::addColumn<bool>("asText");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("formula") << QByteArray("=1+1") << true << QByteArray("=1+1");
        QTest::newRow("sign") << QByteArray("+39 02") << true << QByteArray("+39 02");
        QTest::newRow("leading zeros") << QByteArray("0012") << true << QByteArray("0012");
        QTest::newRow("exponent") << QByteArray("1E5") << true << QByteArray("1E5");
        QTest::newRow("date") << QByteArray("12/05/2019") << true << QByteArray("12/05/2019");
        QTest::newRow("month name")
            << QByteArray("12 Maggio 2019") << true << QByteArray("12 Maggio 2019");
        QTest::newRow("truth value") << QByteArray("Vero") << true << QByteArray("Vero");
        QTest::newRow("amount") << QByteArray("5 \x80") << true << QByteArray("5 \x80");
        // From here on the plain cell is expected, so a rule that formats every cell as text fails
        // just as one that formats too few does.
        QTest::newRow("a word among digits")
            << QByteArray("Scheda 12") << false << QByteArray("Scheda 12");
        QTest::newRow("accented word")
            << QByteArray("3 citt\xe0") << false << QByteArray("3 citt\xe0");
        QTest::newRow("no digit") << QByteArray("maggio") << false << QByteArray("maggio");
        // HTML folds a run of blanks into one, so each blank of the run becomes &nbsp;; a tab
        // becomes a single &nbsp;.
        QTest::newRow("run of blanks")
            << QByteArray("a   b") << false << QByteArray("a&nbsp;&nbsp;&nbsp;b");
        QTest::newRow("tab") << QByteArray("a\tb") << false << QByteArray("a&nbsp;b");
        // The blank before the break becomes &nbsp;, and \r\n followed by \n gives two breaks, one
        // per line end.
        QTest::newRow("blanks around a break")
            << QByteArray("a \r\n\nb") << false
            << QByteArray("a&nbsp;<br style=\"mso-data-placement:same-cell\">"
                          "<br style=\"mso-data-placement:same-cell\">b");
        // A CR without an LF still counts as a line end.
        QTest::newRow("lone CR") << QByteArray("a\rb") << false
                                 << QByteArray("a<br style=\"mso-data-placement:same-cell\">b");
        // \x01, \x7f and \x1b are dropped, the blanks on either side of \x7f remain as two &nbsp;,
        // and the final < is still escaped.
        QTest::newRow("controls dropped")
            << QByteArray("x\x01 \x7f y\x1b<") << false << QByteArray("x&nbsp;&nbsp;y&lt;");
    }
    void textsASpreadsheetWouldMisread()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, asText);
        QFETCH(QByteArray, written);
        QByteArray record = card({}).bytes();
        const int offset = TScheda::layoutOf(SchedaField::Location).offset;
        record[offset] = char(stored.size());
        record.replace(offset + 1, stored.size(), stored);
        // The row is spelled out as colLocation - 1 empty cells, the Location cell, then empty
        // cells up to ExportColumns::Count - 1 in all. With Count 13 and colLocation 5 that is 4 +
        // 1 + 7 = 12 cells.
        const QByteArray empty = "<td style=\"text-align: left;\"></td>";
        const QByteArray start = asText ? "<td style=\"text-align: left; "
                                          "mso-number-format:'\\@';\" sdnum=\"1040;0;@\">"
                                        : "<td style=\"text-align: left;\">";
        QCOMPARE(exported(record),
                 SheetHead + "<tr>" + empty.repeated(colLocation - 1) + start + written + "</td>" +
                     empty.repeated(ExportColumns::Count - 1 - colLocation) + "</tr>" + SheetTail);
    }

    void typedTexts_data()
    {
        // Typed texts are QStrings, not album bytes, and are converted to the sheet's single-byte
        // code page.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("written");
        // Surrounding blanks are trimmed here too, and markup is escaped the same way as album
        // text.
        QTest::newRow("markup") << " Tom & Jerry <3> " << QByteArray("Tom &amp; Jerry &lt;3&gt;");
        QTest::newRow("accents") << "Perché così" << QByteArray("Perch\xe9 cos\xec");
        QTest::newRow("euro") << "5 €" << QByteArray("5 \x80");
        // Characters outside the code page become decimal character references; a character that
        // is in it, such as ó, stays a single byte within the same cell.
        QTest::newRow("outside the code page") << "Łódź Ω"
                                               << QByteArray("&#321;\xf3"
                                                             "d&#378; &#937;");
        // A character outside the basic plane becomes one reference for the whole code point, not
        // two for its surrogate halves.
        QTest::newRow("outside the basic plane") << "ok 😀" << QByteArray("ok &#128512;");
        // An unpaired surrogate is written as a reference to the replacement character U+FFFD.
        QTest::newRow("lone surrogate") << QString(QChar(0xd800)) + "x" << QByteArray("&#65533;x");
        QTest::newRow("tab and line break")
            << "a\tb\nc" << QByteArray("a&nbsp;b<br style=\"mso-data-placement:same-cell\">c");
        // The two blanks become &nbsp; even next to a reference, while the single blank between x
        // and Ω stays a plain space.
        QTest::newRow("blanks beside a reference")
            << "Ω  x Ω" << QByteArray("&#937;&nbsp;&nbsp;x &#937;");
    }
    void typedTexts()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, written);
        // typedCell returns only the cell's content, without the td tags.
        QCOMPARE(ExcelSheet::typedCell(typed), written);
    }

    // After fill, a note on the first card replaces its stored "vecchia", and the second card gets
    // a Fotoritocco it never had. The sheet must show both edits, and the album file must stay
    // byte-identical.
    void typedCellReachesTheFileNotTheAlbum()
    {
        const QByteArray albumBytes =
            albumOf({card({{SchedaField::Titolo, "Prima"}, {SchedaField::Note, "vecchia"}}),
                     card({{SchedaField::Titolo, "Seconda"}})});
        QVERIFY(FileBytes::write(album(), albumBytes));
        ExportTable table;
        QVERIFY(table.fill(album()));
        // setData succeeds here because Note and Fotoritocco are editable columns.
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
        // A 30-card sheet is written first, then an empty album is exported over it. The result
        // must be exactly the ten-row sheet, with nothing left over from the longer file and no
        // extra file in the folder.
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
        // Written before the limit applies; this is the sheet the failing save must leave
        // untouched.
        const QByteArray earlier = exported(numberedAlbum(1));
        QVERIFY(FileBytes::write(album(), numberedAlbum(cards)));
        ExportTable table;
        QVERIFY(table.fill(album()));
        {
            // Scoped to this block, so only the failing save runs while the limit exists; the read
            // and the folder listing after it are outside the limit.
            const FileSizeLimit limit(2000);
            QVERIFY_THROWS_EXCEPTION(IoError, ExcelSheet::save(table, sheet()));
        }
        QCOMPARE(FileBytes::read(sheet()), earlier);
        // No temporary or partial file may remain beside the two expected names.
        QCOMPARE(filesIn(m_folder.path()), QStringList({"Album_Fotografico.xls", "Viaggi.alb"}));
    }

    void unwritablePlacesFail_data()
    {
        // A path inside a folder that does not exist, and a path that names an existing folder.
        QTest::addColumn<QString>("target");
        QTest::newRow("missing folder") << "Manca/Album_Fotografico.xls";
        QTest::newRow("a folder in the way") << "Cartella";
    }
    void unwritablePlacesFail()
    {
        QFETCH(QString, target);
        // Cartella exists in both rows; the first row's path goes through Manca, which is never
        // created.
        QVERIFY(QDir(m_folder.path()).mkdir("Cartella"));
        QVERIFY(FileBytes::write(album(), numberedAlbum(2)));
        ExportTable table;
        QVERIFY(table.fill(album()));
        QVERIFY_THROWS_EXCEPTION(IoError, ExcelSheet::save(table, m_folder.filePath(target)));
        // The export name must not appear in the folder or inside Cartella.
        QCOMPARE(filesIn(m_folder.path()), QStringList({"Cartella", "Viaggi.alb"}));
        QVERIFY(QDir(m_folder.filePath("Cartella")).isEmpty());
    }

    // What every output refuses, for root as well; nothing in the folder changes.
    void refusedTargetsAreLeftAlone_data()
    {
        QTest::addColumn<RefusedTargets::Target>("target");
        // One data row per target, named by its kind, so a failing kind is named in the report.
        for (const RefusedTargets::Target& target : RefusedTargets::all())
            QTest::newRow(qPrintable(target.kind)) << target;
    }
    void refusedTargetsAreLeftAlone()
    {
        QFETCH(RefusedTargets::Target, target);
        QVERIFY(FileBytes::write(album(), numberedAlbum(2)));
        // make may fail where a target needs rights the process lacks; that row is skipped rather
        // than failed.
        if (!RefusedTargets::make(target, m_folder.path()))
            QSKIP("this target cannot be made here: a device node needs root's rights");
        ExportTable table;
        QVERIFY(table.fill(album()));
        // Taken after fill, so the comparison covers only what save might change.
        const QStringList before = RefusedTargets::snapshot(m_folder.path());
        const QString path = m_folder.filePath(target.name);
        try {
            ExcelSheet::save(table, path);
            // Reached only if save returns normally, which counts as a failure.
            QFAIL("no error");
        } catch (const IoError& error) {
            // The message must hold the full path and the target's own reason after a colon;
            // error.what() is printed if it does not.
            QVERIFY2(QString::fromUtf8(error.what())
                         .contains("impossibile scrivere il file " + path + ": " + target.reason),
                     error.what());
        }
        QCOMPARE(RefusedTargets::snapshot(m_folder.path()), before);
    }
};

QTEST_GUILESS_MAIN(TestExcelSheet)
#include "tst_ExcelSheet.moc"
