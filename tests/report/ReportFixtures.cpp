/*
 * Builds prepared reports for the preview and printing tests: each function takes a freshly
 * designed report, fills it with fixed data and calls prepare, so callers get pages ready to lay
 * out or paint.
 */
#include "ReportFixtures.h"

#include "report/CardSheet.h"
#include "report/SummaryReport.h"

#include <QImage>

namespace ReportFixtures {

Report summaryOf(int count)
{
    QStringList lines;
    for (int line = 1; line <= count; ++line)
        lines << QString("Riga %1").arg(line, 3, 10, QChar('0'));
    Report summary = SummaryReport::design();
    SummaryReport::fill(summary, lines);
    summary.prepare();
    return summary;
}

Report cardSheet(QColor photo)
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(photo);
    CardTexts texts;
    CardFields::at(texts, SchedaField::Titolo) = "Tramonto [n. 3]";
    CardFields::at(texts, SchedaField::Location) = "Lago di Como";
    Report sheet = CardSheet::design();
    CardSheet::fill(sheet, "Vacanze", texts, Photo::fromImage(picture));
    sheet.prepare();
    return sheet;
}

} // namespace ReportFixtures
