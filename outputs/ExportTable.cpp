#include "outputs/ExportTable.h"

#include "storage/AlbumFile.h"
#include "storage/CodePage.h"
#include "storage/IoError.h"

#include <QSize>
#include <algorithm>

namespace {

// Bytes 0 to 32 are the same characters in the code page, so trimming the bytes trims the
// text they stand for.
QByteArrayView trimmedBytes(QByteArrayView bytes)
{
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!bytes.isEmpty() && isBlank(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isBlank(bytes.back()))
        bytes.chop(1);
    return bytes;
}

QByteArrayView fieldBytes(const TScheda& card, SchedaField field)
{
    const SchedaFieldLayout& layout = TScheda::layoutOf(field);
    // A damaged length byte must not make the field read into its neighbour.
    const int length =
        std::min<int>(static_cast<unsigned char>(card.data()[layout.offset]), layout.maxBytes);
    return trimmedBytes(QByteArrayView(card.data() + layout.offset + 1, length));
}

} // namespace

ExportTable::ExportTable(QObject* parent) : QAbstractTableModel(parent) {}

bool ExportTable::fill(const QString& albumPath)
{
    try {
        AlbumFile album(albumPath);
        return fill(album);
    } catch (const IoError&) {
        return false;
    }
}

bool ExportTable::fill(AlbumFile& album)
{
    beginResetModel();
    m_rows = InitialRows;
    m_cards = 0;
    m_bytes.clear();
    m_cellStarts.assign(1, 0);
    m_edits.clear();
    bool whole = true;
    try {
        const int count = album.count();
        if (count > 0)
            m_rows = count;
        m_cellStarts.reserve(std::size_t(count) * FieldColumns + 1);
        album.seek(0);
        TScheda card;
        for (int index = 0; index < count; ++index) {
            album.read(card);
            for (int column = colTitolo; column < ExportColumns::Count; ++column) {
                m_bytes += fieldBytes(card, *ExportColumns::info(column).source);
                m_cellStarts.push_back(m_bytes.size());
            }
            ++m_cards;
        }
    } catch (const IoError&) {
        whole = false;
    }
    endResetModel();
    return whole;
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
    const auto found = m_edits.constFind(cellIndex(row, column));
    if (found == m_edits.cend())
        return std::nullopt;
    return *found;
}

QString ExportTable::text(int row, int column) const
{
    if (column == colNum)
        return row < m_cards ? QString::number(row + 1) : QString();
    if (const auto edited = editedText(row, column))
        return *edited;
    return CodePage::toUnicode(albumBytes(row, column));
}

QVariant ExportTable::data(const QModelIndex& index, int role) const
{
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
    if (role == Qt::SizeHintRole)
        return QSize(column.gridWidth, ExportColumns::GridRowHeight);
    return {};
}

Qt::ItemFlags ExportTable::flags(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return ExportColumns::info(index.column()).editable ? flags | Qt::ItemIsEditable : flags;
}

bool ExportTable::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    m_edits.insert(cellIndex(index.row(), index.column()), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}
