#pragma once

#include "tools/ToolOutput.h"

#include <QIODevice>
#include <QList>
#include <QStringList>
#include <optional>

class TScheda;

// The commands of pellicora-tool over an album file, with the standard streams given so
// that they run the same from a terminal and from a test.
class AlbumTool
{
public:
    AlbumTool(QIODevice& input, QIODevice& output, QIODevice& errors);

    // The arguments after the program name. Returns the exit code: 0 done, 1 failed,
    // 2 wrong use or out of memory.
    int run(const QStringList& arguments);

private:
    // A command takes its operands, the arguments after its name, and returns an exit code.
    struct Command
    {
        QLatin1StringView name;
        qsizetype operands;
        int (AlbumTool::*handler)(const QStringList& operands);
    };
    static const Command Commands[];

    int dispatch(const QStringList& arguments);
    int info(const QStringList& operands);
    int dump(const QStringList& operands);
    int append(const QStringList& operands);

    // The cards of the input's lines, or nothing when a line is not a card (each reported).
    std::optional<QList<TScheda>> readCards();
    void report(const QString& message); // one line on the error stream
    int fail(const QString& message);    // reports, then gives the exit code of a failure

    QIODevice& m_input;
    ToolOutput m_output;
    QIODevice& m_errors;
};
