/*
 * Holds one fixed entry per export column: its grid header, grid width, editability, card field
 * and sheet width. A compile-time check keeps each entry at its own enum index, so info() can
 * index the array directly.
 */
#include "outputs/ExportColumns.h"

namespace ExportColumns {

namespace {

// colNum is shown but never exported, so it has no sheet width.
constexpr std::array<ExportColumnInfo, Count> Columns = {{
    {colNum, "N.", 60, false, std::nullopt, 0},
    {colTitolo, "Titolo foto", 300, false, SchedaField::Titolo, 350},
    {colDescrizione, "Descrizione", 350, false, SchedaField::Descrizione, 400},
    {colData, "Data scatto", 120, false, SchedaField::Data, 180},
    {colFotocamera, "Fotocamera", 250, false, SchedaField::Fotocamera, 250},
    {colLocation, "Location", 250, false, SchedaField::Location, 250},
    {colFotografo, "Fotografo", 250, false, SchedaField::Fotografo, 250},
    {colAccessori, "Destinatari", 300, false, SchedaField::Accessori, 400},
    {colFotoritocco, "Fotoritocco", 300, true, SchedaField::Fotoritocco, 400},
    {colAbiti, "Genere fotografico", 250, false, SchedaField::Abiti, 250},
    {colTrucco, "Pubblicazioni", 300, false, SchedaField::Trucco, 400},
    {colGiudizio, "Giudizio", 300, true, SchedaField::Giudizio, 350},
    {colNote, "Note", 350, true, SchedaField::Note, 400},
}};

constexpr bool inDisplayOrder()
{
    // Every entry must sit at its enum value's index; a reordered entry fails the build through
    // the static_assert below.
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        if (Columns[i].column != ExportColumn(i))
            return false;
    }
    return true;
}
static_assert(inDisplayOrder(), "the column table must follow the display order");

} // namespace

const std::array<ExportColumnInfo, Count>& all()
{
    return Columns;
}

const ExportColumnInfo& info(int column)
{
    // There is no range check: column must lie from 0 to Count - 1, or the read goes outside the
    // array.
    return Columns[std::size_t(column)];
}

} // namespace ExportColumns
