/*
 * Checks the contact-sheet report from cards through to prepared pages and PDF. Cards are built in
 * memory by cardsUpTo, or read from an album file and its photo folder by ContactSheetCards::read.
 * ContactSheet::design makes an empty report, fill puts an album's name and cards into it, and
 * prepare must run before preparedPages lists the laid-out pages and their named objects. Cells
 * are found by two-digit object names that restart on each page. The PDF check reads the rendered
 * file back through external tools and is skipped when they are absent.
 */
#include "../editor/AlbumFixtures.h"
#include "common/FormatSettings.h"
#include "overview/ContactSheet.h"
#include "overview/ContactSheetCards.h"
#include "storage/IoError.h"
#include "support/ExifJpeg.h"
#include "support/FileBytes.h"
#include "support/PdfTools.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace AlbumFixtures;

namespace {

// Positions run from 1 to count, with titles "Scheda 1" upward, and every card shares the one
// picture; a count of 0 gives an empty list.
QList<ContactSheet::Card> cardsUpTo(int count, const Photo& picture = {})
{
    QList<ContactSheet::Card> cards;
    for (int position = 1; position <= count; ++position)
        cards.append({position, QStringLiteral("Scheda %1").arg(position), picture});
    return cards;
}

Photo plain(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return Photo::fromImage(image);
}

// Counts cells by their picture objects, whose names start with imgFoto, so captions and frames
// are not counted.
int cellsOn(const PreparedPage& page)
{
    int cells = 0;
    for (const ReportObject& object : page.objects)
        if (object.name().startsWith(QLatin1String("imgFoto")))
            ++cells;
    return cells;
}

} // namespace

class TestContactSheet : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

