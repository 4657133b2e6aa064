/*
 * Draws picture resources into transparent images, SVG through a renderer and other files as
 * smoothly scaled bitmaps. Cached keeps only the last image and renders again when its pixel size
 * changes.
 */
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
    // Works in device pixels: 100×50 at ratio 2 gives 200×100, and setting the ratio makes the
    // image still paint at 100×50.
    const QSize pixels = size * devicePixelRatio;
    if (m_image.size() != pixels) {
        m_image = render(m_resource, pixels);
        m_image.setDevicePixelRatio(devicePixelRatio);
    }
    return m_image;
}

} // namespace Artwork
