#pragma once

#include <QBrush>
#include <QColor>
#include <QWidget>

// A window background or a rectangle: a vertical gradient from top to bottom colour,
// with an optional border.
class GradientWidget : public QWidget
{
public:
    GradientWidget(QColor top, QColor bottom, QWidget* parent = nullptr);

    void setBorder(const QBrush& brush, int width = 1);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_top;
    QColor m_bottom;
    QBrush m_border;
    int m_borderWidth = 0;
};
