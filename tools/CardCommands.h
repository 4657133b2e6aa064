#pragma once

#include <QString>
#include <QStringList>

class ToolContext;

// pellicora-tool info, dump and append: an album's cards as counts and as JSON lines.
namespace CardCommands {

QString infoHelp();
QString dumpHelp();
QString appendHelp();

int info(ToolContext& tool, const QStringList& operands);
int dump(ToolContext& tool, const QStringList& operands);
// The cards of the JSON lines on the standard input, all or none.
int append(ToolContext& tool, const QStringList& operands);

} // namespace CardCommands
