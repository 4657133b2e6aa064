/*
 * Checks the card sheet against a table of its designed objects: each object's kind, rectangle in
 * millimetres, look described in words and design text, then its place once prepared, shifted by
 * the 10 mm margins. Other tests cover the page size and margins, that no object is added or
 * missing, that card texts are trimmed but otherwise printed as written, how an empty card prints,
 * and that the photo is scaled upright and centred, checked by painting the page into an image and
 * sampling pixels. The table's style strings and described() must use the same words, since they
 * are compared as text.
 */
#include "common/FormatSettings.h"
#include "report/CardSheet.h"
#include "report/ReportPainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// One designed object: its name, which is also the data tag of its test row; its kind as kindName
// spells it; its rectangle in millimetres within the margins; its look in the words described()
// produces; and the text it holds before filling.
struct Row
{
    const char* name;
    const char* kind;
    qreal left, top, width, height;
    const char* style;
    const char* designText;
};

// Looks in the exact wording described() builds, so a change to that wording must be matched here
// and in every row that uses it.
const char* const Header = "Arial 7 pt black, left-aligned";
const char* const Date = "Arial 7 pt black, right-aligned";
const char* const Bar = "filled royal blue, royal-blue frame";
const char* const Title = "Arial 12 pt white, centred";
const char* const Picture = "scaled to fit with its proportions kept, centred";
const char* const Caption = "Arial 8 pt bold white, left-aligned";
const char* const Box = "frame only";
const char* const Value = "Arial 8 pt black, left-aligned";

// The sheet as designed, in millimetres within the margins.
const Row Design[] = {
    {"txtNome", "text", 1.0, 0.5, 151.0, 4.0, Header, "NOME BOOK FOTOGRAFICO"},
    {"txtData", "text", 153.0, 0.5, 36.0, 4.0, Date, "Data scatto: GG/MM/AAAA"},
    {"shpTitolo", "rectangle", 1.0, 5.0, 188.0, 8.0, Bar, ""},
    {"txtTitolo", "text", 2.0, 6.2, 186.0, 6.0, Title, "TITOLO FOTO"},
    {"imgLogo", "picture", 1.0, 16.0, 188.0, 177.0, Picture, ""},
    {"Shape19", "rectangle", 1.0, 195.0, 188.0, 4.8, Bar, ""},
    {"Memo8", "text", 2.0, 195.6, 185.8, 3.6, Caption, "DESCRIZIONE"},
    {"Shape20", "rectangle", 1.0, 200.0, 188.0, 6.0, Box, ""},
    {"txtDescrizione", "text", 2.0, 201.0, 185.9, 4.0, Value, ""},
    {"Shape17", "rectangle", 1.0, 209.0, 93.0, 4.8, Bar, ""},
    {"Memo9", "text", 2.0, 210.0, 91.0, 3.6, Caption, "LOCATION"},
    {"Shape18", "rectangle", 1.0, 214.0, 93.0, 6.0, Box, ""},
    {"txtLocation", "text", 2.0, 215.4, 91.0, 4.0, Value, ""},
    {"Shape13", "rectangle", 96.0, 209.0, 93.0, 4.8, Bar, ""},
    {"Memo6", "text", 97.0, 210.0, 91.0, 3.6, Caption, "FOTOGRAFO"},
    {"Shape14", "rectangle", 96.0, 214.0, 93.0, 6.0, Box, ""},
    {"txtFotografo", "text", 97.0, 215.4, 91.0, 4.0, Value, ""},
    {"Shape11", "rectangle", 1.0, 223.0, 93.0, 4.8, Bar, ""},
    {"Memo7", "text", 2.0, 224.0, 91.0, 3.6, Caption, "FOTOCAMERA"},
    {"Shape12", "rectangle", 1.0, 228.0, 93.0, 6.0, Box, ""},
    {"txtFotocamera", "text", 2.0, 229.4, 91.0, 4.0, Value, ""},
    {"Shape9", "rectangle", 96.0, 223.0, 93.0, 4.8, Bar, ""},
    {"Memo4", "text", 97.0, 224.0, 91.0, 3.6, Caption, "FOTORITOCCO"},
    {"Shape10", "rectangle", 96.0, 228.0, 93.0, 6.0, Box, ""},
    {"txtFotoritocco", "text", 97.0, 229.4, 91.0, 4.0, Value, ""},
    {"Shape7", "rectangle", 1.0, 237.0, 93.0, 4.8, Bar, ""},
    {"Memo5", "text", 2.0, 238.0, 91.0, 3.6, Caption, "GENERE FOTOGRAFICO"},
    {"Shape8", "rectangle", 1.0, 242.0, 93.0, 6.0, Box, ""},
    {"txtAbiti", "text", 2.0, 243.4, 91.0, 4.0, Value, ""},
    {"Shape5", "rectangle", 96.0, 237.0, 93.0, 4.8, Bar, ""},
    {"Memo3", "text", 97.0, 238.0, 91.0, 3.6, Caption, "DESTINATARI"},
    {"Shape6", "rectangle", 96.0, 242.0, 93.0, 6.0, Box, ""},
    {"txtAccessori", "text", 97.0, 243.4, 91.0, 4.0, Value, ""},
    {"Shape3", "rectangle", 1.0, 251.0, 93.0, 4.8, Bar, ""},
    {"Memo2", "text", 2.0, 252.0, 91.0, 3.6, Caption, "PUBBLICAZIONI"},
    {"Shape4", "rectangle", 1.0, 256.0, 93.0, 6.0, Box, ""},
    {"txtTrucco", "text", 2.0, 257.4, 91.0, 4.0, Value, ""},
    {"Shape1", "rectangle", 96.0, 251.0, 93.0, 4.8, Bar, ""},
    {"Memo1", "text", 97.0, 252.0, 91.0, 3.6, Caption, "GIUDIZIO"},
    {"Shape2", "rectangle", 96.0, 256.0, 93.0, 6.0, Box, ""},
    {"txtGiudizio", "text", 97.0, 257.4, 91.0, 4.0, Value, ""},
    {"Shape15", "rectangle", 1.0, 265.0, 188.0, 4.8, Bar, ""},
    {"titRaccomandazioni", "text", 2.0, 265.6, 185.8, 3.6, Caption, "NOTE"},
    {"Shape16", "rectangle", 1.0, 270.0, 188.0, 6.0, Box, ""},
    {"txtNote", "text", 2.0, 271.0, 185.9, 4.0, Value, ""},
};

