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

} // namespace WindowPictures
