#pragma once

#include "kit/Artwork.h"

#include <QWidget>

// Pictures drawn from the artwork resources (SVG or PNG), scaled to the control's size.
class Picture : public QWidget
{
public:
    Picture(const QString& resource, QSize size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Artwork::Cached m_art;
};
