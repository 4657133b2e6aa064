/*
 * Keeps one Photo and a decode of it sized to the widget's pixel box. setPhoto decodes at once so
 * that failure can be reported, and paintEvent decodes again only when that box changes before
 * drawing the image centred. A left-button release inside the view emits clicked().
 */
#include "kit/PhotoView.h"

#include <QMouseEvent>
#include <QPainter>

PhotoView::PhotoView(QWidget* parent) : QWidget(parent) {}

bool PhotoView::setPhoto(const Photo& photo)
{
    // The same photo again keeps the decode it already has.
    if (photo.sameAs(m_photo))
        return true;
    m_photo = photo;
    m_rendered = QImage();
    m_renderedBox = QSize();
    update();
    if (m_photo.isNull())
        return true;
    // On a decode failure the photo is dropped, so paintEvent draws nothing.
    renderForScreen();
    if (!m_rendered.isNull())
        return true;
    m_photo = Photo();
    return false;
}

bool PhotoView::setPhotoOr(const Photo& photo, const Photo& placeholder)
{
    if (setPhoto(photo.isNull() ? placeholder : photo))
        return true;
    setPhoto(placeholder);
    return false;
}

void PhotoView::renderForScreen()
{
    // Decoded at the screen's pixel density, so high-density screens show it sharp.
    const QSize pixels = size() * devicePixelRatioF();
    // m_renderedBox is emptied by setPhoto, so the first call decodes; a resize or a change of
    // pixel density decodes again.
    if (m_renderedBox == pixels)
        return;
    m_rendered = m_photo.render(pixels);
    m_rendered.setDevicePixelRatio(devicePixelRatioF());
    m_renderedBox = pixels;
}

void PhotoView::paintEvent(QPaintEvent*)
{
    if (m_photo.isNull())
        return;
    renderForScreen();
    QPainter painter(this);
    const QSizeF shown = m_rendered.deviceIndependentSize();
    const QRectF target(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                        shown);
    painter.drawImage(target, m_rendered);
}

void PhotoView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
