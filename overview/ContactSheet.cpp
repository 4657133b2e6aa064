/*
 * Builds the contact sheet as a Report. design() lays out one model page in millimetres. fill()
 * replaces it with as many named copies as the cards need, each with its texts and pictures set.
 * renderPdf() runs design, fill, prepare and the PDF write in that order. fill() finds objects by
 * the names design() gives them, so the two must agree.
 */
#include "overview/ContactSheet.h"

#include "common/TextRules.h"
#include "report/ReportPdf.h"

#include <QPageSize>
#include <QSet>

#include <algorithm>

namespace ContactSheet {

namespace {

const QColor RoyalBlue(0x41, 0x69, 0xE1);
const QColor CellFrame(0xC5, 0xD0, 0xDB);

// Millimetres within the 10 mm margins of an A4 portrait page (190 x 277).
constexpr qreal CellWidth = 190.0 / Columns;
constexpr qreal CellHeight = 50;
constexpr qreal GridTop = 12;
// The picture area is 44.5 x 41.5 mm, with a 1.5 mm border; the caption runs from 43.5 to 48.5 mm
// in the cell.
constexpr QRectF PictureArea(1.5, 1.5, CellWidth - 3, 41.5); // within its cell
constexpr qreal PaperDpi = 300;

// The background colour is left empty.
TextStyle arial(qreal pointSize, bool bold, const QColor& colour, Qt::AlignmentFlag alignment)
{
    return TextStyle{QStringLiteral("Arial"), pointSize, bold, colour, QColor(), alignment};
}

QString numbered(const char* name, int cell)
{
    // Cell 0 gives shpCella01, and cell 19 gives imgFoto20.
    return QLatin1String(name) + QStringLiteral("%1").arg(cell + 1, 2, 10, QLatin1Char('0'));
}

} // namespace

QSize picturePixels()
{
    // 44.5 x 41.5 mm at 300 dpi is 525.6 x 490.2 pixels, rounded to 526 x 490.
    return (PictureArea.size() / 25.4 * PaperDpi).toSize();
}

Report design()
{
    ReportPage page{QStringLiteral("Page1"),
                    QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
                    {},
                    {}};
    page.objects << ReportObject::rectangle(QStringLiteral("shpTitolo"), {0, 0, 190, 9}, RoyalBlue,
                                            RoyalBlue)
                 << ReportObject::text(QStringLiteral("txtNome"), {2, 1.5, 186, 6},
                                       arial(12, true, Qt::white, Qt::AlignHCenter),
                                       QStringLiteral("NOME ALBUM FOTOGRAFICO"));
    for (int cell = 0; cell < CardsPerPage; ++cell) {
        // Cell 5 is in column 1 of row 1, with its corner at (47.5, 62); the fifth row ends at
        // 262, above the foot line at 266.5.
        const QPointF corner((cell % Columns) * CellWidth, GridTop + (cell / Columns) * CellHeight);
        page.objects << ReportObject::rectangle(numbered("shpCella", cell),
                                                QRectF(corner + QPointF(0.5, 0.5),
                                                       QSizeF(CellWidth - 1, CellHeight - 1)),
                                                QColor(), CellFrame)
                     << ReportObject::picture(numbered("imgFoto", cell),
                                              PictureArea.translated(corner))
                     << ReportObject::text(
                            numbered("txtDidascalia", cell),
                            QRectF(corner + QPointF(1.5, 43.5), QSizeF(CellWidth - 3, 5)),
                            arial(7, false, Qt::black, Qt::AlignLeft));
    }
    ReportObject date = ReportObject::text(QStringLiteral("txtData"), {95, 268, 95, 5},
                                           arial(8, false, Qt::black, Qt::AlignRight),
                                           QStringLiteral("Stampa eseguita in data [DATE]"));
    // Only the date is marked for filling, so its [DATE] is replaced when the sheet is prepared.
    date.setFillsVariables(true);
    page.objects << ReportObject::rectangle(QStringLiteral("shpPiede"), {0, 266.5, 190, 0.5},
                                            RoyalBlue, RoyalBlue)
                 << ReportObject::text(QStringLiteral("txtPagina"), {0, 268, 95, 5},
                                       arial(8, false, Qt::black, Qt::AlignLeft),
                                       QStringLiteral("Pagina 1 di 1"))
                 << date;

    Report sheet(QStringLiteral("Provini album fotografico"));
    sheet.pages().append(page);
    return sheet;
}

void fill(Report& sheet, const QString& albumName, const QList<Card>& cards)
{
    // The model page is taken out, so only its copies remain; the sheet must arrive as design()
    // returns it.
    const ReportPage model = sheet.pages().takeFirst();
    const qsizetype pages =
        std::max<qsizetype>(1, (cards.size() + CardsPerPage - 1) / CardsPerPage);
    for (qsizetype number = 0; number < pages; ++number) {
        ReportPage page = model;
        page.name = QStringLiteral("Page%1").arg(number + 1);
        // The match is dereferenced without a check, so every name looked up must be on the page.
        const auto object = [&page](const QString& name) -> ReportObject& {
            return *std::find_if(
                page.objects.begin(), page.objects.end(),
                [&name](const ReportObject& object) { return object.name() == name; });
        };
        object(QStringLiteral("txtNome")).setText(TextRules::trimmed(albumName));
        object(QStringLiteral("txtPagina"))
            .setText(QStringLiteral("Pagina %1 di %2").arg(number + 1).arg(pages));
        const qsizetype first = number * CardsPerPage;
        // For 41 cards, the third page starts at 40 and fills 1 cell; with no cards, filled is 0.
        const int filled = int(std::min<qsizetype>(CardsPerPage, cards.size() - first));
        for (int cell = 0; cell < filled; ++cell) {
            const Card& card = cards[first + cell];
            object(numbered("imgFoto", cell)).setPicture(card.picture);
            object(numbered("txtDidascalia", cell))
                .setText(QStringLiteral("%1  %2")
                             .arg(card.position)
                             .arg(TextRules::trimmed(card.title)));
        }
        QSet<QString> empty;
        for (int cell = std::max(filled, 0); cell < CardsPerPage; ++cell)
            for (const char* name : {"shpCella", "imgFoto", "txtDidascalia"})
                empty << numbered(name, cell);
        // Frames, pictures and captions of cells past the last card are removed, leaving blank
        // space.
        page.objects.removeIf(
            [&empty](const ReportObject& object) { return empty.contains(object.name()); });
        sheet.pages().append(page);
    }
}

void renderPdf(const QString& albumName, const QList<Card>& cards, const QString& path)
{
    Report sheet = design();
    fill(sheet, albumName, cards);
    sheet.prepare();
    ReportPdf::write(sheet, path);
}

} // namespace ContactSheet
