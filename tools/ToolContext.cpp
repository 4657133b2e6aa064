/*
 * Writes each message as one UTF-8 line on the error stream. report adds the program's prefix,
 * fail also returns the code it is given, and wrongUse adds the command's synopsis.
 */
#include "tools/ToolContext.h"

#include "tools/ExitCode.h"
#include "tools/ToolCommand.h"

ToolContext::ToolContext(QIODevice& input, QIODevice& output, QIODevice& errors)
    : m_input(input), m_output(output), m_errors(errors)
{
}

void ToolContext::report(const QString& message)
{
    writeError(QStringLiteral("pellicora-tool: ") + message);
}

int ToolContext::fail(const QString& message, int code)
{
    report(message);
    return code;
}

int ToolContext::wrongUse(const QString& problem)
{
    if (!problem.isEmpty())
        report(problem);
    // Without setCommand no synopsis follows, so an empty problem then writes nothing at all.
    if (m_command)
        writeError(m_command->synopsis());
    return WrongUse;
}

void ToolContext::writeError(const QString& line)
{
    m_errors.write((line + u'\n').toUtf8());
}
