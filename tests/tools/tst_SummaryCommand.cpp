/*
 * Runs the summary command, which searches an album and prints the hits as a PDF, against three
 * cards written in init. It checks the result against the report the find window renders for the
 * same hits. Other tests cover a search with no criteria, refusals that must leave every file and
 * the album untouched, the help listing and a start without a display. Text comparisons need
 * pdftotext and are skipped when it is missing.
 */
#include "report/SummaryReport.h"
#include "search/SummaryLine.h"
#include "storage/TScheda.h"
#include "support/FileBytes.h"
#include "support/PdfTools.h"
#include "tools/AlbumTool.h"
#include "tools/ToolRun.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every card gets the same date, so only the title and the location tell them apart.
TScheda card(const QString& title, const QString& location)
{
    TScheda record;
    record.setText(SchedaField::Titolo, title);
    record.setText(SchedaField::Data, "12/05/2019");
    record.setText(SchedaField::Location, location);
    return record;
}

// Two locations contain Roma, one after a leading word, and one does not; the search tests below
// rely on that split.
const QList<TScheda> Cards = {card("Rose rosse", "a Roma"), card("Alba sul Tevere", "Roma"),
                              card("Nebbia", "Milano")};

} // namespace

class TestSummaryCommand : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString path(const QString& name) const { return m_folder.filePath(name); }
    QString album() const { return path("Vacanze.alb"); }
    QString output() const { return path("riepilogo.pdf"); }
    QStringList folderContents() const
    {
        return QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        QFile::remove(output());
        QByteArray bytes;
        // The album is the three records back to back, in list order.
        for (const TScheda& card : Cards)
            bytes += card.bytes();
        QVERIFY(FileBytes::write(album(), bytes));
    }

    // The hits in list order, on the pages the find window prints, and nothing else.
    void writesTheSummaryOfTheSearch()
    {
        const QByteArray before = FileBytes::read(album());
        // ROMA in capitals must match both a Roma and Roma, so the location search ignores case
        // and finds the text inside a longer value.
        const ToolOutcome outcome = runTool({"summary", album(), output(), "--Location", "ROMA"});
        QCOMPARE(outcome.errors, QByteArray());
        // The PDF goes only to the file, and standard output stays empty.
        QCOMPARE(outcome.output, QByteArray());
        QCOMPARE(outcome.code, 0);
        QCOMPARE(FileBytes::read(album()), before);
        // This is checked before atteso.pdf is written into the same folder below.
        QCOMPARE(folderContents(), QStringList({"Vacanze.alb", "riepilogo.pdf"}));
        const QByteArray pdf = FileBytes::read(output());
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));

        // The same engine and design as the window: the same pages.
        const QString expected = path("atteso.pdf");
        // Cards[1] comes before Cards[0]: the hits are expected in the order the window lists
        // them, not in the order of the album file.
        SummaryReport::renderPdf({SummaryLine::of(Cards[1]), SummaryLine::of(Cards[0])}, expected);
        const QString text = PdfTools::text(output());
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        // The whole extracted text must match, including the page headings and the print date
        // line.
        QCOMPARE(text, PdfTools::text(expected));
        QVERIFY(text.indexOf("Alba sul Tevere") < text.indexOf("Rose rosse"));
        QVERIFY(!text.contains("Nebbia"));
        QVERIFY(text.contains("Stampa eseguita in data"));
    }

    void noCriteriaListsEveryCard()
    {
        QCOMPARE(runTool({"summary", album(), output()}).code, 0);
        const QString text = PdfTools::text(output());
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        for (const char* title : {"Rose rosse", "Alba sul Tevere", "Nebbia"})
            QVERIFY2(text.contains(title), title);
    }

    void refusesWithoutLeavingAFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString out = output();
        // The usage shows that criteria take the form --Field TEXT.
        QTest::newRow("no operands") << QStringList{"summary"}
                                     << "uso: pellicora-tool summary ALBUM.alb USCITA.pdf "
                                        "[--Titolo TESTO]";
        QTest::newRow("no output")
            << QStringList{"summary", album()} << "uso: pellicora-tool summary";
        // The unknown option is reported first, and the usage follows on the next line.
        QTest::newRow("unknown option")
            << QStringList{"summary", album(), out, "--Fotoritocco", "x"}
            << "pellicora-tool: opzione sconosciuta \"--Fotoritocco\"\nuso: pellicora-tool summary";
        // An option given as the last argument has no text to search for.
        QTest::newRow("option without text")
            << QStringList{"summary", album(), out, "--Titolo"} << "manca il testo dell'opzione";
        QTest::newRow("missing album")
            << QStringList{"summary", path("Manca.alb"), out}
            << "pellicora-tool: l'album " + path("Manca.alb") + " non esiste";
        QTest::newRow("folder as album")
            << QStringList{"summary", path("cartella"), out} << "non è un album";
        QTest::newRow("missing folder")
            << QStringList{"summary", album(), path("manca/riepilogo.pdf")}
            << "pellicora-tool: impossibile creare il file temporaneo per il file " +
                   path("manca/riepilogo.pdf");
        QTest::newRow("folder as output") << QStringList{"summary", album(), path("cartella")}
                                          << "pellicora-tool: impossibile scrivere il file " +
                                                 path("cartella") + ": è una cartella";
    }
    void refusesWithoutLeavingAFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QVERIFY(QDir().mkpath(path("cartella")));
        // output holds earlier so that any overwrite or removal shows.
        QVERIFY(FileBytes::write(output(), "earlier"));
        const QStringList before = folderContents();

        const ToolOutcome outcome = runTool(arguments);
        QCOMPARE(outcome.code, 2);
        QVERIFY2(QString::fromUtf8(outcome.errors).contains(message), outcome.errors);
        QVERIFY(outcome.errors.endsWith('\n'));
        QCOMPARE(FileBytes::read(output()), QByteArray("earlier"));
        QCOMPARE(folderContents(), before);
        QVERIFY(QDir(path("cartella")).isEmpty());
        // Reading a missing album must not create it.
        QVERIFY(!QFile::exists(path("Manca.alb")));
        QDir(path("cartella")).removeRecursively();
    }

    void helpNamesTheSummary()
    {
        // --help alone lists every command with its operands, so summary's line must appear.
        QVERIFY(runTool({"--help"}).output.contains("summary ALBUM.alb USCITA.pdf"));
    }

    // The program itself, with no display and no platform named.
    void runsWithoutAScreen()
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(name);
        process.setProcessEnvironment(environment);
        // Runs a title search as a separate process; only the exit code and the PDF header are
        // checked.
        process.start(PELLICORA_TOOL, {"summary", album(), output(), "--Titolo", "rose"});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(FileBytes::read(output()).startsWith("%PDF-"));

        // The process object is reused after the first run; a missing album fails with 2, and
        // neither the PDF nor the album is created.
        process.start(PELLICORA_TOOL, {"summary", path("Manca.alb"), path("altro.pdf")});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(process.readAllStandardError().contains("non esiste"));
        QVERIFY(!QFile::exists(path("altro.pdf")));
        QVERIFY(!QFile::exists(path("Manca.alb")));
    }
};

QTEST_MAIN(TestSummaryCommand)
#include "tst_SummaryCommand.moc"
