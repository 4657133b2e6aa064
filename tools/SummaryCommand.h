#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

// pellicora-tool summary: the find window's printed summary of a search, written into a PDF
// file with the same report design. The album must exist and is only read.
class SummaryCommand
{
public:
    explicit SummaryCommand(QIODevice& errors) : m_errors(errors) {}

    static QString synopsis();
    static QString help(); // what the command does, for --help

    // The arguments after "summary": ALBUM.alb OUT.pdf and the criteria as for search.
    // Returns 0 when the file is written, 2 otherwise, leaving any earlier file at OUT.pdf
    // as it was.
    int run(const QStringList& arguments);

private:
    int refuse(const QString& message);

    QIODevice& m_errors;
};
