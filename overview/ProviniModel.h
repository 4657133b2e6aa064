#pragma once

#include "overview/CardTitles.h"
#include "overview/Thumbnail.h"
#include "overview/ThumbnailLoader.h"

#include <QAbstractListModel>
#include <QCache>
#include <QSet>

// The album's cards as a list, in position order: the row is the position less one. The
// title is read when a cell asks for it; the thumbnail is made in the background when a
// cell first asks for it, and the cell shows the placeholder until it comes.
class ProviniModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        PositionRole = Qt::UserRole + 1, // qint64, from 1
        TitleRole,                       // QString
        ThumbnailRole,                   // Thumbnail; Missing until it has been made
        PendingRole,                     // bool: the thumbnail is still being made
    };

    // The photos are those of the album's name in the program folder's photo folder; box is
    // the pixel size of a cell's picture.
    ProviniModel(const QString& albumPath, const QString& programFolder, const QString& albumName,
                 const ThumbnailCache& cache, QSize box, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The rows on screen: their thumbnails are asked for in reading order; those asked for
    // by any other row and not yet started are dropped, and asked for again when their
    // cells come back.
    void setVisibleRows(int first, int last);

    const CardTitles& titles() const { return m_titles; }
    ThumbnailLoader& loader() { return m_loader; }

private:
    void request(qint64 row) const;
    void thumbnailLoaded(qint64 row, const Thumbnail& thumbnail);

    QString m_programFolder;
    QString m_albumName;
    mutable CardTitles m_titles;
    mutable ThumbnailLoader m_loader;
    mutable QSet<qint64> m_waiting; // rows whose thumbnail is requested
    // Thumbnails made, by row, for as many cells as fit in the memory given.
    QCache<qint64, Thumbnail> m_thumbnails;
};
