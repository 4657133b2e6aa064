/*
 * Checks the report engine end to end: a design of pages, bands and objects is built, prepare()
 * lays it out into prepared pages, and the tests check where each object landed, which lines it
 * kept and, for text, pictures and rectangles, which pixels ReportPainter colours. Every design
 * uses one 100 mm square page with 10 mm margins, so bands start at y 10 mm and must end by y 90
 * mm. Prepared geometries are in paper millimetres with the margin already added. Lookups go
 * through on(), which aborts the run when an expected object is missing.
 */
#include "common/FormatSettings.h"
#include "report/Report.h"
#include "report/ReportPainter.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QTest>

namespace {

const TextStyle Plain{"DejaVu Sans", 10, false, Qt::black, QColor(), Qt::AlignLeft};

// A 100 x 100 mm page with 10 mm margins: 80 mm of height for the bands.
ReportPage squarePage()
{
    // The two empty lists are filled later by the tests through page.bands and page.objects.
    return ReportPage{"Page1",
                      QPageLayout(QPageSize(QSizeF(100, 100), QPageSize::Millimeter),
                                  QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                  QPageLayout::Millimeter),
                      {},
                      {}};
}

// A band of `count` lines of 5 mm, starting 2 mm down, with 3 mm below the last line.
ReportBand listBand(int count, bool canBreak)
{
    QStringList lines;
    for (int number = 1; number <= count; ++number)
        lines << QString("riga %1").arg(number);
    // The object sits 2 mm below the band's top and is exactly as tall as its lines, so with count
    // 20 it spans 100 mm inside a band of 2 + 100 + 3 = 105 mm.
    ReportObject list = ReportObject::text("lista", {0, 2, 80, 5.0 * count}, Plain);
    list.setLineHeight(5);
    list.setLines(lines);
    return ReportBand{"lista", 2 + 5.0 * count + 3, canBreak, {list}};
}

ReportBand singleText(const QString& band, qreal height, const QString& name)
{
    return ReportBand{band, height, false, {ReportObject::text(name, {0, 0, 80, height}, Plain)}};
}

// Prepares at once, so the returned report already holds its prepared pages; a test that changes
// the design afterwards must call prepare() again.
Report reportOf(const QList<ReportBand>& bands)
{
    Report report("prova");
    ReportPage page = squarePage();
    page.bands = bands;
    report.pages().append(page);
    report.prepare();
    return report;
}

const ReportObject& on(const Report& report, int page, const char* name)
{
    // QList::value yields an empty prepared page for an index past the end, so a wrong page number
    // also ends in qFatal, which counts pages from 1.
    const ReportObject* object = report.preparedPages().value(page).find(QString(name));
    if (!object)
        qFatal("page %d has no %s", page + 1, name);
    return *object;
}

// The page painted at 4 pixels a millimetre.
QImage painted(const PreparedPage& page)
{
    // The square page becomes 400 x 400 pixels, and the target rectangle covers the whole image,
    // so a pixel coordinate is 4 times the paper millimetre.
    QImage image((page.paperSize() * 4).toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    ReportPainter::paint(painter, page, QRectF(QPointF(), page.paperSize() * 4));
    painter.end();
    return image;
}

bool isWhite(QRgb pixel)
{
    // Each channel must be above 240 to count as white, so light antialiasing passes as paper and
    // only clearly darker pixels count as ink.
    return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
}

} // namespace

class TestReportEngine : public QObject
{
    Q_OBJECT

private slots:
    void findsObjectsBandsAndPagesByName()
    {
        Report report = reportOf({singleText("titolo", 8, "txtTitolo"), listBand(2, true)});
        // The find methods return pointers into the design held by pages(), not into the prepared
        // pages, and null for a name they do not know; findBand matches band names only, so an
        // object's name gives null.
        QCOMPARE(report.findPage(u"Page1"), &report.pages()[0]);
        QCOMPARE(report.findBand(u"lista"), &report.pages()[0].bands[1]);
        QCOMPARE(report.findObject(u"txtTitolo"), &report.pages()[0].bands[0].objects[0]);
        QVERIFY(!report.findObject(u"txtAltro"));
        QVERIFY(!report.findBand(u"txtTitolo"));
    }

