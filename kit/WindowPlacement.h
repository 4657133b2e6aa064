#pragma once

class QWidget;
class Screen;

// Where windows appear on the screen.
namespace WindowPlacement {

// Places the window in the middle of the screen, without showing it.
void centre(QWidget& window, const Screen& screen);

} // namespace WindowPlacement
