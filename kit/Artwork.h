#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QString>
#include <QWidget>

namespace Artwork {
// Renders a resource at the given size (SVG drawn crisply, bitmaps scaled smoothly).
QImage render(const QString& resource, QSize size);

// A resource rendered once per size and pixel ratio, so repaints do not parse the picture
// again; drawn sharp on high-density screens.
class Cached
{
public:
    explicit Cached(const QString& resource) : m_resource(resource) {}
    const QImage& at(QSize size, qreal devicePixelRatio);

private:
    QString m_resource;
    QImage m_image;
};
} // namespace Artwork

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

// A picture that acts as a command: hand cursor, clicked() signal, no keyboard focus.
class PictureButton : public QAbstractButton
{
public:
    PictureButton(const QString& resource, QSize size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Artwork::Cached m_art;
};
