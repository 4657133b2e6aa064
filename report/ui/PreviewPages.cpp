/*
 * Lays prepared pages out in a centred column on the desk and paints them, each rendered once at
 * the current zoom into a cached image. layOut() recomputes every page rectangle and the widget's
 * size whenever the zoom changes, and it drops the cache. paintEvent() draws only the pages that
 * touch the visible region and evicts the rest from the cache.
 */
#include "report/ui/PreviewPages.h"

#include "report/ReportPainter.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr qreal PixelsPerMillimetre = 96 / 25.4;
constexpr int Desk = 16; // around and between the pages
constexpr int Shadow = 4;

QSize pixelSize(const PreparedPage& page, qreal zoom)
{
    // A4 landscape, 297 × 210 mm at zoom 1, gives 1122.5 × 793.7, rounded to 1123 × 794. The 1 × 1
    // floor keeps a tiny zoom from yielding an empty image.
    return (page.paperSize() * PixelsPerMillimetre * zoom).toSize().expandedTo({1, 1});
}

} // namespace

PreviewPages::PreviewPages(const QList<PreparedPage>& pages, QWidget* parent)
    : QWidget(parent), m_pages(pages)
{
    layOut();
}

void PreviewPages::setZoom(qreal zoom)
{
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    m_zoom = zoom;
    layOut();
}

QSizeF PreviewPages::largestPage() const
{
    // Starting at 1 × 1 keeps the divisors of the fitting zooms positive when there are no pages.
    QSizeF largest(1, 1);
    for (const PreparedPage& page : m_pages)
        largest = largest.expandedTo(page.paperSize() * PixelsPerMillimetre);
    return largest;
}

qreal PreviewPages::zoomToWidth(int width) const
{
    return qMax(width - 2 * Desk, 1) / largestPage().width();
}

qreal PreviewPages::zoomToFit(QSize area) const
{
    const QSizeF largest = largestPage();
    return qMin(zoomToWidth(area.width()), qMax(area.height() - 2 * Desk, 1) / largest.height());
}

void PreviewPages::layOut()
{
    // Cached images were drawn at the old zoom.
    m_rendered.clear();
    m_rects.clear();
    int width = 0;
    // The widest page sets the width, and each page is then centred in it.
    for (const PreparedPage& page : std::as_const(m_pages))
        width = qMax(width, pixelSize(page, m_zoom).width() + 2 * Desk);
    int y = Desk;
    for (const PreparedPage& page : std::as_const(m_pages)) {
        const QSize size = pixelSize(page, m_zoom);
        m_rects.append(QRect(QPoint((width - size.width()) / 2, y), size));
        y += size.height() + Desk;
    }
    resize(width, y);
    update();
}

qsizetype PreviewPages::pageAt(int y) const
{
    for (qsizetype index = 0; index < m_rects.size(); ++index) {
        // The gap below a page counts as part of that page. Past the last page the last one is
        // returned, and -1 when there are no pages.
        if (y < m_rects[index].bottom() + Desk)
            return index;
    }
    return m_rects.size() - 1;
}

const QImage& PreviewPages::rendered(qsizetype index)
{
    auto found = m_rendered.find(index);
    if (found != m_rendered.end())
        return *found;
    const qreal ratio = devicePixelRatioF();
    const QSize size = m_rects[index].size();
    // Sized in device pixels so that the page stays sharp on high-density screens.
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    ReportPainter::paint(painter, m_pages[index], QRectF(QPointF(), QSizeF(size)));
    painter.end();
    return *m_rendered.insert(index, image);
}

void PreviewPages::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect visible = visibleRegion().boundingRect();
    for (qsizetype index = 0; index < m_rects.size(); ++index) {
        const QRect& page = m_rects[index];
        // Pages out of view leave the cache. Those in view but outside the damaged rectangle keep
        // their images and are skipped.
        if (!page.adjusted(0, 0, Shadow, Shadow).intersects(visible)) {
            m_rendered.remove(index);
            continue;
        }
        if (!page.adjusted(0, 0, Shadow, Shadow).intersects(event->rect()))
            continue;
        painter.fillRect(page.translated(Shadow, Shadow), QColor(0, 0, 0, 90));
        painter.drawImage(page.topLeft(), rendered(index));
    }
}
