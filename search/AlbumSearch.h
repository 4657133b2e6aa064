#pragma once

#include "search/SearchCriteria.h"

#include <QString>
#include <QStringList>

class AlbumFile;

// The search of the find window: a card is a hit when at least as many criteria occur in
// their fields as there are criteria not blank. Failures raise IoError.
namespace AlbumSearch {

struct Result
{
    QStringList lines; // the hits' summary lines, in list order
    QString countLine; // "Il presente riepilogo contiene N schede."
};

// Opens the album, creating it empty when it does not exist, and searches every card.
Result run(const QString& albumPath, const SearchCriteria::Texts& criteria);

// Searches every card of an album already open, from the first.
Result run(AlbumFile& album, const SearchCriteria::Texts& criteria);

} // namespace AlbumSearch
