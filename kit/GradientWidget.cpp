#include "kit/GradientWidget.h"

#include <QLinearGradient>
#include <QPainter>

GradientWidget::GradientWidget(QColor top, QColor bottom, QWidget* parent)
    : QWidget(parent), m_top(top), m_bottom(bottom)
{
}

void GradientWidget::setBorder(const QBrush& brush, int width)
{
    m_border = brush;
    m_borderWidth = width;
    update();
}

void GradientWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, m_top);
    gradient.setColorAt(1, m_bottom);
    painter.fillRect(rect(), gradient);
    if (m_borderWidth > 0) {
        QPen pen(m_border, m_borderWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // The pen is centred on the path: inset by half its width to stay inside the widget.
        const qreal half = m_borderWidth / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
}
