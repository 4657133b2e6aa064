#pragma once

#include <QString>

class Report;

namespace ReportPdf {

// Writes the report's prepared pages as a PDF file named after the report. The file at path
// is replaced only once the whole document is written; false when it cannot be.
bool write(const Report& report, const QString& path);

} // namespace ReportPdf