    void preparingAgainReplacesThePages()
    {
        // 30 lines make a band of 2 + 150 + 3 = 155 mm, more than the 80 mm of the page, hence two
        // pages.
        Report report = reportOf({listBand(30, true)});
        QCOMPARE(report.preparedPages().size(), 2);
        report.findObject(u"lista")->setLines({"sola"});
        report.findObject(u"lista")->setHeight(5);
        report.findBand(u"lista")->height = 10;
        // Preparing the shrunken design must give one page, so prepare() rebuilds the prepared
        // list instead of adding to the two pages already there.
        report.prepare();
        QCOMPARE(report.preparedPages().size(), 1);
        QCOMPARE(on(report, 0, "lista").lines(), QStringList{"sola"});
    }

    // Page 1 holds the 15 mm title and 12 lines (2 + 60 mm); page 2 the other 8 lines,
    // the 3 mm below them and the footer.
    void aBandBreaksBetweenTextLines()
    {
        const Report report = reportOf({singleText("titolo", 15, "titolo"), listBand(20, true),
                                        singleText("piede", 8, "piede")});
        QCOMPARE(report.preparedPages().size(), 2);

        const ReportObject& first = on(report, 0, "lista");
        // The title ends at y 25 and the list object starts at 27, leaving 63 mm to the bottom at
        // 90: room for 12 lines of 5 mm but not for 13.
        QCOMPARE(first.lines().size(), 12);
        QCOMPARE(first.lines().first(), "riga 1");
        QCOMPARE(first.geometry(), QRectF(10, 10 + 15 + 2, 80, 60));

        const ReportObject& rest = on(report, 1, "lista");
        QCOMPARE(rest.lines().size(), 8);
        QCOMPARE(rest.lines().first(), "riga 13");
        QCOMPARE(rest.lines().last(), "riga 20");
        // The continued part drops the 2 mm above the first line and starts at the page top, 8
        // lines × 5 = 40 mm tall; lineSlot stays relative to the object.
        QCOMPARE(rest.geometry(), QRectF(10, 10, 80, 40));
        QCOMPARE(rest.lineSlot(0), QRectF(0, 0, 80, 5));

        // The 3 mm under the last line are kept, so the footer starts at 10 + 40 + 3 = 53; the
        // title is not repeated on the second page.
        QCOMPARE(on(report, 1, "piede").geometry(), QRectF(10, 10 + 40 + 3, 80, 8));
        QVERIFY(!report.preparedPages()[1].find(u"titolo"));
    }

    void aBandThatMayNotBreakMovesToTheNextPage()
    {
        // The band is 2 + 70 + 3 = 75 mm, but after the 15 mm title only 65 mm are left, so the
        // whole band moves and page 1 holds only the title.
        const Report report = reportOf({singleText("titolo", 15, "titolo"), listBand(14, false)});
        QCOMPARE(report.preparedPages().size(), 2);
        QVERIFY(!report.preparedPages()[0].find(u"lista"));
        QCOMPARE(on(report, 1, "lista").lines().size(), 14);
        // A band that moved whole keeps its 2 mm offset, so the object starts at 10 + 2 = 12.
        QCOMPARE(on(report, 1, "lista").geometry(), QRectF(10, 12, 80, 70));
    }

