/*
 * Captures windows as images for the guide. Each take call resizes or shows a window, then
 * grabShown lets pending events run, grabs the window and hides it. takeWhenReady first waits for
 * ready, checking every 20 ms and for at most 10 seconds.
 */
#include "tools/guide/WindowPictures.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace WindowPictures {

namespace {
QImage grabShown(QWidget& window)
{
    // Pending resizes and paints run first, so the grab shows the window as laid out.
    QApplication::processEvents();
    QImage image = window.grab().toImage();
    window.hide();
    return image;
}
} // namespace

QImage take(QWidget& window, const std::function<void()>& present, QSize client)
{
    present();
    // Clears any maximised or minimised state, so the resize that follows takes effect.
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
    const QDeadlineTimer patience(std::chrono::seconds(10));
    QEventLoop loop;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        // If ready never becomes true, the picture is taken anyway once the deadline passes.
        if (ready() || patience.hasExpired())
            loop.quit();
    });
    look.start();
    loop.exec();
    return grabShown(window);
}

} // namespace WindowPictures
