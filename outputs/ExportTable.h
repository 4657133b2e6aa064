#pragma once

#include "outputs/ExportColumns.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QHash>
#include <optional>
#include <vector>

class AlbumFile;

// The export grid's content: one row per card of the album, in the columns of
// ExportColumns. The album's texts are kept as their code-page bytes and decoded only when a
// cell is shown, so a large album fills at once; text typed into the editable columns is
// kept beside them, reaches the export and never the album.
class ExportTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Rows of the grid before an album with cards is read into it.
    static constexpr int InitialRows = 10;

    explicit ExportTable(QObject* parent = nullptr);

    // Opens the album (creating it empty when missing) and reads its cards. False when the
    // album could not be read whole: the rows read so far stay, as do the empty ones.
    bool fill(const QString& albumPath);
    // The same over an album that is already open; the failure is raised as IoError. An
    // album of more cards than a window lists (AlbumMessages::MostListed) is refused whole.
    void fill(AlbumFile& album);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Horizontal: the column's header text and, as Qt::SizeHintRole, its width and the
    // row height.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // For the export: a cell's text as typed, when it was edited...
    std::optional<QString> editedText(int row, int column) const;
    // ...else the album's code-page bytes of the cell, trimmed (empty for colNum and for
    // rows that hold no card).
    QByteArrayView albumBytes(int row, int column) const;

private:
    static constexpr int FieldColumns = ExportColumns::Count - 1;

    QString text(int row, int column) const;
    qsizetype cellIndex(int row, int column) const
    {
        return qsizetype(row) * FieldColumns + column - 1;
    }

    int m_rows = InitialRows;
    int m_cards = 0; // rows filled from the album, from the first
    QByteArray m_bytes;
    // Where each filled cell's bytes begin in m_bytes, row by row; one more entry marks
    // the end of the last cell.
    std::vector<qsizetype> m_cellStarts{0};
    QHash<qsizetype, QString> m_edits; // by cellIndex
};
