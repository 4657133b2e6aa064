/*
 * Sets the file's size without writing the empty records, then writes each given card at its slot.
 */
#include "SparseAlbum.h"

#include <QFile>

bool makeSparseAlbum(const QString& path, qint64 cards,
                     const QList<std::pair<qint64, TScheda>>& placed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !file.resize(cards * TScheda::Size))
        return false;
    for (const auto& [position, card] : placed) {
        // Positions count from 1: position 1 is at offset 0.
        if (!file.seek((position - 1) * TScheda::Size) ||
            file.write(card.data(), TScheda::Size) != TScheda::Size)
            return false;
    }
    return true;
}
