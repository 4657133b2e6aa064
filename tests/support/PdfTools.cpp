/*
 * Runs the poppler tools found on PATH and parses what they print on standard output. A missing
 * tool gives an empty text and no sizes.
 */
#include "PdfTools.h"

#include <QProcess>
#include <QStandardPaths>

namespace PdfTools {

bool installed(const QString& tool)
{
    return !QStandardPaths::findExecutable(tool).isEmpty();
}

QString report(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString text(const QString& pdf)
{
    return report("pdftotext", {pdf, "-"});
}

QStringList pictureSizes(const QString& pdf)
{
    QStringList sizes;
    // The first two lines of pdfimages -list are headings. In each row the third column is the
    // type and the fourth and fifth are width and height, so only rows of type "image" are
    // counted.
    const QStringList rows = report("pdfimages", {"-list", pdf}).split('\n').mid(2);
    for (const QString& row : rows) {
        const QStringList columns = row.simplified().split(' ');
        if (columns.size() > 4 && columns[2] == "image")
            sizes << columns[3] + " x " + columns[4];
    }
    return sizes;
}

} // namespace PdfTools
