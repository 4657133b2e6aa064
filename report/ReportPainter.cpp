#include "report/ReportPainter.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

// 1 pixel at 96 dpi.
constexpr qreal FrameWidth = 25.4 / 96;
constexpr qreal PointsPerMillimetre = 72 / 25.4;
// On paper a photo finer than this shows nothing more, and a camera's photo at a printer's
// 1200 dpi takes seconds to decode, turn and embed.
constexpr qreal PaperPictureDpi = 300;

// Millimetres to the painter's coordinates.
struct Scale
{
    QPointF origin;
    qreal unitsPerMillimetre;

    QRectF map(const QRectF& millimetres) const
    {
        return QRectF(origin + millimetres.topLeft() * unitsPerMillimetre,
                      millimetres.size() * unitsPerMillimetre);
    }
};

QFont fontFor(const TextStyle& style, const Scale& scale, const QPaintDevice& device)
{
    QFont font(style.family);
    font.setBold(style.bold);
    // The painter turns points into its units with the device's resolution; the page is drawn
    // at its own scale, which need not be that resolution.
    const qreal unitsPerPoint = scale.unitsPerMillimetre / PointsPerMillimetre;
    font.setPointSizeF(style.pointSize * unitsPerPoint * 72 / device.logicalDpiY());
    // Unhinted glyphs keep their widths at every scale, so a preview cuts a text where the
    // printed page does.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void paintText(QPainter& painter, const ReportObject& text, const QRectF& area, const Scale& scale)
{
    const TextStyle& style = text.style();
    painter.save();
    if (style.fill.isValid())
        painter.fillRect(area, style.fill);
    painter.setFont(fontFor(style, scale, *painter.device()));
    painter.setPen(style.colour);
    // Drawn into its slot, a line is cut at the slot's edges.
    const int flags = style.alignment | Qt::AlignVCenter | Qt::TextSingleLine;
    for (qsizetype index = 0; index < text.lines().size(); ++index) {
        const QRectF slot = text.lineSlot(index).translated(text.geometry().topLeft());
        painter.drawText(scale.map(slot), flags, text.lines()[index]);
    }
    painter.restore();
}

void paintRectangle(QPainter& painter, const ReportObject& rectangle, const QRectF& area,
                    const Scale& scale)
{
    if (rectangle.fill().isValid())
        painter.fillRect(area, rectangle.fill());
    if (!rectangle.frame().isValid())
        return;
    QPen pen(rectangle.frame(), FrameWidth * scale.unitsPerMillimetre);
    pen.setJoinStyle(Qt::MiterJoin);
    // Never thinner than a pixel of the screen or printer.
    if (painter.deviceTransform().map(QLineF(0, 0, pen.widthF(), 0)).length() < 1)
        pen.setWidth(0);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    painter.restore();
}

void paintPicture(QPainter& painter, const ReportObject& picture, const QRectF& area,
                  const Scale& scale)
{
    painter.fillRect(area, Qt::white);
    const Photo& photo = picture.picture();
    if (photo.isNull())
        return;
    QRectF placed(QPointF(), QSizeF(photo.size()).scaled(area.size(), Qt::KeepAspectRatio));
    placed.moveCenter(area.center());
    // Decoded at the pixels the device gives the picture, never above the photo's own, and
    // on a printer or PDF never above PaperPictureDpi.
    QSize pixels = painter.deviceTransform().mapRect(placed).size().toSize();
    if (dynamic_cast<const QPagedPaintDevice*>(painter.device()))
        pixels = pixels.boundedTo(
            (placed.size() / scale.unitsPerMillimetre / 25.4 * PaperPictureDpi).toSize());
    const QImage image = photo.render(pixels.boundedTo(photo.size()).expandedTo({1, 1}));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(placed, image);
    painter.restore();
}

} // namespace

namespace ReportPainter {

void paint(QPainter& painter, const PreparedPage& page, const QRectF& target)
{
    const Scale scale{target.topLeft(), target.width() / page.paperSize().width()};
    painter.fillRect(target, Qt::white);
    for (const ReportObject& object : page.objects) {
        const QRectF area = scale.map(object.geometry());
        switch (object.kind()) {
        case ReportObject::Kind::Text:
            paintText(painter, object, area, scale);
            break;
        case ReportObject::Kind::Rectangle:
            paintRectangle(painter, object, area, scale);
            break;
        case ReportObject::Kind::Picture:
            paintPicture(painter, object, area, scale);
            break;
        }
    }
}

bool print(const QList<PreparedPage>& pages, QPagedPaintDevice& device)
{
    QPainter painter;
    for (qsizetype index = 0; index < pages.size(); ++index) {
        const QPageLayout& wanted = pages[index].layout;
        device.setPageSize(wanted.pageSize());
        device.setPageOrientation(wanted.orientation());
        // The pages place their own margins; a printer that cannot print up to the paper's
        // edge keeps its own, and the target below allows for them.
        device.setPageMargins(QMarginsF());
        if (index == 0 ? !painter.begin(&device) : !device.newPage())
            return false;
        // The painter's origin is the corner of what the device prints on.
        const QPageLayout used = device.pageLayout();
        const qreal dotsPerInch = device.logicalDpiX();
        const QRectF paper = used.fullRect(QPageLayout::Inch);
        const QRectF printable = used.paintRect(QPageLayout::Inch);
        const QRectF target((paper.topLeft() - printable.topLeft()) * dotsPerInch,
                            paper.size() * dotsPerInch);
        paint(painter, pages[index], target);
    }
    return painter.isActive() && painter.end();
}

} // namespace ReportPainter
