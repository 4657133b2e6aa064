/*
 * Builds the three kinds of report object and works out where each line of a text stands within
 * its object.
 */
#include "report/ReportObject.h"

ReportObject::ReportObject(const QString& name, Kind kind, const QRectF& geometry)
    : m_name(name), m_kind(kind), m_geometry(geometry)
{
}

ReportObject ReportObject::text(const QString& name, const QRectF& geometry, const TextStyle& style,
                                const QString& text)
{
    ReportObject object(name, Kind::Text, geometry);
    object.m_style = style;
    object.setText(text);
    return object;
}

ReportObject ReportObject::rectangle(const QString& name, const QRectF& geometry,
                                     const QColor& fill, const QColor& frame)
{
    ReportObject object(name, Kind::Rectangle, geometry);
    object.m_fill = fill;
    object.m_frame = frame;
    return object;
}

ReportObject ReportObject::picture(const QString& name, const QRectF& geometry)
{
    return ReportObject(name, Kind::Picture, geometry);
}

qreal ReportObject::lineHeight() const
{
    // A height of zero or less means the object's own height, so a single line fills the whole
    // object.
    return m_lineHeight > 0 ? m_lineHeight : m_geometry.height();
}

QRectF ReportObject::lineSlot(qsizetype index) const
{
    const qreal pitch = lineHeight();
    // Centres the block of lines: with a height of 6 and a pitch of 4, one line spans 1 to 5. Two
    // such lines give a block top of −1, so they spill over equally above and below.
    const qreal blockTop = (m_geometry.height() - pitch * m_lines.size()) / 2;
    return QRectF(0, blockTop + pitch * index, m_geometry.width(), pitch);
}