private slots:
    void initTestCase() { FormatSettings::apply(); }

    // Twenty cards a page, as many pages as they need, one for an album without cards; every
    // page says which it is of how many and whose album it shows.
    void pagesAndCells_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<QList<int>>("cellsPerPage");
        // An album without cards still prints one page, with no cells on it.
        QTest::newRow("none") << 0 << QList<int>{0};
        QTest::newRow("one") << 1 << QList<int>{1};
        QTest::newRow("a page less one") << 19 << QList<int>{19};
        QTest::newRow("a page") << 20 << QList<int>{20};
        // With 21 cards, page 1 holds positions 1 to 20 as cells 01 to 20, and page 2 holds
        // position 21 as its cell 01.
        QTest::newRow("a page and one") << 21 << QList<int>{20, 1};
        QTest::newRow("three pages") << 60 << QList<int>{20, 20, 20};
        QTest::newRow("three and one") << 61 << QList<int>{20, 20, 20, 1};
    }
    void pagesAndCells()
    {
        QFETCH(int, cards);
        QFETCH(QList<int>, cellsPerPage);
        Report sheet = ContactSheet::design();
        // The spaces around the name are expected to be gone from txtNome.
        ContactSheet::fill(sheet, " Viaggi ", cardsUpTo(cards));
        // prepare lays out the pages; preparedPages is only read after it.
        sheet.prepare();
        const QList<PreparedPage>& pages = sheet.preparedPages();
        QCOMPARE(pages.size(), cellsPerPage.size());
        for (qsizetype page = 0; page < pages.size(); ++page) {
            QCOMPARE(pages[page].layout.orientation(), QPageLayout::Portrait);
            QCOMPARE(pages[page].layout.pageSize().id(), QPageSize::A4);
            QCOMPARE(cellsOn(pages[page]), cellsPerPage[page]);
            QCOMPARE(pages[page].find(u"txtNome")->lines(), QStringList{"Viaggi"});
            QCOMPARE(
                pages[page].find(u"txtPagina")->lines(),
                QStringList{QStringLiteral("Pagina %1 di %2").arg(page + 1).arg(pages.size())});
            QCOMPARE(pages[page].find(u"txtData")->lines(),
                     QStringList{"Stampa eseguita in data " +
                                 FormatSettings::shortDate(QDate::currentDate())});
            for (int cell = 0; cell < cellsPerPage[page]; ++cell) {
                // Object names restart at 01 on every page and are padded to two digits.
                const QString number = QStringLiteral("%1").arg(cell + 1, 2, 10, QLatin1Char('0'));
                // Positions continue across pages: page index 1, cell 0 is position 21.
                const int position = int(page) * 20 + cell + 1;
                // Both %1 markers take the position, so cell 05 on the first page reads "5  Scheda
                // 5".
                QCOMPARE(pages[page].find(QString("txtDidascalia" + number))->lines(),
                         QStringList{QStringLiteral("%1  Scheda %1").arg(position)});
                QVERIFY(pages[page].find(QString("shpCella" + number)));
            }
            // The name just past the last cell must not exist, so a page of 19 cells has no
            // imgFoto20.
            QVERIFY(!pages[page].find(
                QStringLiteral("imgFoto%1").arg(cellsPerPage[page] + 1, 2, 10, QLatin1Char('0'))));
        }
    }

    // Four columns by five rows, left to right and top to bottom, between the head and the
    // foot, each picture above its caption.
    void cellsStandInAGrid()
    {
        Report sheet = ContactSheet::design();
        ContactSheet::fill(sheet, "Viaggi", cardsUpTo(20));
        sheet.prepare();
        // Twenty cards fill exactly one page, so the first page holds the whole grid.
        const PreparedPage& page = sheet.preparedPages().constFirst();
        const QRectF head = page.find(u"shpTitolo")->geometry();
        const QRectF foot = page.find(u"txtPagina")->geometry();
        const QRectF paper(QPointF(), page.paperSize());
        for (int cell = 0; cell < 20; ++cell) {
            const QString number = QStringLiteral("%1").arg(cell + 1, 2, 10, QLatin1Char('0'));
            const QRectF picture = page.find(QString("imgFoto" + number))->geometry();
            const QRectF caption = page.find(QString("txtDidascalia" + number))->geometry();
            const QRectF first = page.find(u"imgFoto01")->geometry();
            // Each step is a quarter of 190 across and 50 down from the first cell: index 5 is
            // column 1, row 1, so its picture sits 47.5 right of imgFoto01 and 50 below it.
            QCOMPARE(picture.left(), first.left() + (cell % 4) * 190.0 / 4);
            QCOMPARE(picture.top(), first.top() + (cell / 4) * 50.0);
            QVERIFY(caption.top() >= picture.bottom());
            QCOMPARE(caption.left(), picture.left());
            QVERIFY(picture.top() > head.bottom() && caption.bottom() < foot.top());
            // Every picture with its caption keeps 10 clear of each paper edge.
            QVERIFY(paper.adjusted(10, 10, -10, -10).contains(caption.united(picture)));
        }
    }

    // The photos as the cells show them: fitted and upright, never finer than 300 dpi; a
    // missing or broken photo gets its stand-in. Photos are read by position.
    void cardsOfAnAlbum()
    {
        const QString folder = m_folder.path() + '/';
        // albumOf(4) holds four cards; photo 3 is never written, and photo 4 holds bytes that are
        // not a JPEG.
        QVERIFY(FileBytes::write(folder + "Viaggi.alb", albumOf(4)));
        QVERIFY(QDir().mkpath(folder + "Album_Fotografico"));
        QVERIFY(FileBytes::write(folder + "Album_Fotografico/Viaggi_Foto_1.jpg",
                                 ExifJpeg::jpeg({}, {2400, 1600}, Qt::red)));
        QVERIFY(FileBytes::write(folder + "Album_Fotografico/Viaggi_Foto_2.jpg",
                                 ExifJpeg::jpeg({}, {2400, 1600}, Qt::blue, {6, {}})));
        QVERIFY(FileBytes::write(folder + "Album_Fotografico/Viaggi_Foto_4.jpg", "rotta"));
        // The two StandIns differ in colour so that sameAs can tell which one a card got.
        const ContactSheetCards::StandIns standIns{plain({50, 50}, Qt::white),
                                                   plain({50, 50}, Qt::black)};
        const QList<ContactSheet::Card> cards =
            ContactSheetCards::read(folder + "Viaggi.alb", folder, "Viaggi", standIns);
        // There is one card per record of the album, four here, with positions and titles read
        // from the file.
        QCOMPARE(cards.size(), 4);
        for (int index = 0; index < 4; ++index) {
            QCOMPARE(cards[index].position, index + 1);
            QCOMPARE(cards[index].title, QStringLiteral("Scheda %1").arg(index + 1));
        }
        // Fitting keeps the aspect ratio inside 526 x 490. The red 2400 x 1600 photo is bound by
        // width, giving 526 x 526*1600/2400 ≈ 350. The expected 326 x 490 shows the second photo
        // turned upright first: 1600 x 2400 bound by height gives 490*1600/2400 ≈ 326.
        const QSize most = ContactSheet::picturePixels();
        QCOMPARE(most, QSize(526, 490));
        QCOMPARE(cards[0].picture.size(), QSize(526, 350));
        QCOMPARE(cards[1].picture.size(), QSize(326, 490));
        // Position 3 has no file and takes the missing picture; position 4's unreadable bytes take
        // the broken one.
        QVERIFY(cards[2].picture.sameAs(standIns.missing));
        QVERIFY(cards[3].picture.sameAs(standIns.broken));
    }

    void missingAlbumRaisesIoError()
    {
        // With no album file, read throws IoError rather than returning an empty list.
        QVERIFY_THROWS_EXCEPTION(IoError,
                                 ContactSheetCards::read(m_folder.filePath("Nessuno.alb"),
                                                         m_folder.path() + '/', "Nessuno", {}));
    }

    // Read back from the PDF: the texts in order, one picture a cell at no more than 300 dpi.
    void pdfReadsBack()
    {
        if (!PdfTools::installed("pdftotext") || !PdfTools::installed("pdfimages"))
            QSKIP("pdftotext and pdfimages (poppler-utils) are not installed");
        const QString pdf = m_folder.filePath("provini.pdf");
        // 22 cards make two pages of 20 and 2. Every picture is 2000 x 1000, so fitted into 526 x
        // 490 it is bound by width at 526 x 263.
        ContactSheet::renderPdf("Viaggi in Puglia", cardsUpTo(22, plain({2000, 1000}, Qt::red)),
                                pdf);
        const QString text = PdfTools::text(pdf);
        // The album's name heads each of the two pages, so it occurs exactly twice.
        QCOMPARE(text.count("Viaggi in Puglia"), 2);
        QVERIFY(text.indexOf("Pagina 1 di 2") < text.indexOf("Pagina 2 di 2"));
        // The newline keeps "1 Scheda 1" from matching inside the captions of positions 11 to 19.
        QVERIFY(text.indexOf("1 Scheda 1\n") < text.indexOf("2 Scheda 2\n"));
        QVERIFY(text.indexOf("20 Scheda 20") < text.indexOf("21 Scheda 21"));
        QVERIFY(text.contains("Stampa eseguita in data " +
                              FormatSettings::shortDate(QDate::currentDate())));
        // There is one embedded picture per card, 22 across both pages.
        const QStringList sizes = PdfTools::pictureSizes(pdf);
        QCOMPARE(sizes.size(), 22);
        // Each size reads "width x height"; the width must not exceed 526, the most picturePixels
        // allows across.
        for (const QString& size : sizes)
            QVERIFY2(size.split(" x ").first().toInt() <= 526, qPrintable(size));
    }
};

QTEST_MAIN(TestContactSheet)
#include "tst_ContactSheet.moc"
