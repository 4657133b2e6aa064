#pragma once

#include "tools/ToolOutput.h"

#include <QIODevice>
#include <QStringList>
#include <chrono>

// pellicora-tool import: one new card per photo file, in the order given, with the title
// from the file name and the date and camera from the photo's EXIF block; each photo is
// stored as its card's photo, its bytes kept.
class ImportCommand
{
public:
    // A progress line goes to the error stream whenever progressEvery has passed since the
    // last one, so that only long imports show it.
    ImportCommand(ToolOutput& output, QIODevice& errors,
                  std::chrono::milliseconds progressEvery = std::chrono::seconds(1));

    static QString synopsis();
    // The command's lines in the tool's help text.
    static QString help();

    // The arguments after "import": ALBUM.alb PHOTO... Returns the exit code: 0 every photo
    // imported, 1 when a file was skipped or the import stopped, 2 wrong use.
    int run(const QStringList& arguments);

private:
    void report(const QString& message);

    ToolOutput& m_output;
    QIODevice& m_errors;
    std::chrono::milliseconds m_progressEvery;
};
