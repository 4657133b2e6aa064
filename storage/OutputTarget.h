#pragma once

#include <QString>
#include <optional>

// Where an output file (a spreadsheet, a PDF) may go: a name not taken yet, or a regular file
// that may be replaced. Every writer of an output asks here before writing anything, so that
// all of them refuse the same targets in the same words.
namespace OutputTarget {

// Why the path may not receive an output, or nothing when it may. Refused: an album (a name
// ending with .alb, in any case), whose cards the output would take the place of; a symbolic
// link, even a dangling one; anything but a regular file (a folder, a device, a FIFO); a file
// without write permission, for root as well.
std::optional<QString> refusal(const QString& path);

// The same, raised as IoError.
void check(const QString& path);

} // namespace OutputTarget
