#include "kit/Artwork.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Artwork {

namespace {
void draw(QPainter& painter, const QString& resource, const QRect& target)
{
    if (resource.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer svg(resource);
        svg.render(&painter, target);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, QImage(resource));
    }
}
} // namespace

QImage render(const QString& resource, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, resource, image.rect());
    return image;
}

const QImage& Cached::at(QSize size, qreal devicePixelRatio)
{
    const QSize pixels = size * devicePixelRatio;
    if (m_image.size() != pixels) {
        m_image = render(m_resource, pixels);
        m_image.setDevicePixelRatio(devicePixelRatio);
    }
    return m_image;
}

} // namespace Artwork

Picture::Picture(const QString& resource, QSize size, QWidget* parent)
    : QWidget(parent), m_art(resource)
{
    setFixedSize(size);
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_art.at(size(), devicePixelRatioF()));
}

PictureButton::PictureButton(const QString& resource, QSize size, QWidget* parent)
    : QAbstractButton(parent), m_art(resource)
{
    setFixedSize(size);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Pressed pictures sink by one pixel, as a button would.
    const int offset = isDown() ? 1 : 0;
    painter.drawImage(offset, offset, m_art.at(size(), devicePixelRatioF()));
}
