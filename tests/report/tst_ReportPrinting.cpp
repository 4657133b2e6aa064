/*
 * Tests ReportPrinting::print, which sends a prepared report through the printer dialog of the
 * scripted test environment. Each test scripts the dialog's answer, either a PDF path through
 * answerPrinter or a handler through onPrinter that inspects or sets up the QPrinter and returns
 * whether to print. It then checks print's result, the file written and, when pdftotext or
 * pdfimages are installed, the pages, text and pictures inside it. Write failures surface as
 * PrintError exceptions whose message names the path, and refused targets must leave their folder
 * unchanged.
 */
#include "ReportFixtures.h"
#include "report/ui/PrintError.h"
#include "report/ui/ReportPrinting.h"
#include "support/PdfTools.h"
#include "support/RefusedTargets.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QPageRanges>
#include <QPrinter>
#include <QTest>

// Lets RefusedTargets::Target serve as a QTest data column.
Q_DECLARE_METATYPE(RefusedTargets::Target)

using Kind = ScriptedDialogs::Kind;
using namespace ReportFixtures;

class TestReportPrinting : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    QWidget owner;

    QString pdf() const { return env->path("stampa.pdf"); }
    // print's result is false for a cancelled dialog and for a range holding no page.
    bool print(const Report& report) { return ReportPrinting::print(&owner, env->dialogs, report); }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup()
    {
        QVERIFY(env->dialogs.scriptDone());
        env.reset();
    }

    // The printer dialog opens on the report's own paper, with the whole document as range.
    void thePrinterComesPresetForTheReport_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("pages");
        QTest::newRow("card sheet")
            << "Scheda album fotografico" << int(QPageLayout::Portrait) << 1;
        QTest::newRow("summary") << "Riepilogo dati" << int(QPageLayout::Landscape) << 3;
    }
    void thePrinterComesPresetForTheReport()
    {
        QFETCH(QString, name);
        QFETCH(int, orientation);
        QFETCH(int, pages);
        const Report report = pages == 1 ? cardSheet() : summaryOf(150);
        QCOMPARE(report.preparedPages().size(), pages);
        env->dialogs.onPrinter([&](QPrinter& printer) {
            // An immediately called lambda, because a failing QCOMPARE returns from the enclosing
            // function and a bare return would not fit the handler's bool result.
            [&] {
                QCOMPARE(printer.docName(), name);
                QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
                QCOMPARE(int(printer.pageLayout().orientation()), orientation);
                QCOMPARE(printer.fromPage(), 1);
                QCOMPARE(printer.toPage(), pages);
                QCOMPARE(printer.printRange(), QPrinter::AllPages);
            }();
            // Returning false cancels after the checks, so print() gives false and only the one
            // printer call is recorded.
            return false;
        });
        QVERIFY(!print(report));
        QCOMPARE(env->dialogs.calls().size(), 1);
        QCOMPARE(env->dialogs.calls()[0].kind, Kind::Printer);
    }

    void cancellingPrintsNothing()
    {
        // An empty answer acts as cancelling: print returns false and no file appears.
        env->dialogs.answerPrinter(QString());
        QVERIFY(!print(cardSheet()));
        QVERIFY(!QFile::exists(pdf()));
    }

    // The photo goes to the printer with its own pixels, not a copy the size of the screen.
    void printsTheSheetWithItsPhoto()
    {
        env->dialogs.answerPrinter(pdf());
        QVERIFY(print(cardSheet()));
        QVERIFY(QFile(pdf()).size() > 0);
        if (!PdfTools::installed("pdftotext") || !PdfTools::installed("pdfimages"))
            QSKIP("poppler-utils are not installed");
        const QString text = PdfTools::text(pdf());
        for (const char* printed : {"Vacanze", "Tramonto [n. 3]", "Lago di Como", "Data scatto:"})
            QVERIFY2(text.contains(printed), printed);
        QCOMPARE(text.count('\f'), 1);
        // pdfimages must list exactly one image, at the photo's own 300 x 200 pixels.
        QCOMPARE(PdfTools::pictureSizes(pdf()), QStringList{"300 x 200"});
    }

    void printsTheChosenPages_data()
    {
        QTest::addColumn<QString>("ranges"); // as the user types them; empty for all
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("left");
        // 150 lines give 3 pages: Riga 001 is on page 1, Riga 070 on page 2 and Riga 150 on page
        // 3.
        QTest::newRow("all") << "" << 3 << QStringList{"Riga 001", "Riga 150"} << QStringList{};
        QTest::newRow("the last two")
            << "2-3" << 2 << QStringList{"Riga 150"} << QStringList{"Riga 001"};
        QTest::newRow("the first")
            << "1" << 1 << QStringList{"Riga 001"} << QStringList{"Riga 150"};
        QTest::newRow("first and last")
            << "1,3" << 2 << QStringList{"Riga 001", "Riga 150"} << QStringList{"Riga 070"};
        // Pages past the last are ignored, so 2-9 prints pages 2 and 3.
        QTest::newRow("past the end")
            << "2-9" << 2 << QStringList{"Riga 150"} << QStringList{"Riga 001"};
    }
    void printsTheChosenPages()
    {
        QFETCH(QString, ranges);
        QFETCH(int, pages);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, left);
        env->dialogs.onPrinter([&](QPrinter& printer) {
            printer.setOutputFileName(pdf());
            // With no range the dialog's default of all pages stays.
            if (!ranges.isEmpty()) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setPageRanges(QPageRanges::fromString(ranges));
            }
            return true;
        });
        QVERIFY(print(summaryOf(150)));
        if (!PdfTools::installed("pdftotext"))
            QSKIP("pdftotext is not installed");
        const QString text = PdfTools::text(pdf());
        QCOMPARE(text.count('\f'), pages);
        for (const QString& line : printed)
            QVERIFY2(text.contains(line), qPrintable(line));
        for (const QString& line : left)
            QVERIFY2(!text.contains(line), qPrintable(line));
    }

    void aRangeBeyondTheLastPagePrintsNothing()
    {
        env->dialogs.onPrinter([&](QPrinter& printer) {
            printer.setOutputFileName(pdf());
            printer.setPrintRange(QPrinter::PageRange);
            // Neither page 4 nor page 5 exists, so nothing is printed; print returns false and no
            // file is created.
            printer.setPageRanges(QPageRanges::fromString("4-5"));
            return true;
        });
        QVERIFY(!print(summaryOf(150)));
        QVERIFY(!QFile::exists(pdf()));
    }

    void aFileThatCannotBeWrittenIsAnError()
    {
        const QString unwritable = env->path("manca/stampa.pdf");
        env->dialogs.answerPrinter(unwritable);
        try {
            // print must throw here; reaching QFAIL means it returned instead.
            print(cardSheet());
            QFAIL("no error");
        } catch (const PrintError& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     "Attenzione: la stampa su \"" + unwritable + "\" non è andata a buon fine.");
        }
        // The failed print leaves no partial file behind.
        QVERIFY(!QFile::exists(unwritable));
    }

    // Printing to a PDF file refuses what every output refuses, for root as well, and
    // leaves the folder as it was.
    void refusedFilesAreLeftAlone_data()
    {
        QTest::addColumn<RefusedTargets::Target>("target");
        // One row for each kind of target, named after that kind.
        for (const RefusedTargets::Target& target : RefusedTargets::all())
            QTest::newRow(qPrintable(target.kind)) << target;
    }
    void refusedFilesAreLeftAlone()
    {
        QFETCH(RefusedTargets::Target, target);
        const QString folder = env->folder.path();
        // When make fails the row is skipped rather than failed.
        if (!RefusedTargets::make(target, folder))
            QSKIP("this target cannot be made here: a device node needs root's rights");
        // The folder listing before printing; after the refused print it must be identical, so
        // nothing was created, replaced or removed.
        const QStringList before = RefusedTargets::snapshot(folder);
        const QString path = env->path(target.name);
        env->dialogs.answerPrinter(path);
        try {
            print(cardSheet());
            QFAIL("no error");
        } catch (const PrintError& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     "Attenzione: la stampa su \"" + path + "\" non è andata a buon fine.");
        }
        QCOMPARE(RefusedTargets::snapshot(folder), before);
    }
};

QTEST_MAIN(TestReportPrinting)
#include "tst_ReportPrinting.moc"
