#pragma once

#include "tools/ToolOutput.h"

#include <QIODevice>
#include <QString>

struct ToolCommand;

// What a command of pellicora-tool works with: the standard streams, and the one writer of
// its messages, each a line "pellicora-tool: ..." on the error stream.
class ToolContext
{
public:
    ToolContext(QIODevice& input, QIODevice& output, QIODevice& errors);

    QIODevice& input() { return m_input; }
    ToolOutput& output() { return m_output; }
    QIODevice& errors() { return m_errors; }

    // The command being run, whose synopsis a wrong use shows.
    void setCommand(const ToolCommand& command) { m_command = &command; }

    void report(const QString& message);
    // Reports the problem and returns the exit code given.
    int fail(const QString& message, int code);
    // Reports the problem, then the command's synopsis; returns the exit code of a wrong use.
    int wrongUse(const QString& problem);
    // Writes a line as it is, without the program's name: the synopses.
    void writeError(const QString& line);

private:
    QIODevice& m_input;
    ToolOutput m_output;
    QIODevice& m_errors;
    const ToolCommand* m_command = nullptr;
};
