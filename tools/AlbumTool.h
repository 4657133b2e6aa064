#pragma once

#include <QIODevice>
#include <QStringList>

// The commands of pellicora-tool over an album file, with the standard streams given so
// that they run the same from a terminal and from a test.
class AlbumTool
{
public:
    AlbumTool(QIODevice& input, QIODevice& output, QIODevice& errors);

    // The arguments after the program name. Returns the exit code: 0 done, 1 failed,
    // 2 wrong use.
    int run(const QStringList& arguments);

private:
    int info(const QString& path);
    int dump(const QString& path);
    int append(const QString& path);
    void report(const QString& message); // one line on the error stream
    int fail(const QString& message);    // reports, then gives the exit code of a failure

    QIODevice& m_input;
    QIODevice& m_output;
    QIODevice& m_errors;
};
