#pragma once

#include <QString>
#include <QStringList>

class ToolContext;

// pellicora-tool provini: the album's contact sheet, as the overview prints it, into a PDF
// file, with the photos from the photo folder beside the album.
namespace ProviniCommand {

QString operands();
QString help();
// ALBUM.alb OUT.pdf. Returns 0 when the file is written, 2 otherwise, leaving any earlier
// file at OUT.pdf as it was.
int run(ToolContext& tool, const QStringList& operands);

} // namespace ProviniCommand
