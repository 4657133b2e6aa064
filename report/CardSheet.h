#pragma once

#include "report/Report.h"
#include "storage/CardTexts.h"

class Photo;

// A card on one A4 portrait sheet: album name and date taken, the title in a blue bar, the
// photo, and the twelve fields in labelled boxes.
namespace CardSheet {

// The design "Scheda album fotografico": one page Page1, its objects placed on the page.
Report design();

// Fills the sheet from a card as shown: the page turned portrait, the photo, then every text
// trimmed. The photo area stays white when photo is null.
void fill(Report& sheet, const QString& albumName, const CardTexts& texts, const Photo& photo);

// The filled and prepared sheet, written as a PDF by ReportPdf; raises IoError when the file
// cannot be written.
void renderPdf(const QString& albumName, const CardTexts& texts, const Photo& photo,
               const QString& path);

} // namespace CardSheet
