#pragma once

#include "tools/ToolCommand.h"

#include <QIODevice>
#include <QStringList>
#include <span>

// pellicora-tool: its commands over album files, with the standard streams given so that
// they run the same from a terminal and from a test.
class AlbumTool
{
public:
    AlbumTool(QIODevice& input, QIODevice& output, QIODevice& errors);

    // The arguments after the program name. Returns the exit code: 0 done, 1 failed,
    // 2 wrong use or out of memory.
    int run(const QStringList& arguments);

    static std::span<const ToolCommand> commands();

private:
    QIODevice& m_input;
    QIODevice& m_output;
    QIODevice& m_errors;
};
