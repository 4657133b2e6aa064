/*
 * Serves the overview's cells from CardTitles and a cost-limited thumbnail cache. data() reads
 * titles on demand. For a thumbnail not yet held, it asks the loader and returns an empty
 * Thumbnail. thumbnailLoaded stores the result and signals the cell. m_waiting keeps each row
 * requested once until it loads or setVisibleRows drops it.
 */
#include "overview/ProviniModel.h"

#include "storage/PhotoStore.h"

namespace {

// Thumbnails kept for cells scrolled away, in KiB of pixels.
constexpr qint64 KeptKib = 32 * 1024;

qint64 costOf(const Thumbnail& thumbnail)
{
    // Cost in KiB, at least 1: a 262144-byte image costs 257, so the 32768 budget holds 127 of
    // them.
    return 1 + thumbnail.image.sizeInBytes() / 1024;
}

} // namespace

ProviniModel::ProviniModel(const QString& albumPath, const QString& programFolder,
                           const QString& albumName, const ThumbnailCache& cache, QSize box,
                           QObject* parent)
    : QAbstractListModel(parent), m_programFolder(programFolder), m_albumName(albumName),
      m_titles(albumPath), m_loader(cache, box), m_thumbnails(KeptKib)
{
    connect(&m_loader, &ThumbnailLoader::loaded, this, &ProviniModel::thumbnailLoaded);
}

int ProviniModel::rowCount(const QModelIndex& parent) const
{
    // Capped at INT_MAX, because rows are int while CardTitles counts in qint64.
    return parent.isValid() ? 0 : int(std::min<qint64>(m_titles.count(), INT_MAX));
}

QVariant ProviniModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const qint64 row = index.row();
    switch (role) {
    case PositionRole:
        return row + 1;
    case Qt::DisplayRole:
    case TitleRole:
        return m_titles.title(row + 1);
    case Qt::ToolTipRole:
        return QStringLiteral("%1  %2").arg(row + 1).arg(m_titles.title(row + 1));
    case ThumbnailRole:
        if (const Thumbnail* made = m_thumbnails.object(row))
            return QVariant::fromValue(*made);
        // request is const so that data() can start a load; every field it changes is mutable.
        request(row);
        return QVariant::fromValue(Thumbnail{});
    case PendingRole:
        return m_waiting.contains(row);
    default:
        return {};
    }
}

void ProviniModel::setVisibleRows(int first, int last)
{
    // keepOnly returns the rows it dropped; clearing them from m_waiting lets them be requested
    // again.
    for (const qint64 row : m_loader.keepOnly(first, last))
        m_waiting.remove(row);
    // In reading order, whichever order the view then draws them in.
    for (int row = std::max(first, 0); row <= std::min(last, rowCount() - 1); ++row)
        if (!m_thumbnails.contains(row))
            request(row);
}

void ProviniModel::request(qint64 row) const
{
    if (m_waiting.contains(row))
        return;
    m_waiting.insert(row);
    m_loader.request(row, PhotoStore::photoPath(m_programFolder, m_albumName, row + 1));
}

void ProviniModel::thumbnailLoaded(qint64 row, const Thumbnail& thumbnail)
{
    m_waiting.remove(row);
    // The cache owns the copy and may evict other rows to stay within its cost.
    m_thumbnails.insert(row, new Thumbnail(thumbnail), costOf(thumbnail));
    const QModelIndex cell = index(int(row));
    // Only the two roles that changed are signalled.
    emit dataChanged(cell, cell, {ThumbnailRole, PendingRole});
}
