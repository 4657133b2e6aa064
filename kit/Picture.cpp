/*
 * Draws resource artwork at the control's fixed size and pixel density, taken from the cache.
 */
#include "kit/Picture.h"

#include <QPainter>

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
