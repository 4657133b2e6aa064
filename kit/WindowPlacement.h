#pragma once

class QWidget;
class Screen;

// How the persistent windows appear: fixed-size ones centred, the others maximised.
namespace WindowPlacement {

// Places the window in the middle of the screen, without showing it.
void centre(QWidget& window, const Screen& screen);
void showCentred(QWidget& window, const Screen& screen);
void showMaximised(QWidget& window);
// Title bar with the caption only: no close, minimise or maximise button.
void removeTitleBarButtons(QWidget& window);

} // namespace WindowPlacement
