/*
 * Passes commands on to TMisc::Open and reports the primary screen's size, falling back to 1024 by
 * 768 when there is no screen.
 */
#include "app/DesktopServices.h"

#include "common/OpenURL.h"

#include <QGuiApplication>
#include <QScreen>

void DesktopShellOpen::open(const QString& command)
{
    TMisc::Open(command);
}

QSize DesktopScreen::size() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}
