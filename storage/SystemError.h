#pragma once

#include <QString>

// The cause of a failed system call in the user's words.
namespace SystemError {

// The Italian description of an errno value.
QString text(int error);

// Whether a path that names no file may still name one through other bytes: Qt reads file
// names as UTF-8, and bytes that are not UTF-8 become U+FFFD, which encodes back otherwise.
bool isUndecodableName(QStringView path);
// What to say of such a name instead of "does not exist".
QString invalidName();

} // namespace SystemError
