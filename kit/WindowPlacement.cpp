/*
 * Moves windows without showing them, to the middle of the screen size or of the owner's top-level
 * frame.
 */
#include "kit/WindowPlacement.h"

#include "kit/Screen.h"

#include <QRect>
#include <QWidget>

namespace WindowPlacement {

void centre(QWidget& window, const Screen& screen)
{
    const QSize area = screen.size();
    const QSize size = window.size();
    // An 800x600 window on a 1920x1080 screen goes to (560, 240).
    window.move((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

void centreOver(QWidget& window, const QWidget& owner)
{
    const QRect area = owner.window()->frameGeometry();
    window.move(area.center() - QRect(QPoint(), window.size()).center());
}

} // namespace WindowPlacement
