#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

// pellicora-tool sheet: a stored card printed as its one-page sheet into a PDF file, with
// its photo from the photo folder beside the album.
class SheetCommand
{
public:
    explicit SheetCommand(QIODevice& errors) : m_errors(errors) {}

    static QString synopsis();
    static QString help(); // what the command does, for --help

    // The arguments after "sheet": ALBUM.alb POSITION OUT.pdf. Returns 0 when the file is
    // written, 2 otherwise, leaving any earlier file at OUT.pdf as it was.
    int run(const QStringList& arguments);

private:
    int refuse(const QString& message);

    QIODevice& m_errors;
};
