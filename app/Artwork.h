#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>

// Pictures drawn from the artwork resources (SVG or PNG), scaled to the control's size.
class Picture : public QWidget
{
public:
    Picture(const QString& resource, QSize size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_resource;
};

// A picture that acts as a command: hand cursor, clicked() signal, no keyboard focus.
class PictureButton : public QAbstractButton
{
public:
    PictureButton(const QString& resource, QSize size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_resource;
};

namespace Artwork {
// Renders a resource at the given size (SVG drawn crisply, bitmaps scaled smoothly).
QImage render(const QString& resource, QSize size);
} // namespace Artwork
