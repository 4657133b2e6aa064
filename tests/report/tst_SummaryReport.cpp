/*
 * Checks the summary report. design() gives an A4 landscape page with title, list and footer
 * bands. fill() puts the list lines in, prepare() lays them out into prepared pages, and
 * renderPdf() writes those pages to a file. Expected positions are in millimetres, so each one
 * adds the 10 mm margin to the object's offset in its band. Title and footer must each appear
 * once, the list must break across pages at the counts given in the data rows, and a failed PDF
 * write must throw IoError and leave nothing behind.
 */
#include "common/FormatSettings.h"
#include "report/SummaryReport.h"
#include "storage/IoError.h"
#include "support/FileBytes.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both convert units of 96 per inch to millimetres: 12.822 × 25.4 / 96 ≈ 3.3925 mm per line, and
// 10 × 25.4 / 96 ≈ 2.6458 mm.
const qreal Pitch = 12.822 * 25.4 / 96; // one list line
const qreal Tail = 10 * 25.4 / 96;      // below the last line

// Every line is distinct, numbered from 1 and right-aligned in three places ("Titolo   1").
// Comparing the printed lines with these therefore also checks their order, and that no line is
// lost or repeated.
QStringList listOf(int count)
{
    QStringList lines;
    for (int number = 1; number <= count; ++number)
        lines << QString("Titolo %1   data 01/01/2000   location [Lago]").arg(number, 3);
    return lines;
}

// Calls design, fill and prepare in that order; callers read the prepared pages from the returned
// report.
Report prepared(const QStringList& lines)
{
    Report summary = SummaryReport::design();
    SummaryReport::fill(summary, lines);
    summary.prepare();
    return summary;
}

} // namespace

class TestSummaryReport : public QObject
{
    Q_OBJECT

private slots:
    void designIsA4LandscapeWithThreeBands()
    {
        Report summary = SummaryReport::design();
        QCOMPARE(summary.name(), "Riepilogo dati");
        QCOMPARE(summary.pages().size(), 1);
        const QPageLayout& layout = summary.pages()[0].layout;
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.orientation(), QPageLayout::Landscape);
        // A4 landscape is 297 × 210 mm, so 10 mm margins on every side leave a 277 × 190 mm area.
        QCOMPARE(layout.paintRect(QPageLayout::Millimeter), QRectF(10, 10, 277, 190));

        QStringList bands;
        for (const ReportBand& band : summary.pages()[0].bands)
            bands << QString("%1 %2%3")
                         .arg(band.name)
                         .arg(band.height)
                         .arg(band.canBreak ? " breaks" : "");
        // Each band is written as its name, its height in millimetres and " breaks" when it may be
        // split; of the three, only the list band may break.
        QCOMPARE(bands, QStringList({"ReportTitle 8", "MasterData 28 breaks", "Footer 8"}));

        const ReportObject& title = *summary.findObject(u"txtTitolo");
        QCOMPARE(title.geometry(), QRectF(2, 1, 273, 5));
        QCOMPARE(title.lines(), QStringList{"Riepilogo"});
        const ReportObject& list = *summary.findObject(u"txtRiepilogo");
        QCOMPARE(list.geometry(), QRectF(3, 0, 273, 27));
        QCOMPARE(list.style().family, "Courier New");
        QCOMPARE(list.style().pointSize, 8.0);
        QVERIFY(!list.style().bold);
        QVERIFY(!list.style().fill.isValid());
        // The list's line height must equal Pitch, which the page-break arithmetic in the later
        // tests relies on.
        QCOMPARE(list.lineHeight(), Pitch);
        const ReportObject& footer = *summary.findObject(u"txtPagina");
        QCOMPARE(footer.geometry(), QRectF(3, 2, 272, 5));
        QCOMPARE(footer.lines(), QStringList{"Stampa eseguita in data [DATE]"});

