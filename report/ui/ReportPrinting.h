#pragma once

class Dialogs;
class QWidget;
class Report;

// A prepared report on paper, after the printer dialog.
namespace ReportPrinting {

// Asks for the printer, the default one preselected with the paper of the report's first
// page, and prints the prepared pages on it, or those of them the user chose. False when
// nothing is printed: the user cancelled, or chose only pages beyond the last one.
// Throws PrintError when the printer or the PDF file does not take the pages.
bool print(QWidget* owner, Dialogs& dialogs, const Report& report);

} // namespace ReportPrinting
