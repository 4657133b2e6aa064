/*
 * Reports the primary screen's size, falling back to 1024 by 768 when there is no screen.
 */
#include "app/DesktopScreen.h"

#include <QGuiApplication>
#include <QScreen>

QSize DesktopScreen::size() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}