    // Bands that may not break, one below the other on the 80 mm of the page; fractional
    // heights whose sum in binary lands a hair past the bottom still fit.
    void bandsThatFillThePageStayOnIt_data()
    {
        QTest::addColumn<QList<qreal>>("heights");
        QTest::addColumn<int>("pages");
        QTest::newRow("one band of the whole height") << QList<qreal>{80} << 1;
        QTest::newRow("title and band, whole millimetres") << QList<qreal>{15, 65} << 1;
        QTest::newRow("two fractional heights") << QList<qreal>{48.2, 31.8} << 1;
        QTest::newRow("three fractional heights") << QList<qreal>{12.7, 32.2, 35.1} << 1;
        // 15 + 65.1 passes 80 by 0.1 mm and must still open a second page, so the rounding
        // allowance stays below a tenth of a millimetre.
        QTest::newRow("a tenth of a millimetre more") << QList<qreal>{15, 65.1} << 2;
    }
    void bandsThatFillThePageStayOnIt()
    {
        QFETCH(QList<qreal>, heights);
        QFETCH(int, pages);
        QList<ReportBand> bands;
        for (qsizetype index = 0; index < heights.size(); ++index)
            bands << singleText(QString("banda%1").arg(index), heights[index],
                                QString("testo%1").arg(index));
        const Report report = reportOf(bands);
        QCOMPARE(report.preparedPages().size(), pages);
        const QByteArray last = QString("testo%1").arg(heights.size() - 1).toLatin1();
        const QRectF placed = on(report, pages - 1, last.constData()).geometry();
        // On one page the last band ends at y 90, so its top is 90 minus its height, e.g. 90 −
        // 35.1 = 54.9; on two pages it opens the second at y 10.
        QCOMPARE(placed.top(), pages == 1 ? 90 - heights.last() : 10.0);
        // In every row the first band stays on page 1.
        QVERIFY(report.preparedPages().constFirst().find(u"testo0"));
    }

    // The lines fill page 1 exactly; the blank below them does not open a page of its own,
    // and the footer goes on the next page.
    void blankSpaceLeftAtABreakIsDropped()
    {
        // 15 lines give a band of 2 + 75 + 3 = 80 mm, the whole height, so the 8 mm footer cannot
        // follow on page 1; it opens page 2 at its top with nothing of the list carried over.
        const Report report = reportOf({listBand(15, true), singleText("piede", 8, "piede")});
        QCOMPARE(report.preparedPages().size(), 2);
        QCOMPARE(on(report, 0, "lista").lines().size(), 15);
        QVERIFY(!report.preparedPages()[1].find(u"lista"));
        QCOMPARE(on(report, 1, "piede").geometry().top(), 10.0);
    }

    void objectsOnThePageStandOnEveryPage()
    {
        Report report("prova");
        ReportPage page = squarePage();
        // A page object rather than a band object: {0, 0} is the top-left margin corner, so it
        // lands at (10, 10) on each prepared page.
        page.objects << ReportObject::rectangle("cornice", {0, 0, 80, 80}, QColor(), Qt::black);
        page.bands << listBand(40, true);
        report.pages().append(page);
        report.prepare();
        // 40 lines: 15 fit on page 1 between y 12 and 87, 16 fill page 2 from its top, and the
        // last 9 go on page 3.
        QCOMPARE(report.preparedPages().size(), 3);
        for (int index = 0; index < 3; ++index)
            QCOMPARE(on(report, index, "cornice").geometry(), QRectF(10, 10, 80, 80));
    }

    void dateIsFilledOnlyWhereTheDesignAsksForIt_data()
    {
        QTest::addColumn<bool>("fills");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printed");
        // Computed at run time with FormatSettings::shortDate, so the expected text holds on any
        // day.
        const QString today = FormatSettings::shortDate(QDate::currentDate());
        QTest::newRow("footer") << true << "Stampa eseguita in data [DATE]"
                                << "Stampa eseguita in data " + today;
        QTest::newRow("twice") << true << "[DATE]-[DATE]" << today + "-" + today;
        // Only the exact upper-case [DATE] is a variable; other bracketed words and lower case
        // stay as written.
        QTest::newRow("other brackets") << true << "[PAGE#] [date]"
                                        << "[PAGE#] [date]";
        // With filling switched off even [DATE] is printed unchanged.
        QTest::newRow("a card's text") << false << "Foto [DATE] {1+1} [A]"
                                       << "Foto [DATE] {1+1} [A]";
    }
    void dateIsFilledOnlyWhereTheDesignAsksForIt()
    {
        QFETCH(bool, fills);
        QFETCH(QString, text);
        QFETCH(QString, printed);
        Report report("prova");
        ReportPage page = squarePage();
        page.objects << ReportObject::text("testo", {0, 0, 80, 5}, Plain, text);
        page.objects.last().setFillsVariables(fills);
        report.pages().append(page);
        report.prepare();
        QCOMPARE(on(report, 0, "testo").lines(), QStringList{printed});
        QCOMPARE(report.findObject(u"testo")->lines(), QStringList{text}); // the design keeps it
    }

