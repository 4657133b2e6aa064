#pragma once

#include "report/Report.h"

#include <QStringList>

// The list of search hits on A4 landscape pages: a title, the lines in a fixed-width font,
// and a footer with the print date after the last line.
namespace SummaryReport {

// The design "Riepilogo dati": bands ReportTitle (txtTitolo), MasterData (txtRiepilogo, may
// break across pages) and Footer (txtPagina).
Report design();

// The title, one text line per list line, and the heights that hold them.
void fill(Report& summary, const QStringList& lines);

// The filled and prepared summary, written as a PDF by ReportPdf; raises IoError when the
// file cannot be written.
void renderPdf(const QStringList& lines, const QString& path);

} // namespace SummaryReport
