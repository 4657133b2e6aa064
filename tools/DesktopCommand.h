#pragma once

#include <QString>
#include <QStringList>

class ToolContext;

// pellicora-tool desktop: puts Pellicora, as it lies in the tool's own folder, into the
// user's application menu with its icon, or takes it away again.
namespace DesktopCommand {

QString operands();
QString help();

// install or remove, for the program beside the tool and the user's data home. Returns 0
// done, 1 failed, 2 wrong use.
int run(ToolContext& tool, const QStringList& operands);
// The same for the program in programFolder and the given data home.
int run(ToolContext& tool, const QStringList& operands, const QString& programFolder,
        const QString& dataHome);

} // namespace DesktopCommand
