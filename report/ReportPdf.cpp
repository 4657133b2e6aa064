#include "report/ReportPdf.h"

#include "report/Report.h"
#include "report/ReportPainter.h"

#include <QPdfWriter>
#include <QSaveFile>

namespace ReportPdf {

bool write(const Report& report, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(report.name());
        writer.setCreator(QStringLiteral("Pellicora 5.0"));
        painted = ReportPainter::print(report.preparedPages(), writer);
    }
    if (!painted) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ReportPdf
