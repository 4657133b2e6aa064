#pragma once

#include "report/Report.h"
#include "storage/Photo.h"

#include <QList>
#include <QSize>
#include <QString>

// The album's contact sheet: A4 portrait pages of four columns by five rows of cells, each
// the photo with its position and title below, the album's name at the head of every page
// and the page number and print date at its foot.
namespace ContactSheet {

inline constexpr int Columns = 4;
inline constexpr int Rows = 5;
inline constexpr int CardsPerPage = Columns * Rows;

struct Card
{
    qint64 position = 0;
    QString title;
    Photo picture; // what the cell shows: the photo, or the picture standing in for it
};

// The pixels a cell's picture needs at most: its area at 300 dpi.
QSize picturePixels();

// The design "Provini album fotografico": one page, Page1, with the head (shpTitolo,
// txtNome), the foot (shpPiede, txtPagina, txtData) and the cells shpCellaNN, imgFotoNN and
// txtDidascaliaNN, NN from 01 to 20.
Report design();

// Turns the design into as many pages as the cards need, each with its cells filled in
// order and the cells past the last card left out; an album without cards gets one page.
void fill(Report& sheet, const QString& albumName, const QList<Card>& cards);

// The filled and prepared sheet, written as a PDF by ReportPdf; raises IoError when the file
// cannot be written.
void renderPdf(const QString& albumName, const QList<Card>& cards, const QString& path);

} // namespace ContactSheet
