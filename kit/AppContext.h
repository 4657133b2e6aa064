#pragma once

#include <QString>

class Dialogs;
class ShellOpen;
class Screen;

// What every window needs from outside itself: where the data lives and the
// platform services that tests replace.
struct AppContext
{
    QString programFolder; // ends with the native separator
    Dialogs& dialogs;
    ShellOpen& shell;
    Screen& screen;

    // The program folder followed directly by a file or folder name.
    QString dataPath(const QString& name) const { return programFolder + name; }
};
