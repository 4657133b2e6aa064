#pragma once

#include <QFont>
#include <QSize>
#include <QStringListModel>

// The hit list's lines as the find window draws them: each in black Courier New 12, every
// row as wide as the list's scrolling width, so that a view with uniform item sizes lays out
// any number of hits at once and scrolls across the long lines.
class HitListModel : public QStringListModel
{
public:
    HitListModel(int rowWidth, QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;

private:
    QFont m_font;
    QSize m_rowSize;
};
