/*
 * Builds the fixed design of the hit summary, fills it with the list lines and writes it as a PDF.
 * design() must come first, since fill() finds its objects and band by the names design() gives
 * them. prepare() must follow fill() so that the prepared pages carry the lines and their heights.
 */
#include "report/SummaryReport.h"

#include "report/ReportPdf.h"

#include <QPageSize>

namespace {

const QColor SlateGrey(112, 128, 144);
constexpr qreal LineUnits = 12.822; // the pitch of the list lines
constexpr qreal BandTailUnits = 10; // below the last line, before the footer

TextStyle verdanaBold(qreal pointSize)
{
    // White bold text on slate grey, centred: the style shared by the title and the footer.
    return TextStyle{QStringLiteral("Verdana"), pointSize, true, Qt::white, SlateGrey,
                     Qt::AlignHCenter};
}

ReportBand band(const QString& name, qreal height, const ReportObject& object)
{
    // A band that cannot break across pages and holds just the one object.
    return ReportBand{name, height, false, {object}};
}

} // namespace

namespace SummaryReport {

Report design()
{
    ReportObject list = ReportObject::text(
        QStringLiteral("txtRiepilogo"), {3, 0, 273, 27},
        TextStyle{QStringLiteral("Courier New"), 8, false, Qt::black, QColor(), Qt::AlignLeft});
    list.setLineHeight(millimetresFromUnits(LineUnits));
    ReportBand masterData = band(QStringLiteral("MasterData"), 28, list);
    // Only the list band may split across pages; its height of 28 is a placeholder that fill()
    // replaces.
    masterData.canBreak = true;

    ReportObject footer =
        ReportObject::text(QStringLiteral("txtPagina"), {3, 2, 272, 5}, verdanaBold(8),
                           QStringLiteral("Stampa eseguita in data [DATE]"));
    // Lets the [DATE] placeholder in the footer be replaced by the print date.
    footer.setFillsVariables(true);

    ReportPage page{QStringLiteral("Page1"),
                    QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
                    {},
                    {band(QStringLiteral("ReportTitle"), 8,
                          ReportObject::text(QStringLiteral("txtTitolo"), {2, 1, 273, 5},
                                             verdanaBold(9), QStringLiteral("Riepilogo"))),
                     masterData, band(QStringLiteral("Footer"), 8, footer)}};

    Report summary(QStringLiteral("Riepilogo dati"));
    summary.pages().append(page);
    return summary;
}

void fill(Report& summary, const QStringList& lines)
{
    summary.findObject(u"txtTitolo")
        ->setText(QStringLiteral("Riepilogo foto in album fotografico"));
    ReportObject& list = *summary.findObject(u"txtRiepilogo");
    list.setLines(lines);
    // The list grows with its lines: three lines give millimetresFromUnits(38.466), and the band
    // adds BandTailUnits more below them for the footer.
    const qreal height = millimetresFromUnits(LineUnits * lines.size());
    list.setHeight(height);
    summary.findBand(u"MasterData")->height = height + millimetresFromUnits(BandTailUnits);
}

void renderPdf(const QStringList& lines, const QString& path)
{
    Report summary = design();
    fill(summary, lines);
    summary.prepare();
    ReportPdf::write(summary, path);
}

} // namespace SummaryReport
