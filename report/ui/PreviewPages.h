#pragma once

#include "report/PreparedPage.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QWidget>

// The prepared pages one below the other, as paper on a grey desk, at a chosen scale.
// Only looked at: nothing on them can be changed.
class PreviewPages : public QWidget
{
public:
    PreviewPages(const QList<PreparedPage>& pages, QWidget* parent = nullptr);

    // 1 is 100 %: one report unit, 1/96 inch, to a pixel.
    void setZoom(qreal zoom);
    qreal zoom() const { return m_zoom; }

    qsizetype pageCount() const { return m_pages.size(); }
    // Where each page stands in the widget, at the current zoom.
    QRect pageRect(qsizetype index) const { return m_rects[index]; }
    // The page at height y, or the nearest one.
    qsizetype pageAt(int y) const;
    // The zoom at which the widest page fills that width, or the largest page that area.
    qreal zoomToWidth(int width) const;
    qreal zoomToFit(QSize area) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF largestPage() const; // at 100 %
    void layOut();
    const QImage& rendered(qsizetype index);

    QList<PreparedPage> m_pages;
    qreal m_zoom = 1;
    QList<QRect> m_rects;
    // Pages drawn at the current zoom, kept while they are in view: a repaint while
    // scrolling does not decode the photos again.
    QHash<qsizetype, QImage> m_rendered;
};
