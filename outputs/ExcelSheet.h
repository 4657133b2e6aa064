#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

class ExportTable;

// The export file: an HTML table with Excel's Office namespaces, in Windows-1252, with no
// line breaks of its own.
namespace ExcelSheet {

// The file's fixed name in the program folder.
QString fileName();

// Replaces the file at path with the sheet of the table's rows (colNum left out). Raises
// IoError on failure, and for a target OutputTarget refuses; the earlier file then stays
// whole and nothing partial is left.
void save(const ExportTable& table, const QString& path);

// A typed cell text as the sheet holds it: trimmed, in the code page, with "<", ">" and
// "&" as entities and any character the code page lacks as a numeric reference.
QByteArray typedCell(QStringView text);

} // namespace ExcelSheet