        // Title and footer share the white-on-grey centred style and differ only in point size.
        for (const ReportObject* grey : {&title, &footer}) {
            QCOMPARE(grey->style().family, "Verdana");
            QVERIFY(grey->style().bold);
            QCOMPARE(grey->style().colour, QColor(Qt::white));
            QCOMPARE(grey->style().fill, QColor(112, 128, 144));
            QCOMPARE(grey->style().alignment, Qt::AlignHCenter);
        }
        QCOMPARE(title.style().pointSize, 9.0);
        QCOMPARE(footer.style().pointSize, 8.0);
    }

    void theTitleAndTheDateArePrintedOnce()
    {
        const Report summary = prepared(listOf(120));
        const PreparedPage& first = summary.preparedPages().first();
        // The prepared title sits at margin plus band offset (10 + 2, 10 + 1) and reads the full
        // title, not the design's "Riepilogo".
        QCOMPARE(first.find(u"txtTitolo")->geometry(), QRectF(12, 11, 273, 5));
        QCOMPARE(first.find(u"txtTitolo")->lines(),
                 QStringList{"Riepilogo foto in album fotografico"});
        // 120 lines fill three pages, yet title and footer each appear on one page only.
        int titles = 0;
        int footers = 0;
        for (const PreparedPage& page : summary.preparedPages()) {
            titles += page.find(u"txtTitolo") != nullptr;
            footers += page.find(u"txtPagina") != nullptr;
        }
        QCOMPARE(titles, 1);
        QCOMPARE(footers, 1);

        // The design's [DATE] placeholder is replaced by today's date in the FormatSettings short
        // form.
        const QString today = FormatSettings::shortDate(QDate::currentDate());
        const ReportObject& footer = *summary.preparedPages().last().find(u"txtPagina");
        QCOMPARE(footer.lines(), QStringList{"Stampa eseguita in data " + today});
    }

    // Page 1 has 182 mm below the title: 53 lines; the next pages 190 mm: 56 lines. The
    // footer follows the last line and 10 units, on the next page when it does not fit.
    void linesBreakAcrossPagesAndTheFooterFollowsTheLast_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("perPage");
        // With no lines the list object is still placed, empty and of zero height, so the footer
        // follows it directly below the title.
        QTest::newRow("none") << 0 << QList<int>{0};
        QTest::newRow("one") << 1 << QList<int>{1};
        // Worked case: 52 lines end at 18 + 52 × 3.3925 ≈ 194.41 mm. The footer object would then
        // start at 194.41 + 2.6458 + 2 ≈ 199.06 and end past 200, so it moves to page 2, which has
        // no list lines.
        QTest::newRow("footer alone on page 2") << 52 << QList<int>{52, 0};
        QTest::newRow("page 1 full") << 53 << QList<int>{53, 0};
        QTest::newRow("one line more") << 54 << QList<int>{53, 1};
        QTest::newRow("page 2 full") << 109 << QList<int>{53, 56, 0};
        QTest::newRow("three pages") << 120 << QList<int>{53, 56, 11};
    }
    void linesBreakAcrossPagesAndTheFooterFollowsTheLast()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, perPage);
        const QStringList lines = listOf(count);
        const Report summary = prepared(lines);
        const QList<PreparedPage>& pages = summary.preparedPages();
        QCOMPARE(pages.size(), perPage.size());

        QStringList printed;
        qreal lastBottom = 0;
        int lastPage = 0;
        for (int index = 0; index < pages.size(); ++index) {
            const ReportObject* list = pages[index].find(u"txtRiepilogo");
            const int expected = perPage[index];
            // A zero in perPage means a page without list lines, where the list object must be
            // absent. The "none" row is the exception and is checked in full below.
            if (expected == 0 && count > 0) {
                QVERIFY(!list);
                continue;
            }
            QVERIFY(list);
            QCOMPARE(list->lines().size(), expected);
            // Page 1 starts below the margin and the 8 mm title band; later pages carry no title,
            // so they start at the margin.
            const qreal top = index == 0 ? 10 + 8 : 10;
            // x is 10 + 3, and the height grows by Pitch for each line.
            QCOMPARE(list->geometry(), QRectF(13, top, 273, expected * Pitch));
            printed += list->lines();
            lastBottom = list->geometry().bottom();
            lastPage = index;
        }
        QCOMPARE(printed, lines);

        const ReportObject* footer = pages.last().find(u"txtPagina");
        QVERIFY(footer);
        // If the last list line is on the last page, the footer band starts Tail below it, plus
        // the object's 2 mm offset. Otherwise the footer opens its own page at 10 + 2.
        const qreal footerTop = pages.size() - 1 == lastPage ? lastBottom + Tail + 2 : 10 + 2;
        QCOMPARE(footer->geometry(), QRectF(13, footerTop, 272, 5));
        // The object ends 1 mm before the end of its 8 mm band (2 + 5), and the band must end
        // within the printable bottom at 10 + 190 = 200 mm.
        QVERIFY(footer->geometry().bottom() + 1 <= 200);
    }

    void listLinesPrintLiterally()
    {
        // Placeholders such as [DATE] and [PAGE#], braces and tags inside list lines are printed
        // as given, not expanded.
        const QStringList lines{"Festa [DATE]   data [PAGE#]", "{1+1} <b>x</b>"};
        QCOMPARE(prepared(lines).preparedPages()[0].find(u"txtRiepilogo")->lines(), lines);
    }

    // Pages of A4 landscape: 842 x 595 points.
    void writesAPdfOfItsPages()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("riepilogo.pdf");
        SummaryReport::renderPdf(listOf(60), path);
        const QByteArray pdf = FileBytes::read(path);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        const QString text = QString::fromLatin1(pdf);
        // 60 lines give two pages (53 + 7), so two MediaBox entries are expected; the width may be
        // written as 841 or 842, with decimals.
        QCOMPARE(text.count(QRegularExpression("/MediaBox \\[0 0 84[12]\\.\\d+ 595\\.\\d+\\]")), 2);
        QCOMPARE(folder.path(), QFileInfo(path).path());
        // Only the PDF may remain in the folder, with no temporary file beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"riepilogo.pdf"});
    }

    void aFileThatCannotBeWrittenIsReportedAndNotLeftBehind()
    {
        QTemporaryDir folder;
        // One path lies in a subfolder that does not exist and the other is the folder itself;
        // both must throw IoError.
        QVERIFY_THROWS_EXCEPTION(
            IoError, SummaryReport::renderPdf(listOf(3), folder.filePath("manca/riepilogo.pdf")));
        QVERIFY_THROWS_EXCEPTION(IoError, SummaryReport::renderPdf(listOf(3), folder.path()));
        // After both failures the folder must still be empty.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

// Runs with the full application object of QTEST_MAIN, not the guiless variant used by the search
// tests.
QTEST_MAIN(TestSummaryReport)
#include "tst_SummaryReport.moc"
