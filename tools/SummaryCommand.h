#pragma once

#include <QString>
#include <QStringList>

class ToolContext;

// pellicora-tool summary: the find window's printed summary of a search, written into a PDF
// file with the same report design. The album must exist and is only read.
namespace SummaryCommand {

QString operands();
QString help();
// ALBUM.alb OUT.pdf and the criteria as for search. Returns 0 when the file is written, 2
// otherwise, leaving any earlier file at OUT.pdf as it was.
int run(ToolContext& tool, const QStringList& operands);

} // namespace SummaryCommand
