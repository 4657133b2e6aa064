#include "tools/guide/WindowPictures.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

namespace WindowPictures {

namespace {
QImage grabShown(QWidget& window)
{
    QApplication::processEvents();
    QImage image = window.grab().toImage();
    window.hide();
    return image;
}
} // namespace

QImage take(QWidget& window, const std::function<void()>& present, QSize client)
{
    present();
    window.setWindowState(Qt::WindowNoState);
    window.resize(client);
    return grabShown(window);
}

QImage take(QWidget& dialog)
{
    dialog.show();
    return grabShown(dialog);
}

} // namespace WindowPictures
