#pragma once

#include <QByteArray>
#include <QString>

// The freedesktop.org desktop entry that puts Pellicora into the user's application menu.
namespace DesktopEntry {

// The entry for the program at the given absolute path, in UTF-8. The path holds no control
// characters (see isUsablePath).
QByteArray text(const QString& program);

// False for a path that an entry cannot name: one with control characters.
bool isUsablePath(const QString& path);

// The program as the one argument of the Exec key: quoted whole, with the characters that
// are special inside quotes and the percent sign escaped, then escaped as a string value.
QString execValue(const QString& program);

// A value of type string, with the backslash escaped.
QString stringValue(const QString& value);

} // namespace DesktopEntry
