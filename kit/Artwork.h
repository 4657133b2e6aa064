#pragma once

#include <QImage>
#include <QString>

namespace Artwork {
// Renders a resource at the given size (SVG drawn crisply, bitmaps scaled smoothly).
QImage render(const QString& resource, QSize size);

// A resource rendered once per size and pixel ratio, so repaints do not parse the picture
// again; drawn sharp on high-density screens.
class Cached
{
public:
    explicit Cached(const QString& resource) : m_resource(resource) {}
    const QImage& at(QSize size, qreal devicePixelRatio);

private:
    QString m_resource;
    QImage m_image;
};
} // namespace Artwork
