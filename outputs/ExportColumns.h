#pragma once

#include "storage/TScheda.h"

#include <array>
#include <optional>

// The columns of the export grid, in display order; the sheet uses the same order.
enum ExportColumn
{
    colNum,
    colTitolo,
    colDescrizione,
    colData,
    colFotocamera,
    colLocation,
    colFotografo,
    colAccessori,
    colFotoritocco,
    colAbiti,
    colTrucco,
    colGiudizio,
    colNote
};

struct ExportColumnInfo
{
    ExportColumn column;
    const char* header;                // grid header, and the sheet's caption
    int gridWidth;                     // pixels
    bool editable;                     // typing reaches the export, never the album
    std::optional<SchedaField> source; // none for colNum, the card's position
    int sheetWidth;                    // width attribute of the sheet's header cell
};

namespace ExportColumns {

constexpr int Count = 13;
constexpr int GridRowHeight = 21;

const std::array<ExportColumnInfo, Count>& all();
const ExportColumnInfo& info(int column);

} // namespace ExportColumns
