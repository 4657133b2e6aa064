#pragma once

class QWidget;
class Screen;

// Where windows appear on the screen and which title-bar buttons they have.
namespace WindowPlacement {

// Places the window in the middle of the screen, without showing it.
void centre(QWidget& window, const Screen& screen);
// Title bar with the caption only: no close, minimise or maximise button.
void removeTitleBarButtons(QWidget& window);

} // namespace WindowPlacement
