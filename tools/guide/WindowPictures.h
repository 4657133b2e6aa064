#pragma once

#include <QImage>
#include <QSize>
#include <functional>

class QWidget;

// Pictures of the windows as the user sees them.
namespace WindowPictures {

// The client area of the windows that open maximised, as they are designed.
inline constexpr QSize designedClient{1016, 713};

// Shows the window through its own presentation (so its show handler runs), brings it to
// the given client size, pictures it and hides it again.
QImage take(QWidget& window, const std::function<void()>& present, QSize client);

// A dialog pictured at its own fixed size, without entering its modal loop.
QImage take(QWidget& dialog);

// A window that fills itself in the background, shown at the given client size and pictured
// once ready() says it is complete, or after a few seconds.
QImage takeWhenReady(QWidget& window, QSize client, const std::function<bool()>& ready);

} // namespace WindowPictures
