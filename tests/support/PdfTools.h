#pragma once

#include <QString>
#include <QStringList>

// What the poppler tools read back from a PDF. They are optional: a test that needs one
// skips when it is not installed.
namespace PdfTools {

bool installed(const QString& tool);
// What the tool prints; empty when it is not installed.
QString report(const QString& tool, const QStringList& arguments);
// The text of every page, as pdftotext gives it.
QString text(const QString& pdf);
// The pixel sizes of the pictures the PDF holds, as "width x height".
QStringList pictureSizes(const QString& pdf);

} // namespace PdfTools
