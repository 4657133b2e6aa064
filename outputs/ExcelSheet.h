#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

class ExportTable;

// The export file: an HTML table with Excel's Office namespaces, in Windows-1252, with no
// line breaks of its own. Excel and LibreOffice read every cell back as its text: a text
// they would take for a value (SpreadsheetValues) is marked as text, and blanks, tabs and
// line breaks that HTML would fold into one blank are written so that they stay. A tab
// reads back as a blank; the other control characters, which a cell drops, are left out.
namespace ExcelSheet {

// The file's fixed name in the program folder.
QString fileName();

// Replaces the file at path with the sheet of the table's rows (colNum left out). Raises
// IoError on failure, and for a target OutputTarget refuses; the earlier file then stays
// whole and nothing partial is left.
void save(const ExportTable& table, const QString& path);

// A typed cell text as the sheet holds it: trimmed, in the code page, with "<", ">" and
// "&" as entities, any character the code page lacks as a numeric reference, and blanks,
// tabs and line breaks written as the album's texts are.
QByteArray typedCell(QStringView text);

} // namespace ExcelSheet
