#pragma once

#include "overview/ContactSheet.h"

#include <QList>
#include <QString>

// Every card of an album as its contact sheet shows it: position, title and the photo from
// the photo folder, decoded at reduced scale for the cell on as many threads as there are
// cores.
namespace ContactSheetCards {

// What a cell shows when its card's photo is missing or cannot be shown.
struct StandIns
{
    Photo missing;
    Photo broken;
};

// Reads the album at albumPath (failures raise IoError) and the photos of albumName in the
// program folder's photo folder.
QList<ContactSheet::Card> read(const QString& albumPath, const QString& programFolder,
                               const QString& albumName, const StandIns& standIns);

} // namespace ContactSheetCards
