#pragma once

#include "tools/ToolOutput.h"

#include <QIODevice>
#include <QStringList>

// pellicora-tool search: the find window's search over an album that must exist, read
// only, printed as the hit list shows it (one summary line per line, in list order, then
// the count line), in UTF-8.
class SearchCommand
{
public:
    SearchCommand(ToolOutput& output, QIODevice& errors);

    static QString synopsis();
    // The arguments after "search"; returns the exit code.
    int run(const QStringList& arguments);

private:
    int wrongUse(const QString& problem);

    ToolOutput& m_output;
    QIODevice& m_errors;
};
