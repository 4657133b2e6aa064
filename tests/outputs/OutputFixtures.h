#pragma once

#include "storage/TScheda.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// Small albums and the export sheet's fixed parts, written out by hand.
namespace OutputFixtures {

using Fields = QList<std::pair<SchedaField, QString>>;

TScheda card(const Fields& fields);
QByteArray albumOf(const QList<TScheda>& cards);
// Cards 1 to count, titled "Scheda n".
QByteArray numberedAlbum(int count);

// Everything before the first card row: fragments 1 to 30 of the sheet.
extern const QByteArray SheetHead;
extern const QByteArray SheetTail;
// One row of the twelve exported cells, given as their bytes in the file.
QByteArray sheetRow(const QList<QByteArray>& cells);
QByteArray emptyRow();

// The names in the folder, so that a test sees any temporary file left behind.
QStringList filesIn(const QString& folder);

} // namespace OutputFixtures
