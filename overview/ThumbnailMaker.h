#pragma once

#include "overview/Thumbnail.h"
#include "overview/ThumbnailCache.h"

#include <QSize>
#include <QString>
#include <optional>

// One cell's thumbnail, from the fastest source that has it: the thumbnail cache, the
// camera's embedded thumbnail when it fills the cell, or the photo decoded at reduced scale.
namespace ThumbnailMaker {

// What a decoded photo leaves for the cache, written once the cells are served.
struct CacheEntry
{
    QString photoPath;
    ThumbnailCache::Stamp stamp{};
    QImage large; // null for a failure
    QSize photoSize;

    void writeTo(const ThumbnailCache& cache) const;
};

struct Made
{
    Thumbnail thumbnail;
    std::optional<CacheEntry> toCache;
};

// The thumbnail of the photo at path for a picture box of the given pixels.
Made make(const QString& photoPath, const ThumbnailCache& cache, QSize box);

} // namespace ThumbnailMaker
