#pragma once

#include <QIODevice>
#include <QStringList>

// pellicora-tool export: writes the Excel export of an album, the same bytes the export
// window writes for a grid nobody typed in.
class ExportCommand
{
public:
    explicit ExportCommand(QIODevice& errors);

    // The arguments after "export": ALBUM.alb FILE.xls. Returns the exit code: 0 done, 2 when
    // nothing was exported (wrong use, an album missing or unreadable, a file not written).
    int run(const QStringList& arguments);

    // The command's lines in the tool's help text.
    static QString help();

private:
    int fail(const QString& message);

    QIODevice& m_errors;
};
