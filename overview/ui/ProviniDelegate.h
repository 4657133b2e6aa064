#pragma once

#include "kit/Artwork.h"

#include <QStyledItemDelegate>

// How a cell of the overview is drawn: the photo fitted in a square, upright, or the picture
// standing in for it, and under it the position and the title on one line, cut with an
// ellipsis. The selected cell is lit.
class ProviniDelegate : public QStyledItemDelegate
{
public:
    static constexpr QSize Cell{172, 196};
    static constexpr QSize PictureBox{160, 160};

    explicit ProviniDelegate(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    mutable Artwork::Cached m_placeholder;
    mutable Artwork::Cached m_broken;
};
