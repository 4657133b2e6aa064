#pragma once

#include <QString>
#include <QStringList>

class ToolContext;

// pellicora-tool sheet: a stored card printed as its one-page sheet into a PDF file, with
// its photo from the photo folder beside the album.
namespace SheetCommand {

QString operands();
QString help();
// ALBUM.alb POSITION OUT.pdf. Returns 0 when the file is written, 2 otherwise, leaving any
// earlier file at OUT.pdf as it was.
int run(ToolContext& tool, const QStringList& operands);

} // namespace SheetCommand