    // A long text stops at its object's right edge and never wraps to a second line.
    void aTextIsCutAtItsEdge()
    {
        Report report("prova");
        ReportPage page = squarePage();
        // Sixty W's at 10 points are far wider than 30 mm, so the text can stay inside only by
        // being clipped at the object's edge.
        page.objects << ReportObject::text("testo", {10, 20, 30, 6}, Plain, QString(60, 'W'));
        report.pages().append(page);
        report.prepare();
        const QImage image = painted(report.preparedPages()[0]);
        // Object: x 20-50 mm, y 30-36 mm on the paper; 4 pixels a millimetre.
        bool inkNearTheEdge = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool inside = x >= 80 && x < 200 && y >= 120 && y < 144;
                if (!isWhite(image.pixel(x, y))) {
                    QVERIFY2(inside, qPrintable(QString("ink at %1,%2").arg(x).arg(y)));
                    // x 195 to 199 is the last 1.25 mm of the object; ink there shows the text
                    // runs up to the clip instead of stopping short or wrapping.
                    inkNearTheEdge = inkNearTheEdge || x >= 195;
                }
            }
        }
        QVERIFY(inkNearTheEdge);
    }

    // A wide picture in a square: full width, centred vertically on white.
    void aPictureIsScaledToFitAndCentred()
    {
        // A 40 x 20 image with a red left half and a blue right half, so the painted result shows
        // where each half ended up.
        QImage twoTone(40, 20, QImage::Format_RGB32);
        twoTone.fill(Qt::blue);
        QPainter(&twoTone).fillRect(0, 0, 20, 20, Qt::red);

        Report report("prova");
        ReportPage page = squarePage();
        page.objects << ReportObject::picture("foto", {0, 0, 80, 80});
        page.objects.last().setPicture(Photo::fromImage(twoTone));
        report.pages().append(page);
        report.prepare();
        const QImage image = painted(report.preparedPages()[0]);
        // Picture area: 40-360 px both ways; the picture 320 x 160 px from y 120.
        QVERIFY(isWhite(image.pixel(200, 60)));
        QVERIFY(isWhite(image.pixel(200, 110)));
        // The scale 320 / 40 = 8 fills the width, and (320 − 160) / 2 = 80 px of white above and
        // below put the top at 40 + 80; x 50 falls in the red half, x 350 in the blue one, and y
        // 60, 110 and 290 lie in the white.
        QCOMPARE(image.pixel(50, 130), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(350, 270), qRgb(0, 0, 255));
        QVERIFY(isWhite(image.pixel(200, 290)));
    }

    void aRectangleIsFilledAndFramed()
    {
        Report report("prova");
        ReportPage page = squarePage();
        // barra covers 20-40 mm by 20-30 mm on paper, 80-160 by 80-120 px, and riquadro starts at
        // x 200 px; riquadro's invalid QColor fill leaves its inside white, which (220, 100)
        // checks.
        page.objects << ReportObject::rectangle("barra", {10, 10, 20, 10}, Qt::green, Qt::black)
                     << ReportObject::rectangle("riquadro", {40, 10, 20, 10}, QColor(), Qt::black);
        report.pages().append(page);
        report.prepare();
        const QImage image = painted(report.preparedPages()[0]);
        // Frames on the edges at x 80 and y 80 px; the fill inside.
        QCOMPARE(image.pixel(80, 100), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(100, 100), qRgb(0, 255, 0));
        QCOMPARE(image.pixel(200, 80), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(220, 100), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(TestReportEngine)
#include "tst_ReportEngine.moc"
