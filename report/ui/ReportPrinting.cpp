#include "report/ui/ReportPrinting.h"

#include "kit/Dialogs.h"
#include "report/Report.h"
#include "report/ReportPainter.h"
#include "report/ui/PrintError.h"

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

QString destination(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                         : printer.printerName();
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
    if (!ReportPainter::print(chosen, printer))
        throw PrintError(QStringLiteral("Attenzione: la stampa su \"%1\" non è andata a buon fine.")
                             .arg(destination(printer)));
    return true;
}

} // namespace ReportPrinting
