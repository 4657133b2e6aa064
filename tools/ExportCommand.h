#pragma once

#include <QString>
#include <QStringList>

class ToolContext;

// pellicora-tool export: writes the Excel export of an album, the same bytes the export
// window writes for a grid nobody typed in.
namespace ExportCommand {

QString operands();
QString help();
// ALBUM.alb FILE.xls. Returns 0 done, 2 when nothing was exported (wrong use, an album
// missing or unreadable, a file not written).
int run(ToolContext& tool, const QStringList& operands);

} // namespace ExportCommand
