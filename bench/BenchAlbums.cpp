/*
 * Writes benchmark album files of a given card count and caches each path for the rest of the
 * process.
 */
#include "BenchAlbums.h"

#include "storage/TScheda.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace BenchAlbums {

QString albumOf(int cards)
{
    // Static, so the folder and every album in it last until the process exits.
    static QTemporaryDir folder;
    static std::map<int, QString> made;
    if (const auto found = made.find(cards); found != made.end())
        return found->second;

    const QString path = folder.filePath(QStringLiteral("Album_%1.alb").arg(cards));
    QFile file(path);
    // A file that cannot be opened yields an empty path, which is not cached, so the next call
    // tries again.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    TScheda card;
    for (const SchedaFieldLayout& field : TScheda::layout())
        card.setText(field.field, QStringLiteral("%1 della scheda").arg(QLatin1String(field.name)));
    constexpr int Batch = 256;
    const QByteArray batch = card.bytes().repeated(Batch);
    // Writes whole batches, then the remainder; for example, 1000 cards are written as 256, 256,
    // 256 and 232.
    for (int written = 0; written < cards; written += Batch)
        file.write(batch.left(std::min(Batch, cards - written) * TScheda::Size));
    made[cards] = path;
    return path;
}

} // namespace BenchAlbums
