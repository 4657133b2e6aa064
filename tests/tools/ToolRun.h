#pragma once

#include <QByteArray>
#include <QStringList>

struct ToolOutcome
{
    int code;
    QByteArray output;
    QByteArray errors;
};

// pellicora-tool's commands run in this process, with the input given on standard input.
ToolOutcome runTool(const QStringList& arguments, const QByteArray& input = {});
