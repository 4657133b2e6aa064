#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Pellicora in one user's application menu: the desktop entry in <data home>/applications,
// which starts the program in the given folder, and the program's icon in the user's hicolor
// theme, scalable and as PNGs of 48 and 256 pixels.
class DesktopIntegration
{
public:
    // programFolder: the portable folder holding the program; dataHome: the user's XDG data
    // home (see userDataHome).
    DesktopIntegration(const QString& programFolder, const QString& dataHome);

    // $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
    static QString userDataHome();

    QString program() const;
    QString entryPath() const;
    // The icons, then the entry: the order they are written in, so that the menu never shows
    // the entry without its icon.
    QStringList files() const;

    struct Written
    {
        QString path;
        bool changed; // false: it already held this content and was left alone
    };
    // Writes each file whose content differs, each one atomically, in the order of files().
    // Throws IoError.
    QList<Written> install() const;
    // Removes those of the files that are there, the entry first, and returns them. Throws
    // IoError.
    QStringList remove() const;

private:
    QString m_programFolder;
    QString m_dataHome;
};
