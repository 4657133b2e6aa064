#pragma once

#include "report/PreparedPage.h"

#include <QList>
#include <QString>

class Report;

namespace ReportPdf {

// Writes the pages as a PDF file of the given title, through the checked writer of every
// output: a target OutputTarget refuses is never touched, and the file at path is replaced
// only once the whole document is written. Raises IoError on failure.
void write(const QList<PreparedPage>& pages, const QString& title, const QString& path);

// The report's prepared pages, the file named after the report.
void write(const Report& report, const QString& path);

} // namespace ReportPdf
