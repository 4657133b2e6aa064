#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

class ToolContext;

// One command of pellicora-tool: its name, what it takes, what it does and how it runs.
struct ToolCommand
{
    QLatin1StringView name;
    QString (*operands)(); // what follows the name in the synopsis
    QString (*help)();     // the command's lines of the usage text, indented
    // Runs with the arguments after the name; returns the exit code.
    int (*run)(ToolContext& tool, const QStringList& operands);
    // Draws pages, which needs fonts and so a GUI application, though never a screen.
    bool drawsPages = false;

    QString synopsis() const
    {
        return QStringLiteral("uso: pellicora-tool %1 %2").arg(name, operands());
    }
};