// Names only the three colours the design uses; any other colour falls back to its hex form, such
// as #ff0000 for pure red, which matches no style in the table and shows the actual colour in the
// failure message.
QString colourName(const QColor& colour)
{
    if (colour == QColor(Qt::black))
        return "black";
    if (colour == QColor(Qt::white))
        return "white";
    if (colour == QColor(65, 105, 225))
        return "royal blue";
    return colour.name();
}

// An object's look in the words of the design table.
QString described(const ReportObject& object)
{
    switch (object.kind()) {
    case ReportObject::Kind::Text: {
        const TextStyle& style = object.style();
        // Only an alignment exactly equal to left, right or horizontal centre is named; a
        // combination with another flag gives "?", which matches no row.
        const QString alignment = style.alignment == Qt::AlignLeft      ? "left-aligned"
                                  : style.alignment == Qt::AlignRight   ? "right-aligned"
                                  : style.alignment == Qt::AlignHCenter ? "centred"
                                                                        : "?";
        // Builds text like "Arial 8 pt bold white, left-aligned": bold adds " bold" after "pt",
        // and a valid fill appends " on" with its colour, which no style in the table has.
        return QString("%1 %2 pt%3 %4, %5")
                   .arg(style.family)
                   .arg(style.pointSize)
                   .arg(style.bold ? " bold" : "")
                   .arg(colourName(style.colour), alignment) +
               (style.fill.isValid() ? " on " + colourName(style.fill) : "");
    }
    case ReportObject::Kind::Rectangle:
        // A rectangle without a valid fill counts as "frame only" just when its frame is black;
        // any other frame gives "?".
        if (!object.fill().isValid())
            return object.frame() == QColor(Qt::black) ? "frame only" : "?";
        // Spaces in the frame colour become hyphens, so royal blue reads "filled royal blue,
        // royal-blue frame", as in Bar.
        return QString("filled %1, %2 frame")
            .arg(colourName(object.fill()), colourName(object.frame()).replace(' ', '-'));
    case ReportObject::Kind::Picture:
        // No property of a picture is examined: every picture object gives the Picture wording.
        return "scaled to fit with its proportions kept, centred";
    }
    // Reached only for a kind outside the switch; the empty string matches no row.
    return {};
}

QString kindName(ReportObject::Kind kind)
{
    switch (kind) {
    case ReportObject::Kind::Text:
        return "text";
    case ReportObject::Kind::Rectangle:
        return "rectangle";
    case ReportObject::Kind::Picture:
        return "picture";
    }
    return {};
}

