/*
 * A fixed-size button that draws its artwork through the cache at its size and density, shifted
 * one pixel while held down.
 */
#include "kit/PictureButton.h"

#include <QPainter>

PictureButton::PictureButton(const QString& resource, QSize size, const QString& function,
                             QWidget* parent)
    : QAbstractButton(parent), m_art(resource)
{
    setFixedSize(size);
    setAccessibleName(function);
    setCursor(Qt::PointingHandCursor);
    // Clicks stay mouse-only; keyboard focus never lands here.
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Pressed pictures sink by one pixel, as a button would.
    const int offset = isDown() ? 1 : 0;
    painter.drawImage(offset, offset, m_art.at(size(), devicePixelRatioF()));
}
