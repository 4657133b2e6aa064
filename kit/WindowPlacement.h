#pragma once

class QWidget;
class Screen;

// Where windows appear on the screen.
namespace WindowPlacement {

// Places the window in the middle of the screen, without showing it.
void centre(QWidget& window, const Screen& screen);

// Places the window in the middle of the window that owner belongs to, without showing it.
void centreOver(QWidget& window, const QWidget& owner);

} // namespace WindowPlacement
