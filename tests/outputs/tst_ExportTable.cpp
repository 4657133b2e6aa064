/*
 * Checks ExportTable, the model that reads an album file into rows for the export grid. The cases
 * cover its thirteen columns with their headers, widths and editability, and the ten empty rows
 * for an empty, missing or unreadable album. They also cover where each card field lands, and
 * edits that stay in the model and never reach the album. Each case writes album bytes from the
 * OutputFixtures helpers into a temporary folder and reads cells back through data().
 */
#include "OutputFixtures.h"
#include "outputs/ExportTable.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QSignalSpy>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

using namespace OutputFixtures;

class TestExportTable : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString album() const { return m_folder.filePath("Viaggi.alb"); }

    // Reads the cell's display data as text, so an empty cell compares as an empty QString.
    static QString cell(const ExportTable& table, int row, int column)
    {
        return table.data(table.index(row, column)).toString();
    }

private slots:
    // Only the album is removed between cases.
    void init() { QFile::remove(album()); }

    void columnsInDisplayOrder_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("editable");
        // Only Fotoritocco, Giudizio and Note are editable, and several headers differ from their
        // field names; for example, colAccessori is headed Destinatari.
        QTest::newRow("colNum") << int(colNum) << "N." << 60 << false;
        QTest::newRow("colTitolo") << int(colTitolo) << "Titolo foto" << 300 << false;
        QTest::newRow("colDescrizione") << int(colDescrizione) << "Descrizione" << 350 << false;
        QTest::newRow("colData") << int(colData) << "Data scatto" << 120 << false;
        QTest::newRow("colFotocamera") << int(colFotocamera) << "Fotocamera" << 250 << false;
        QTest::newRow("colLocation") << int(colLocation) << "Location" << 250 << false;
        QTest::newRow("colFotografo") << int(colFotografo) << "Fotografo" << 250 << false;
        QTest::newRow("colAccessori") << int(colAccessori) << "Destinatari" << 300 << false;
        QTest::newRow("colFotoritocco") << int(colFotoritocco) << "Fotoritocco" << 300 << true;
        QTest::newRow("colAbiti") << int(colAbiti) << "Genere fotografico" << 250 << false;
        QTest::newRow("colTrucco") << int(colTrucco) << "Pubblicazioni" << 300 << false;
        QTest::newRow("colGiudizio") << int(colGiudizio) << "Giudizio" << 300 << true;
        QTest::newRow("colNote") << int(colNote) << "Note" << 350 << true;
    }
    void columnsInDisplayOrder()
    {
        QFETCH(int, column);
        QFETCH(QString, header);
        QFETCH(int, width);
        QFETCH(bool, editable);
        // One card is enough, because flags are read from row 0.
        QVERIFY(FileBytes::write(album(), numberedAlbum(1)));
        ExportTable table;
        QVERIFY(table.fill(album()));
        QCOMPARE(table.columnCount(), 13);
        QCOMPARE(table.headerData(column, Qt::Horizontal).toString(), header);
        QCOMPARE(table.headerData(column, Qt::Horizontal, Qt::SizeHintRole).toSize(),
                 QSize(width, 21));
        QCOMPARE(bool(table.flags(table.index(0, column)) & Qt::ItemIsEditable), editable);
    }

    void emptyAlbumShowsTenEmptyRows_data()
    {
        QTest::addColumn<bool>("existed");
        QTest::newRow("empty file") << true;
        QTest::newRow("missing file, created") << false;
    }
    void emptyAlbumShowsTenEmptyRows()
    {
        QFETCH(bool, existed);
        // In the other row no album exists; fill must then create it as a zero-byte file.
        if (existed)
            QVERIFY(FileBytes::write(album(), {}));
        ExportTable table;
        QVERIFY(table.fill(album()));
        QVERIFY(QFileInfo(album()).isFile());
        QCOMPARE(QFileInfo(album()).size(), 0);
        QCOMPARE(table.rowCount(), 10);
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 13; ++column)
                QCOMPARE(cell(table, row, column), QString());
        }
        // Typing is possible in the empty rows too, and only in the editable columns.
        QVERIFY(table.setData(table.index(9, colNote), "nota"));
        // A read-only column refuses the edit with false, even in an empty row, and the cell stays
        // empty.
        QVERIFY(!table.setData(table.index(9, colTitolo), "titolo"));
        QCOMPARE(cell(table, 9, colNote), "nota");
        QCOMPARE(cell(table, 9, colTitolo), QString());
    }

    void unreadableAlbumKeepsTheInitialRows()
    {
        // A folder with an album name makes fill fail.
        QVERIFY(QDir(m_folder.path()).mkdir("Cartella.alb"));
        ExportTable table;
        QVERIFY(!table.fill(m_folder.filePath("Cartella.alb")));
        // The table keeps its ten starting empty rows rather than being emptied.
        QCOMPARE(table.rowCount(), 10);
        QCOMPARE(cell(table, 0, colNum), QString());
    }

    void cardFieldsInTheirColumns()
    {
        // Every exported field is set, plus File01 and Desc01, which have no column. The title's
        // leading blanks and trailing tab must be trimmed in the cell.
        const QByteArray first = card({{SchedaField::Titolo, "  Alba sul lago\t"},
                                       {SchedaField::Descrizione, "Nebbia è già alta"},
                                       {SchedaField::Data, "01/02/2024"},
                                       {SchedaField::Location, "Como"},
                                       {SchedaField::Fotografo, "Anna"},
                                       {SchedaField::Fotocamera, "Reflex"},
                                       {SchedaField::Fotoritocco, "Nessuno"},
                                       {SchedaField::Abiti, "Paesaggio"},
                                       {SchedaField::Accessori, "Famiglia"},
                                       {SchedaField::Trucco, "Rivista"},
                                       {SchedaField::Giudizio, "Ottima"},
                                       {SchedaField::Note, "Stampare"},
                                       {SchedaField::File01, "allegato.pdf"},
                                       {SchedaField::Desc01, "non esportato"}})
                                     .bytes();
        QByteArray second = card({{SchedaField::Titolo, "Seconda"}}).bytes();
        // Text left over after a field's length must not show.
        second[1 + 7] = 'X';
        // The 100 trailing bytes give no row, so rowCount stays 2.
        QVERIFY(FileBytes::write(album(), first + second + QByteArray(100, 'p')));

        ExportTable table;
        QVERIFY(table.fill(album()));
        QCOMPARE(table.rowCount(), 2);
        // Shows the column order: Fotocamera comes before Location, and Accessori sits after
        // Fotografo.
        const QStringList expected = {
            "1",       "Alba sul lago", "Nebbia è già alta", "01/02/2024", "Reflex",
            "Como",    "Anna",          "Famiglia",          "Nessuno",    "Paesaggio",
            "Rivista", "Ottima",        "Stampare"};
        for (int column = 0; column < 13; ++column)
            QCOMPARE(cell(table, 0, column), expected[column]);
        // colNum counts cards from 1, so the second card shows 2.
        QCOMPARE(cell(table, 1, colNum), "2");
        QCOMPARE(cell(table, 1, colTitolo), "Seconda");
        QCOMPARE(cell(table, 1, colNote), QString());
        // albumBytes gives the stored bytes, not the display text; è and à are single bytes there.
        QCOMPARE(table.albumBytes(0, colDescrizione), QByteArray("Nebbia \xe8 gi\xe0 alta"));
    }

    void editsStayOutOfTheAlbum()
    {
        const QByteArray bytes = numberedAlbum(3);
        QVERIFY(FileBytes::write(album(), bytes));
        ExportTable table;
        QVERIFY(table.fill(album()));
        // Each accepted edit must emit dataChanged exactly once.
        QSignalSpy changed(&table, &ExportTable::dataChanged);
        QVERIFY(table.setData(table.index(1, colGiudizio), "Bella ☺"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(cell(table, 1, colGiudizio), "Bella ☺");
        // editedText has a value only for edited cells; row 0 was never edited, so it has none.
        QCOMPARE(table.editedText(1, colGiudizio).value_or(QString()), "Bella ☺");
        QVERIFY(!table.editedText(0, colGiudizio));
        // colNum is read-only; the refused edit leaves the number 2.
        QVERIFY(!table.setData(table.index(1, colNum), "9"));
        QCOMPARE(cell(table, 1, colNum), "2");
        // The edit lives only in the model, and the album file stays byte-identical.
        QCOMPARE(FileBytes::read(album()), bytes);
    }

    void refillDiscardsEdits()
    {
        QVERIFY(FileBytes::write(album(), numberedAlbum(2)));
        ExportTable table;
        QVERIFY(table.fill(album()));
        QVERIFY(table.setData(table.index(0, colNote), "nota"));
        // A second fill, here of an empty album, drops the earlier edit along with the rows.
        QVERIFY(FileBytes::write(album(), {}));
        QVERIFY(table.fill(album()));
        QCOMPARE(table.rowCount(), 10);
        QCOMPARE(cell(table, 0, colNote), QString());
    }
};

QTEST_GUILESS_MAIN(TestExportTable)
#include "tst_ExportTable.moc"
