#include "report/ui/ReportPrinting.h"

#include "common/Logging.h"
#include "kit/Dialogs.h"
#include "report/Report.h"
#include "report/ReportPainter.h"
#include "report/ReportPdf.h"
#include "report/ui/PrintError.h"
#include "storage/IoError.h"

#include <QPageRanges>
#include <QPrinter>

namespace {

QList<PreparedPage> chosenPages(const QPrinter& printer, const QList<PreparedPage>& pages)
{
    if (printer.printRange() != QPrinter::PageRange)
        return pages;
    const QPageRanges ranges = printer.pageRanges();
    QList<PreparedPage> chosen;
    for (qsizetype index = 0; index < pages.size(); ++index) {
        if (ranges.contains(int(index) + 1))
            chosen.append(pages[index]);
    }
    return chosen;
}

QString failure(const QPrinter& printer)
{
    const QString destination =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    return QStringLiteral("Attenzione: la stampa su \"%1\" non è andata a buon fine.")
        .arg(destination);
}

} // namespace

namespace ReportPrinting {

bool print(QWidget* owner, Dialogs& dialogs, const Report& report)
{
    const QList<PreparedPage>& pages = report.preparedPages();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report.name());
    printer.setCreator(QStringLiteral("Pellicora 5.0"));
    if (!pages.isEmpty()) {
        printer.setPageLayout(pages.constFirst().layout);
        printer.setFromTo(1, int(pages.size()));
    }
    if (!dialogs.choosePrinter(owner, printer))
        return false;
    const QList<PreparedPage> chosen = chosenPages(printer, pages);
    if (chosen.isEmpty())
        return false;
    // A PDF file goes through the writer of every output, which refuses an album, a link, a
    // device or a read-only file, and replaces the file only once it is whole; the printer's
    // own PDF output would write into any of them.
    if (!printer.outputFileName().isEmpty()) {
        try {
            ReportPdf::write(chosen, report.name(), printer.outputFileName());
        } catch (const IoError& error) {
            qCInfo(lcReport) << "printing to a file:" << error.what();
            throw PrintError(failure(printer));
        }
        return true;
    }
    if (!ReportPainter::print(chosen, printer))
        throw PrintError(failure(printer));
    return true;
}

} // namespace ReportPrinting
