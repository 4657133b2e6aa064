#include "search/ui/HitListModel.h"

#include <QBrush>
#include <QFontMetrics>

HitListModel::HitListModel(int rowWidth, QObject* parent)
    : QStringListModel(parent), m_font(QStringLiteral("Courier New"), 12)
{
    // A fixed pitch whatever face stands in for Courier New, so the columns line up.
    m_font.setStyleHint(QFont::TypeWriter);
    m_rowSize = QSize(rowWidth, QFontMetrics(m_font).height() + 2);
}

QVariant HitListModel::data(const QModelIndex& index, int role) const
{
    switch (role) {
    case Qt::FontRole:
        return m_font;
    case Qt::ForegroundRole:
        return QBrush(Qt::black);
    case Qt::SizeHintRole:
        return m_rowSize;
    default:
        return QStringListModel::data(index, role);
    }
}
