#include "tools/guide/WindowPictures.h"

#include <QApplication>
#include <QDeadlineTimer>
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

QImage takeWhenReady(QWidget& window, QSize client, const std::function<bool()>& ready)
{
    window.show();
    window.setWindowState(Qt::WindowNoState);
    window.resize(client);
    QDeadlineTimer patience(std::chrono::seconds(10));
    while (!patience.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (ready())
            break;
    }
    return grabShown(window);
}

} // namespace WindowPictures