// A card whose texts carry leading and trailing spaces and tabs, brackets, braces, quotes and
// non-ASCII letters, so the tests can show that the sheet trims the edges and keeps the rest as
// written.
CardTexts paddedCard()
{
    CardTexts texts;
    const auto set = [&texts](SchedaField field, const QString& text) {
        CardFields::at(texts, field) = text;
    };
    set(SchedaField::Titolo, "  Tramonto\t");
    set(SchedaField::Descrizione, "Sole sul lago ");
    set(SchedaField::Data, " 12/08/2021 ");
    set(SchedaField::Location, "Como");
    set(SchedaField::Fotografo, "Mario Rossi");
    set(SchedaField::Fotocamera, "Nikon F3");
    set(SchedaField::Fotoritocco, "Nessuno");
    set(SchedaField::Abiti, "Paesaggio");
    set(SchedaField::Accessori, "Famiglia");
    set(SchedaField::Trucco, "Rivista [n. 3]");
    set(SchedaField::Giudizio, "[DATE]");
    set(SchedaField::Note, "{Note} \"virgolette\" àè€");
    set(SchedaField::File01, "allegato.pdf"); // attachments never reach the sheet
    return texts;
}

// The album name is padded with spaces too, so txtNome shows the same trimming as the card fields.
Report filledSheet(const CardTexts& texts, const Photo& photo = {})
{
    Report sheet = CardSheet::design();
    CardSheet::fill(sheet, " Vacanze ", texts, photo);
    sheet.prepare();
    return sheet;
}

} // namespace

class TestCardSheet : public QObject
{
    Q_OBJECT

private slots:
    // The design has a single page with no bands; turning that page to landscape before filling
    // shows that the prepared page still comes out A4 portrait, so the later change to the
    // design's layout is not what the prepared page follows.
    void oneA4PortraitPageWithTenMillimetreMargins()
    {
        Report sheet = CardSheet::design();
        QCOMPARE(sheet.name(), "Scheda album fotografico");
        QCOMPARE(sheet.pages().size(), 1);
        ReportPage& page = *sheet.findPage(u"Page1");
        QVERIFY(page.bands.isEmpty());
        page.layout.setOrientation(QPageLayout::Landscape);

        CardSheet::fill(sheet, "Vacanze", CardTexts{}, Photo());
        sheet.prepare();
        QCOMPARE(sheet.preparedPages().size(), 1);
        const QPageLayout& layout = sheet.preparedPages()[0].layout;
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        QCOMPARE(layout.fullRect(QPageLayout::Millimeter), QRectF(0, 0, 210, 297));
        // Ten millimetres on each side: 210 − 20 = 190 wide and 297 − 20 = 277 high, starting at
        // 10, 10.
        QCOMPARE(layout.paintRect(QPageLayout::Millimeter), QRectF(10, 10, 190, 277));
    }

