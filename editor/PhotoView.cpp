/*
 * Shows one photo scaled to the widget and centred, and emits clicked for a left button released
 * inside it. The rendering is cached together with the size it was made for. setPhoto drops that
 * cache, and paintEvent renders again only when the widget's size differs from the cached one.
 */
#include "editor/PhotoView.h"

#include <QMouseEvent>
#include <QPainter>

PhotoView::PhotoView(QWidget* parent) : QWidget(parent) {}

void PhotoView::setPhoto(const Photo& photo)
{
    // Setting the same photo again keeps the cached rendering and skips the repaint.
    if (photo.sameAs(m_photo))
        return;
    m_photo = photo;
    m_rendered = QImage();
    m_renderedBox = QSize();
    update();
}

void PhotoView::paintEvent(QPaintEvent*)
{
    if (m_photo.isNull())
        return;
    if (m_renderedBox != size()) {
        m_rendered = m_photo.render(size());
        m_renderedBox = size();
    }
    QPainter painter(this);
    // Centring: a 400 x 300 rendering in a 500 x 500 widget is drawn at (50, 100).
    const QRect target(
        QPoint((width() - m_rendered.width()) / 2, (height() - m_rendered.height()) / 2),
        m_rendered.size());
    painter.drawImage(target, m_rendered);
}

void PhotoView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
