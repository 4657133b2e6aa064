/*
 * Paints each overview cell in three layers: a rounded frame that is lit when the cell is
 * selected, the picture area drawn according to the Thumbnail kind stored in the model, and a
 * one-line caption under it. The placeholder and broken-photo artwork are loaded once in the
 * constructor and asked for at the box size and the device's pixel ratio. Every cell has the fixed
 * size Cell, which matches the grid set on the view. Painter state is saved at the start and
 * restored at the end, so no pen, font or hint outlives a cell.
 */
#include "overview/ui/ProviniDelegate.h"

#include "kit/DesignedForm.h"
#include "overview/ProviniModel.h"

#include <QPainter>

namespace {

const QColor Frame(0xC5, 0xD0, 0xDB);
const QColor PictureGround(0xE0, 0xE9, 0xF1);
const QColor SelectedFill(0xFF, 0xF7, 0xB3);
constexpr int Inset = 6; // from the cell's edge to its picture and caption

QFont captionFont(bool bold)
{
    return QFont(QStringLiteral("Verdana"), 8, bold ? QFont::Bold : QFont::Normal);
}

} // namespace

ProviniDelegate::ProviniDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      m_placeholder(DesignedForm::art(u"overview", u"imgSegnaposto.svg")),
      m_broken(DesignedForm::art(u"overview", u"imgFotoRovinata.svg"))
{
}

QSize ProviniDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return Cell;
}

void ProviniDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // The frame is inset 3 pixels on every side, so a 172x196 cell draws a 166x190 frame.
    const QRect cell = QRect(option.rect.topLeft(), Cell).adjusted(3, 3, -3, -3);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(selected ? QPen(DesignedForm::SteelBlue, 2) : QPen(Frame, 1));
    painter->setBrush(selected ? SelectedFill : QColor(Qt::white));
    // The half-pixel inset places a 1-pixel antialiased stroke on pixel centres, so the line stays
    // sharp.
    painter->drawRoundedRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter->setRenderHint(QPainter::Antialiasing, false);

    const QRect box(option.rect.topLeft() + QPoint(Inset, Inset), PictureBox);
    const auto thumbnail = index.data(ProviniModel::ThumbnailRole).value<Thumbnail>();
    const qreal ratio = painter->device()->devicePixelRatioF();
    switch (thumbnail.kind) {
    case Thumbnail::Kind::Photo: {
        painter->fillRect(box, PictureGround);
        // The picture is fitted to the box by default. A picture that fits within the box in
        // device pixels is instead drawn at one device pixel per image pixel: at ratio 2, a
        // 300x200 image fits 320x320 and is drawn at 150x100, while a 400x300 image is scaled to
        // 160x120.
        QSizeF shown = QSizeF(thumbnail.image.size()).scaled(box.size(), Qt::KeepAspectRatio);
        if (thumbnail.image.width() <= box.width() * ratio &&
            thumbnail.image.height() <= box.height() * ratio)
            shown = QSizeF(thumbnail.image.size()) / ratio;
        QRectF placed(QPointF(), shown);
        placed.moveCenter(QRectF(box).center());
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(placed, thumbnail.image);
        break;
    }
    case Thumbnail::Kind::Missing:
        painter->drawImage(box.topLeft(), m_placeholder.at(box.size(), ratio));
        break;
    case Thumbnail::Kind::Broken:
        painter->drawImage(box.topLeft(), m_broken.at(box.size(), ratio));
        break;
    }

    // The caption's line fills what the cell leaves under its picture.
    const QRect line(box.left(), box.bottom() + 1, box.width(),
                     Cell.height() - PictureBox.height() - Inset - 4);
    // The two trailing spaces leave a gap between the bold position and the title.
    const QString position =
        index.data(ProviniModel::PositionRole).toString() + QStringLiteral("  ");
    painter->setPen(Qt::black);
    painter->setFont(captionFont(true));
    // The width is measured in the bold font, so the title starts right where the position ends.
    const int positionWidth = painter->fontMetrics().horizontalAdvance(position);
    painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, position);
    painter->setFont(captionFont(false));
    // The title is cut to whatever the line leaves after the position, in the normal font.
    const QString title =
        painter->fontMetrics().elidedText(index.data(ProviniModel::TitleRole).toString(),
                                          Qt::ElideRight, line.width() - positionWidth);
    painter->drawText(line.adjusted(positionWidth, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    painter->restore();
}
