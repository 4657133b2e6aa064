/*
 * Holds the card editor's fixed tables. Each of the twelve edits is listed with its record field,
 * control names, caption and panel geometry, and the three attachment slots are listed as pairs of
 * file and description fields. attachments and setAttachments copy between those slots and a
 * CardTexts through CardFields::at, in the same slot order. firstMissing checks the mandatory
 * fields in a fixed order. Nothing here touches a window: the editor places its controls and reads
 * its screen by following these tables.
 */
#include "editor/CardForm.h"

#include "common/TextRules.h"

namespace CardForm {

// A function-local static, built once on the first call and returned by reference, so every caller
// sees the same table and an edit's index here is its index in AlbumWidgets::edits. Geometry is in
// panel pixels: date and camera share the row at y 260 (x 666 and 794), as do Trucco and Giudizio
// at y 548 (x 364 and 666).
const std::array<Edit, 12>& edits()
{
    static const std::array<Edit, 12> table{{
        {SchedaField::Titolo, "txtTitolo", "lblCampo001", "Titolo foto:", {666, 164, 298, 22}},
        {SchedaField::Descrizione,
         "txtDescrizione",
         "lblCampo002",
         "Descrizione:",
         {666, 212, 298, 22}},
        {SchedaField::Data, "txtData", "lblCampo003", "Data scatto:", {666, 260, 120, 22}},
        {SchedaField::Fotocamera,
         "txtFotocamera",
         "lblCampo014",
         "Fotocamera:",
         {794, 260, 170, 22}},
        {SchedaField::Location, "txtLocation", "lblCampo013", "Location:", {666, 308, 298, 22}},
        {SchedaField::Fotografo, "txtFotografo", "lblCampo004", "Fotografo:", {666, 356, 298, 22}},
        {SchedaField::Accessori,
         "txtAccessori",
         "lblCampo007",
         "Destinatari:",
         {666, 404, 298, 22}},
        {SchedaField::Fotoritocco,
         "txtFotoritocco",
         "lblCampo005",
         "Fotoritocco:",
         {666, 452, 298, 22}},
        {SchedaField::Abiti, "txtAbiti", "lblCampo006", "Genere fotografico:", {666, 500, 298, 22}},
        {SchedaField::Trucco, "txtTrucco", "lblCampo008", "Pubblicazioni:", {364, 548, 293, 22}},
        {SchedaField::Giudizio, "txtGiudizio", "lblCampo009", "Giudizio:", {666, 548, 298, 22}},
        // The note's caption is a picture, not a label.
        {SchedaField::Note, "txtNote", "titNote", "Note:", {86, 596, 878, 22}},
    }};
    return table;
}

namespace {
// Pairs an attachment slot's file-name field with its description field.
struct AttachmentFields
{
    SchedaField file;
    SchedaField description;
};
// Entry i serves slot i of Attachments: slot 0 is File01 with Desc01, and so on. Its length of 3
// matches Attachments, which both loops below index by.
constexpr std::array<AttachmentFields, 3> attachmentFields{{
    {SchedaField::File01, SchedaField::Desc01},
    {SchedaField::File02, SchedaField::Desc02},
    {SchedaField::File03, SchedaField::Desc03},
}};
} // namespace

// Reads the three slots in order. A slot whose two fields are empty comes back equal to a default
// Attachment.
Attachments attachments(const CardTexts& texts)
{
    Attachments result;
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = {CardFields::at(texts, attachmentFields[i].file),
                     CardFields::at(texts, attachmentFields[i].description)};
    return result;
}

// Replaces both texts of every slot, even with empty ones, so passing default Attachments clears
// all three.
void setAttachments(CardTexts& texts, const Attachments& attachments)
{
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        CardFields::at(texts, attachmentFields[i].file) = attachments[i].file;
        CardFields::at(texts, attachmentFields[i].description) = attachments[i].description;
    }
}

// Title is checked before date, and date before location, so with all three empty the title's
// warning is returned. A field holding only spaces counts as missing, because it is trimmed before
// the test.
std::optional<Mandatory> firstMissing(const CardTexts& texts)
{
    static const std::array<Mandatory, 3> mandatory{{
        {SchedaField::Titolo,
         "Attenzione: per salvare la scheda è necessario indicare il titolo della foto."},
        {SchedaField::Data,
         "Attenzione: per salvare la scheda è necessario indicare la data della foto."},
        {SchedaField::Location,
         "Attenzione: per salvare la scheda è necessario indicare la location della foto."},
    }};
    for (const Mandatory& entry : mandatory)
        if (TextRules::trimmed(CardFields::at(texts, entry.field)).isEmpty())
            return entry;
    return std::nullopt;
}

} // namespace CardForm
