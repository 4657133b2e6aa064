#pragma once

#include "report/TextStyle.h"
#include "storage/Photo.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

// A named object of a report design: a text, a rectangle or a picture, placed in millimetres
// within its band or within the printable area of its page.
class ReportObject
{
public:
    enum class Kind
    {
        Text,
        Rectangle,
        Picture
    };

    static ReportObject text(const QString& name, const QRectF& geometry, const TextStyle& style,
                             const QString& text = {});
    // fill and frame: invalid for none; the frame is a thin line (1 pixel at 96 dpi).
    static ReportObject rectangle(const QString& name, const QRectF& geometry, const QColor& fill,
                                  const QColor& frame);
    // Scaled to fit with its proportions kept, centred on white.
    static ReportObject picture(const QString& name, const QRectF& geometry);

    const QString& name() const { return m_name; }
    Kind kind() const { return m_kind; }
    const QRectF& geometry() const { return m_geometry; }
    void setGeometry(const QRectF& geometry) { m_geometry = geometry; }
    void setHeight(qreal millimetres) { m_geometry.setHeight(millimetres); }

    const TextStyle& style() const { return m_style; }
    const QStringList& lines() const { return m_lines; }
    void setText(const QString& text) { m_lines = QStringList{text}; }
    void setLines(const QStringList& lines) { m_lines = lines; }
    // The pitch of the text lines; a single-line object centres its line in its height.
    qreal lineHeight() const;
    void setLineHeight(qreal millimetres) { m_lineHeight = millimetres; }
    // The slot of one text line, in the object's coordinates: the lines stand as a block
    // centred vertically in the object.
    QRectF lineSlot(qsizetype index) const;
    // Whether [DATE] in the text is the print date. Off by default: texts print literally.
    bool fillsVariables() const { return m_fillsVariables; }
    void setFillsVariables(bool fills) { m_fillsVariables = fills; }

    const QColor& fill() const { return m_fill; }
    const QColor& frame() const { return m_frame; }

    const Photo& picture() const { return m_picture; }
    void setPicture(const Photo& picture) { m_picture = picture; }

private:
    ReportObject(const QString& name, Kind kind, const QRectF& geometry);

    QString m_name;
    Kind m_kind;
    QRectF m_geometry;
    TextStyle m_style;
    QStringList m_lines;
    qreal m_lineHeight = 0; // 0: the object's height
    bool m_fillsVariables = false;
    QColor m_fill;
    QColor m_frame;
    Photo m_picture;
};
