#pragma once

#include <QString>
#include <QStringList>
#include <chrono>

class ToolContext;

// pellicora-tool import: one new card per photo file, in the order given, with the title
// from the file name and the date and camera from the photo's EXIF block; each photo is
// stored as its card's photo, its bytes kept.
namespace ImportCommand {

QString operands();
QString help();

// ALBUM.alb PHOTO... Returns 0 every photo imported, 1 when a file was skipped or the import
// stopped, 2 wrong use. A progress line goes to the error stream whenever progressEvery has
// passed since the last one, so that only long imports show it.
int run(ToolContext& tool, const QStringList& operands, std::chrono::milliseconds progressEvery);
int run(ToolContext& tool, const QStringList& operands);

} // namespace ImportCommand
