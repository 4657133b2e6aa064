#pragma once

#include "storage/TScheda.h"

#include <QList>
#include <QString>
#include <utility>

// An album of billions of cards that takes no room on disk: a sparse file of that many empty
// records, holding the cards given at their positions (from 1). False when the file system
// cannot hold a file that large; the test then skips.
bool makeSparseAlbum(const QString& path, qint64 cards,
                     const QList<std::pair<qint64, TScheda>>& placed = {});

// More cards than an int counts.
constexpr qint64 PastInt = (qint64(1) << 31) + 1;
