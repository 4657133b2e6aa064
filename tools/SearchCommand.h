#pragma once

#include <QString>
#include <QStringList>

class ToolContext;

// pellicora-tool search: the find window's search over an album that must exist, read
// only, printed as the hit list shows it (one summary line per line, in list order, then
// the count line), in UTF-8.
namespace SearchCommand {

QString operands();
QString help();
int run(ToolContext& tool, const QStringList& operands);

} // namespace SearchCommand
