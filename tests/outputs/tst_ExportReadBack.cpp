#include "OutputFixtures.h"
#include "outputs/ExcelSheet.h"
#include "outputs/ExportTable.h"
#include "support/FileBytes.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace OutputFixtures;

namespace {

// A text as a card holds it, and as a spreadsheet must read it back.
struct Text
{
    QString stored;
    QString readBack;
};

// Texts a spreadsheet takes for something else unless told, and plain ones beside them.
// Where the read-back differs from the text, a spreadsheet cell cannot hold it: a tab reads
// back as a blank, a line break as LF, other control characters are dropped.
const QList<Text> Texts = {
    {"=1+1", "=1+1"},
    {"=HYPERLINK(\"http://x\")", "=HYPERLINK(\"http://x\")"},
    {"+39 02 1234", "+39 02 1234"},
    {"-5", "-5"},
    {"-05", "-05"},
    {"@SUM(1)", "@SUM(1)"},
    {"#N/A", "#N/A"},
    {"0012", "0012"},
    {"1e5", "1e5"},
    {"1E-3", "1E-3"},
    {"12/05/2019", "12/05/2019"},
    {"2019-05-12", "2019-05-12"},
    {"12 maggio 2019", "12 maggio 2019"},
    {"May 12", "May 12"},
    {"10:30", "10:30"},
    {"10.30 pm", "10.30 pm"},
    {"5%", "5%"},
    {"5 €", "5 €"},
    {"$5", "$5"},
    {"1/2", "1/2"},
    {"(5)", "(5)"},
    {"1.000", "1.000"},
    {"1,5", "1,5"},
    {"3", "3"},
    {"TRUE", "TRUE"},
    {"vero", "vero"},
    {"falso", "falso"},
    {"a   b", "a   b"},
    {"a\tb", "a b"},
    {"tab\t\tdoppio", "tab  doppio"},
    {"riga\r\nriga", "riga\nriga"},
    {"riga\nriga", "riga\nriga"},
    {"riga\rriga", "riga\nriga"},
    {"a \r\n b", "a \n b"},
    {"fine\r\n\r\ninizio", "fine\n\ninizio"},
    {"x\x01y\x1bz\x7f!", "xyz!"},
    {"Tom & Jerry <3>", "Tom & Jerry <3>"},
    {"<b>grassetto</b>", "<b>grassetto</b>"},
    {"&amp; &nbsp;", "&amp; &nbsp;"},
    {"Città è più bella", "Città è più bella"},
    {"\"virgolette\" e 'apici'", "\"virgolette\" e 'apici'"},
    {"Scheda 1", "Scheda 1"},
    {"Alba sul lago", "Alba sul lago"},
};

// Typed into the grid's editable columns rather than stored in the album.
const QList<Text> Typed = {
    {"=2+2", "=2+2"},
    {"0034", "0034"},
    {"Ω  doppio", "Ω  doppio"},
    {"a\tb\nc", "a b\nc"},
};

struct Cell
{
    QString text;
    bool quoted; // a text cell, in a CSV that quotes every text
};

// The rows of a CSV file: fields split at commas, quoted ones holding commas, doubled
// quotes and line breaks.
QList<QList<Cell>> csvRows(const QString& csv)
{
    QList<QList<Cell>> rows{{}};
    Cell cell{{}, false};
    bool inQuotes = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv[i];
        if (inQuotes) {
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                cell.text += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                cell.text += c;
            }
        } else if (c == '"') {
            inQuotes = cell.quoted = true;
        } else if (c == ',') {
            rows.last() << cell;
            cell = {{}, false};
        } else if (c == '\n') {
            rows.last() << cell;
            cell = {{}, false};
            rows << QList<Cell>();
        } else if (c != '\r') {
            cell.text += c;
        }
    }
    if (rows.last().isEmpty() && cell.text.isEmpty() && !cell.quoted)
        rows.removeLast();
    else
        rows.last() << cell;
    return rows;
}

} // namespace

// The export as a spreadsheet reads it: LibreOffice opens the sheet and writes what its cells
// hold as CSV. Every cell must read back as its text, and as a text.
class TestExportReadBack : public QObject
{
    Q_OBJECT

private slots:
    void everyCellReadsBackAsItsText()
    {
        const QString soffice = QStandardPaths::findExecutable("soffice");
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice, Debian package libreoffice-calc-nogui) is not installed");

        // A card a text, in every field that has room for it.
        QList<TScheda> cards;
        QList<QStringList> expected;
        for (const Text& text : Texts) {
            Fields fields;
            QStringList row;
            for (int column = colTitolo; column < ExportColumns::Count; ++column) {
                const SchedaField field = *ExportColumns::info(column).source;
                const bool fits = text.stored.size() <= TScheda::layoutOf(field).maxBytes;
                if (fits)
                    fields += {field, text.stored};
                row << (fits ? text.readBack : QString());
            }
            cards << card(fields);
            expected << row;
        }
        QTemporaryDir folder;
        const QString album = folder.filePath("Prova.alb");
        QVERIFY(FileBytes::write(album, albumOf(cards)));
        ExportTable table;
        QVERIFY(table.fill(album));
        const int editable[] = {colFotoritocco, colGiudizio, colNote, colFotoritocco};
        for (qsizetype i = 0; i < Typed.size(); ++i) {
            const int row = int(i / 3);
            QVERIFY(table.setData(table.index(row, editable[i]), Typed[i].stored));
            expected[row][editable[i] - 1] = Typed[i].readBack;
        }
        const QString sheet = folder.filePath(ExcelSheet::fileName());
        ExcelSheet::save(table, sheet);

        QProcess office;
        office.start(soffice, {"-env:UserInstallation=" +
                                   QUrl::fromLocalFile(folder.filePath("profilo")).toString(),
                               "--headless", "--infilter=HTML (StarCalc)", "--convert-to",
                               // comma, double quote, UTF-8, from row 1, every text cell quoted
                               "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,true,true",
                               "--outdir", folder.path(), sheet});
        QVERIFY(office.waitForFinished(240000));
        const QByteArray csv = FileBytes::read(folder.filePath("Album_Fotografico.csv"));
        QVERIFY2(!csv.isEmpty(), office.readAllStandardError().constData());

        // Whatever LibreOffice makes of the head, the table starts at the header row.
        QList<QList<Cell>> rows = csvRows(QString::fromUtf8(csv));
        while (!rows.isEmpty() && rows.first().value(0).text != "Titolo foto")
            rows.removeFirst();
        QCOMPARE(rows.size(), 1 + expected.size());
        for (qsizetype row = 0; row < expected.size(); ++row) {
            for (int column = 0; column < ExportColumns::Count - 1; ++column) {
                const Cell cell = rows[row + 1].value(column);
                const QString& text = expected[row][column];
                QVERIFY2(cell.text == text && (cell.quoted || text.isEmpty()),
                         qPrintable(
                             QString("row %1, column %2: \"%3\" read back as %4\"%5\"")
                                 .arg(row + 1)
                                 .arg(column + 1)
                                 .arg(text, cell.quoted ? "the text " : "the value ", cell.text)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestExportReadBack)
#include "tst_ExportReadBack.moc"