    // One row per table entry, tagged with the object's name so the test can find the object from
    // its tag alone.
    void everyObjectIsPlacedAsDesigned_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRectF>("geometry");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("designText");
        for (const Row& row : Design) {
            QTest::newRow(row.name)
                << QString(row.kind) << QRectF(row.left, row.top, row.width, row.height)
                << QString(row.style) << QString(row.designText);
        }
    }
    void everyObjectIsPlacedAsDesigned()
    {
        QFETCH(QString, kind);
        QFETCH(QRectF, geometry);
        QFETCH(QString, style);
        QFETCH(QString, designText);
        const QString name = QTest::currentDataTag();

        Report design = CardSheet::design();
        const ReportObject* designed = design.findObject(name);
        QVERIFY(designed);
        QCOMPARE(kindName(designed->kind()), kind);
        QCOMPARE(designed->geometry(), geometry);
        QCOMPARE(described(*designed), style);
        // Only text objects hold lines; before filling, each holds its design text as its single
        // line.
        if (kind == "text")
            QCOMPARE(designed->lines(), QStringList{designText});

        // Prepared, it sits inside the margins of the paper.
        const Report sheet = filledSheet(paddedCard());
        const ReportObject* placed = sheet.preparedPages()[0].find(name);
        QVERIFY(placed);
        // Design rectangles are measured from the margins and prepared ones from the paper's edge,
        // so each moves by 10 mm: txtNome at 1, 0.5 lands at 11, 10.5.
        QCOMPARE(placed->geometry(), geometry.translated(10, 10));
        QVERIFY(!placed->fillsVariables());
    }

    // Compared as ordered lists, so an object that is added, missing or moved out of the table's
    // order fails the test.
    void theSheetHoldsNoOtherObject()
    {
        const Report sheet = filledSheet(paddedCard());
        QStringList designed;
        for (const Row& row : Design)
            designed << row.name;
        QStringList placed;
        for (const ReportObject& object : sheet.preparedPages()[0].objects)
            placed << object.name();
        QCOMPARE(placed, designed); // painted in this order: texts over their bars
    }

    // The text each object prints when filled from paddedCard: surrounding spaces and tabs
    // removed, brackets, braces, quotes and accented letters kept. The date keeps its "Data
    // scatto: " prefix, and attachments print nowhere.
    void fieldsAreFilledTrimmedAndLiteral_data()
    {
        QTest::addColumn<QString>("printed");
        QTest::newRow("txtNome") << "Vacanze";
        QTest::newRow("txtData") << "Data scatto: 12/08/2021";
        QTest::newRow("txtTitolo") << "Tramonto";
        QTest::newRow("txtDescrizione") << "Sole sul lago";
        QTest::newRow("txtLocation") << "Como";
        QTest::newRow("txtFotografo") << "Mario Rossi";
        QTest::newRow("txtFotocamera") << "Nikon F3";
        QTest::newRow("txtFotoritocco") << "Nessuno";
        QTest::newRow("txtAbiti") << "Paesaggio";
        QTest::newRow("txtAccessori") << "Famiglia";
        QTest::newRow("txtTrucco") << "Rivista [n. 3]";
        QTest::newRow("txtGiudizio") << "[DATE]";
        QTest::newRow("txtNote") << "{Note} \"virgolette\" àè€";
        // The tag of this row is not an object name, so the test maps it to Memo8, whose caption
        // must survive filling unchanged.
        QTest::newRow("captions keep their text") << "DESCRIZIONE";
    }
    void fieldsAreFilledTrimmedAndLiteral()
    {
        QFETCH(QString, printed);
        const QString tag = QTest::currentDataTag();
        const QString name = tag.startsWith("captions") ? "Memo8" : tag;
        const Report sheet = filledSheet(paddedCard());
        QCOMPARE(sheet.preparedPages()[0].find(name)->lines(), QStringList{printed});
    }

    void anEmptyCardPrintsTheDatePrefixAndEmptyBoxes()
    {
        // With every text empty, the date still prints its prefix with nothing after it, and each
        // value box prints one empty line rather than no line.
        const Report sheet = filledSheet(CardTexts{});
        const PreparedPage& page = sheet.preparedPages()[0];
        QCOMPARE(page.find(u"txtData")->lines(), QStringList{"Data scatto: "});
        QCOMPARE(page.find(u"txtTitolo")->lines(), QStringList{""});
        QCOMPARE(page.find(u"txtNote")->lines(), QStringList{""});
    }

    // Drawn from the photo's own pixels: a picture smaller than the area is scaled up by the
    // painter, not decoded again at the area's size; a tall photo stands upright, centred.
    void thePhotoFillsItsAreaUpright()
    {
        // A 20 × 40 photo, red in its top half and blue in its bottom half, so samples from each
        // half show whether it was rotated or flipped.
        QImage tall(20, 40, QImage::Format_RGB32);
        tall.fill(Qt::blue);
        QPainter(&tall).fillRect(0, 0, 20, 20, Qt::red);
        const Report sheet = filledSheet(paddedCard(), Photo::fromImage(tall));
        const PreparedPage& page = sheet.preparedPages()[0];
        // The prepared picture keeps the photo's own 20 × 40 pixels rather than a copy resized to
        // the area.
        QVERIFY(page.find(u"imgLogo")->picture().size() == QSize(20, 40));

        // 2 pixels a millimetre: the area is x 22-398, y 52-406; the photo 177 mm high and
        // 88.5 mm wide, centred: x 121.5-298.5.
        QImage image(420, 594, QImage::Format_RGB32);
        QPainter painter(&image);
        // The whole page, 210 × 297 mm, is painted onto 420 × 594 pixels, two pixels a millimetre.
        ReportPainter::paint(painter, page, QRectF(0, 0, 420, 594));
        painter.end();
        // x 60 lies inside the area but left of the photo's 121.5, and x 360 right of its 298.5,
        // so both are expected white. y 100 falls in the photo's top half and y 360 in its bottom
        // half, since the 52–406 span splits at 229.
        QCOMPARE(image.pixel(60, 200), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(210, 100), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(210, 360), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(360, 200), qRgb(255, 255, 255));
    }
};

// QTEST_MAIN starts the test with a full application object rather than the GUI-less one the
// reliability tests use.
QTEST_MAIN(TestCardSheet)
#include "tst_CardSheet.moc"
