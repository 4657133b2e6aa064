/*
 * A table model over the album's export fields. fill() reads them once into one byte buffer plus a
 * table of cell offsets, and typed edits are kept apart in a map keyed by cell. albumBytes()
 * slices a cell out of the buffer and editedText() looks up an edit; text(), data() and the sheet
 * writer prefer the edit when there is one. Rows past the cards read show empty cells, so an empty
 * album still shows InitialRows rows.
 */
#include "outputs/ExportTable.h"

#include "common/AlbumMessages.h"
#include "common/Logging.h"
#include "storage/AlbumFile.h"
#include "storage/CodePage.h"
#include "storage/IoError.h"

#include <QSize>

ExportTable::ExportTable(QObject* parent) : QAbstractTableModel(parent) {}

bool ExportTable::fill(const QString& albumPath)
{
    try {
        // Opening the album can throw as well; the model is then left untouched.
        AlbumFile album(albumPath);
        fill(album);
        return true;
    } catch (const IoError& error) {
        qCInfo(lcOutputs) << "export grid:" << error.what();
        return false;
    }
}

void ExportTable::fill(AlbumFile& album)
{
    // Everything is reset first, so a failure part way leaves no rows from an earlier album.
    beginResetModel();
    m_rows = InitialRows;
    m_cards = 0;
    m_bytes.clear();
    // One start offset per cell plus a closing end: cell c spans m_cellStarts[c] to m_cellStarts[c
    // + 1].
    m_cellStarts.assign(1, 0);
    m_edits.clear();
    // The rows of the block being read when the scan fails are dropped: they may hold pages
    // that the file no longer had.
    int keptCards = 0;
    qsizetype keptBytes = 0;
    try {
        // Past MostListed the album is refused before any card is read.
        const qint64 count = album.count();
        if (count > AlbumMessages::MostListed)
            throw IoError(QStringLiteral("l'archivio ha %1 schede, più delle %2 che la tabella "
                                         "dell'esportazione può contenere")
                              .arg(count)
                              .arg(AlbumMessages::MostListed));
        // A count of zero keeps InitialRows empty rows.
        if (count > 0)
            m_rows = int(count);
        m_cellStarts.reserve(std::size_t(count) * FieldColumns + 1);
        // Read in mapped blocks, not card by card: a large album opens at once.
        album.scanBlocks([&](qint64, std::span<const TScheda> cards) {
            // The marks are taken at each block's start, so a failure inside a block drops that
            // whole block and keeps the blocks before it.
            keptCards = m_cards;
            keptBytes = m_bytes.size();
            for (const TScheda& card : cards) {
                // Cards appended after count() are left out, which keeps m_cards within m_rows.
                if (m_cards == count) // appended since it was counted
                    return;
                for (int column = colTitolo; column < ExportColumns::Count; ++column) {
                    // Each field is trimmed and appended, and its end becomes the next cell's
                    // start.
                    m_bytes +=
                        FieldCodec::trimmed(card.storedBytes(*ExportColumns::info(column).source));
                    m_cellStarts.push_back(m_bytes.size());
                }
                ++m_cards;
            }
        });
    } catch (const IoError&) {
        // With blocks of 100 cards, for example, a failure in the third block keeps 200 cards and
        // their offsets.
        m_cards = keptCards;
        m_bytes.truncate(keptBytes);
        m_cellStarts.resize(std::size_t(keptCards) * FieldColumns + 1);
        // The reset is ended before rethrowing, so attached views never stay inside an unfinished
        // reset.
        endResetModel();
        throw;
    }
    endResetModel();
}

int ExportTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ExportTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ExportColumns::Count;
}

QByteArrayView ExportTable::albumBytes(int row, int column) const
{
    // Rows past the cards read and the numbering column have no album bytes, so an empty view
    // comes back.
    if (row >= m_cards || column == colNum)
        return {};
    const qsizetype cell = cellIndex(row, column);
    return QByteArrayView(m_bytes).sliced(m_cellStarts[cell],
                                          m_cellStarts[cell + 1] - m_cellStarts[cell]);
}

std::optional<QString> ExportTable::editedText(int row, int column) const
{
    if (column == colNum)
        return std::nullopt;
    // Edits share the cell index used for the offsets, so a cell's edit and its album bytes are
    // found by one key.
    const auto found = m_edits.constFind(cellIndex(row, column));
    if (found == m_edits.cend())
        return std::nullopt;
    return *found;
}

QString ExportTable::text(int row, int column) const
{
    // Numbering starts at 1 and appears only on rows holding a card, so row 0 shows "1".
    if (column == colNum)
        return row < m_cards ? QString::number(row + 1) : QString();
    if (const auto edited = editedText(row, column))
        return *edited;
    return CodePage::toUnicode(albumBytes(row, column));
}

QVariant ExportTable::data(const QModelIndex& index, int role) const
{
    // Display and edit roles give the same text, so an editor opens on the current value,
    // including an earlier edit.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return text(index.row(), index.column());
}

QVariant ExportTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ExportColumns::Count)
        return {};
    const ExportColumnInfo& column = ExportColumns::info(section);
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(column.header);
    // The size hint pairs the column's grid width with the one fixed row height.
    if (role == Qt::SizeHintRole)
        return QSize(column.gridWidth, ExportColumns::GridRowHeight);
    return {};
}

Qt::ItemFlags ExportTable::flags(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only columns marked editable in the column table accept typing.
    return ExportColumns::info(index.column()).editable ? flags | Qt::ItemIsEditable : flags;
}

bool ExportTable::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Going through flags() rejects invalid indexes and read-only columns alike.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Stored as typed, without trimming; the sheet trims it when writing, and the album itself is
    // never changed.
    m_edits.insert(cellIndex(index.row(), index.column()), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}
