#pragma once

#include <QColor>
#include <QString>
#include <Qt>

// How a text object writes: one line per text line, never wrapped.
struct TextStyle
{
    QString family;
    qreal pointSize = 10;
    bool bold = false;
    QColor colour = Qt::black;
    QColor fill;                                 // behind the text; invalid for none
    Qt::AlignmentFlag alignment = Qt::AlignLeft; // horizontal; lines are centred vertically
};
