/*
 * Builds the one-page sheet that prints a single album card, then fills it and writes it as a PDF.
 * Each entry of a fixed table of placed objects becomes a text, rectangle or picture object
 * according to its look. fill then finds those objects by name and sets the card's texts and
 * photo. renderPdf runs design, fill, prepare and write in that order.
 */
#include "report/CardSheet.h"

#include "common/TextRules.h"
#include "report/ReportPdf.h"

#include <QPageSize>

namespace {

// Used as both fill and frame of every Bar, so a bar shows no edge of another colour.
const QColor RoyalBlue(0x41, 0x69, 0xE1);

// Chooses in object() both the kind of report object an entry becomes and, for texts, its size,
// weight, colour and alignment.
enum class Look
{
    HeaderLeft,
    HeaderRight,
    Title,
    Caption,
    Value,
    Bar,   // filled royal blue with a royal-blue frame
    Box,   // a black frame only
    Photo, // the picture
};

struct Placed
{
    // The key fill looks objects up by; findObject returns the first match, so two entries with
    // one name would leave the second unreachable.
    const char* name;
    Look look;
    QRectF geometry; // millimetres within the margins
    // Kept on paper only by the captions; fill overwrites the header, title and value texts.
    const char* text;
};

// Left, top, width and height in millimetres inside the 10 mm margins.
const Placed Objects[] = {
    {"txtNome", Look::HeaderLeft, {1.0, 0.5, 151.0, 4.0}, "NOME BOOK FOTOGRAFICO"},
    {"txtData", Look::HeaderRight, {153.0, 0.5, 36.0, 4.0}, "Data scatto: GG/MM/AAAA"},
    {"shpTitolo", Look::Bar, {1.0, 5.0, 188.0, 8.0}, ""},
    {"txtTitolo", Look::Title, {2.0, 6.2, 186.0, 6.0}, "TITOLO FOTO"},
    {"imgLogo", Look::Photo, {1.0, 16.0, 188.0, 177.0}, ""},
    {"Shape19", Look::Bar, {1.0, 195.0, 188.0, 4.8}, ""},
    {"Memo8", Look::Caption, {2.0, 195.6, 185.8, 3.6}, "DESCRIZIONE"},
    {"Shape20", Look::Box, {1.0, 200.0, 188.0, 6.0}, ""},
    {"txtDescrizione", Look::Value, {2.0, 201.0, 185.9, 4.0}, ""},
    {"Shape17", Look::Bar, {1.0, 209.0, 93.0, 4.8}, ""},
    {"Memo9", Look::Caption, {2.0, 210.0, 91.0, 3.6}, "LOCATION"},
    {"Shape18", Look::Box, {1.0, 214.0, 93.0, 6.0}, ""},
    {"txtLocation", Look::Value, {2.0, 215.4, 91.0, 4.0}, ""},
    {"Shape13", Look::Bar, {96.0, 209.0, 93.0, 4.8}, ""},
    {"Memo6", Look::Caption, {97.0, 210.0, 91.0, 3.6}, "FOTOGRAFO"},
    {"Shape14", Look::Box, {96.0, 214.0, 93.0, 6.0}, ""},
    {"txtFotografo", Look::Value, {97.0, 215.4, 91.0, 4.0}, ""},
    {"Shape11", Look::Bar, {1.0, 223.0, 93.0, 4.8}, ""},
    {"Memo7", Look::Caption, {2.0, 224.0, 91.0, 3.6}, "FOTOCAMERA"},
    {"Shape12", Look::Box, {1.0, 228.0, 93.0, 6.0}, ""},
    {"txtFotocamera", Look::Value, {2.0, 229.4, 91.0, 4.0}, ""},
    {"Shape9", Look::Bar, {96.0, 223.0, 93.0, 4.8}, ""},
    {"Memo4", Look::Caption, {97.0, 224.0, 91.0, 3.6}, "FOTORITOCCO"},
    {"Shape10", Look::Box, {96.0, 228.0, 93.0, 6.0}, ""},
    {"txtFotoritocco", Look::Value, {97.0, 229.4, 91.0, 4.0}, ""},
    {"Shape7", Look::Bar, {1.0, 237.0, 93.0, 4.8}, ""},
    {"Memo5", Look::Caption, {2.0, 238.0, 91.0, 3.6}, "GENERE FOTOGRAFICO"},
    {"Shape8", Look::Box, {1.0, 242.0, 93.0, 6.0}, ""},
    {"txtAbiti", Look::Value, {2.0, 243.4, 91.0, 4.0}, ""},
    {"Shape5", Look::Bar, {96.0, 237.0, 93.0, 4.8}, ""},
    {"Memo3", Look::Caption, {97.0, 238.0, 91.0, 3.6}, "DESTINATARI"},
    {"Shape6", Look::Box, {96.0, 242.0, 93.0, 6.0}, ""},
    {"txtAccessori", Look::Value, {97.0, 243.4, 91.0, 4.0}, ""},
    {"Shape3", Look::Bar, {1.0, 251.0, 93.0, 4.8}, ""},
    {"Memo2", Look::Caption, {2.0, 252.0, 91.0, 3.6}, "PUBBLICAZIONI"},
    {"Shape4", Look::Box, {1.0, 256.0, 93.0, 6.0}, ""},
    {"txtTrucco", Look::Value, {2.0, 257.4, 91.0, 4.0}, ""},
    {"Shape1", Look::Bar, {96.0, 251.0, 93.0, 4.8}, ""},
    {"Memo1", Look::Caption, {97.0, 252.0, 91.0, 3.6}, "GIUDIZIO"},
    {"Shape2", Look::Box, {96.0, 256.0, 93.0, 6.0}, ""},
    {"txtGiudizio", Look::Value, {97.0, 257.4, 91.0, 4.0}, ""},
    {"Shape15", Look::Bar, {1.0, 265.0, 188.0, 4.8}, ""},
    {"titRaccomandazioni", Look::Caption, {2.0, 265.6, 185.8, 3.6}, "NOTE"},
    {"Shape16", Look::Box, {1.0, 270.0, 188.0, 6.0}, ""},
    {"txtNote", Look::Value, {2.0, 271.0, 185.9, 4.0}, ""},
};

// An invalid QColor as the text's fill means no background is painted behind it, so white captions
// and titles show over the blue bar beneath them.
TextStyle arial(qreal pointSize, bool bold, const QColor& colour, Qt::AlignmentFlag alignment)
{
    return TextStyle{QStringLiteral("Arial"), pointSize, bold, colour, QColor(), alignment};
}

// Example: a Caption entry becomes an 8 pt bold white left-aligned text, and a Bar becomes a
// rectangle filled and framed in royal blue.
ReportObject object(const Placed& placed)
{
    const QString name = QLatin1String(placed.name);
    const QString text = QLatin1String(placed.text);
    // The switch has no default, so Photo, and any value outside the enum, reaches the picture
    // construction after it.
    switch (placed.look) {
    case Look::HeaderLeft:
        return ReportObject::text(name, placed.geometry, arial(7, false, Qt::black, Qt::AlignLeft),
                                  text);
    case Look::HeaderRight:
        return ReportObject::text(name, placed.geometry, arial(7, false, Qt::black, Qt::AlignRight),
                                  text);
    case Look::Title:
        return ReportObject::text(name, placed.geometry,
                                  arial(12, false, Qt::white, Qt::AlignHCenter), text);
    case Look::Caption:
        return ReportObject::text(name, placed.geometry, arial(8, true, Qt::white, Qt::AlignLeft),
                                  text);
    case Look::Value:
        return ReportObject::text(name, placed.geometry, arial(8, false, Qt::black, Qt::AlignLeft),
                                  text);
    case Look::Bar:
        return ReportObject::rectangle(name, placed.geometry, RoyalBlue, RoyalBlue);
    case Look::Box:
        // The invalid fill leaves the inside unpainted, so only the black frame shows.
        return ReportObject::rectangle(name, placed.geometry, QColor(), Qt::black);
    case Look::Photo:
        break;
    }
    // The picture starts without a photo and paints as white until fill sets one.
    return ReportObject::picture(name, placed.geometry);
}

// The boxes filled straight from a field of the card, in the order they are set.
const std::pair<const char*, SchedaField> FieldBoxes[] = {
    {"txtDescrizione", SchedaField::Descrizione}, {"txtLocation", SchedaField::Location},
    {"txtFotografo", SchedaField::Fotografo},     {"txtFotocamera", SchedaField::Fotocamera},
    {"txtFotoritocco", SchedaField::Fotoritocco}, {"txtAbiti", SchedaField::Abiti},
    {"txtAccessori", SchedaField::Accessori},     {"txtTrucco", SchedaField::Trucco},
    {"txtGiudizio", SchedaField::Giudizio},       {"txtNote", SchedaField::Note},
};

// Replaces the named object's text with one line; the name must exist in the design, since the
// found pointer is used without a check.
void setText(Report& sheet, const char* name, const QString& text)
{
    sheet.findObject(QLatin1String(name))->setText(text);
}

} // namespace

namespace CardSheet {

// Every entry becomes an object of the page itself, with no bands, so preparation yields exactly
// one page. Each object is shifted by the 10 mm margins: txtNome, at 1 by 0.5, lands 11 mm from
// the paper's left and 10.5 mm from its top.
Report design()
{
    Report sheet(QStringLiteral("Scheda album fotografico"));
    // The two empty lists are the page's objects, filled below, and its bands, which stay empty.
    ReportPage page{QStringLiteral("Page1"),
                    QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
                    {},
                    {}};
    // List order is paint order: each Bar comes before its Caption or Title, so the text is drawn
    // over it.
    for (const Placed& placed : Objects)
        page.objects.append(object(placed));
    // pages() returns the list by reference, so the page becomes part of sheet.
    sheet.pages().append(page);
    return sheet;
}

// Expects a sheet from design(): the page and each named object must be there. Calling it again
// overwrites the same objects.
void fill(Report& sheet, const QString& albumName, const CardTexts& texts, const Photo& photo)
{
    // Turns the page back to portrait even if the sheet's layout was changed since design().
    sheet.findPage(u"Page1")->layout.setOrientation(QPageLayout::Portrait);
    // The photo is painted scaled to fit the area with its proportions kept.
    sheet.findObject(u"imgLogo")->setPicture(photo);
    // Reads a card field through CardFields and trims it, so every text on the sheet is trimmed
    // the same way.
    const auto field = [&texts](SchedaField field) {
        return TextRules::trimmed(CardFields::at(texts, field));
    };
    setText(sheet, "txtTitolo", field(SchedaField::Titolo));
    setText(sheet, "txtNome", TextRules::trimmed(albumName));
    // The prefix stays, blank included, when the card has no date.
    setText(sheet, "txtData", QStringLiteral("Data scatto: ") + field(SchedaField::Data));
    // Each value box takes its field in the table's order.
    for (const auto& [name, source] : FieldBoxes)
        setText(sheet, name, field(source));
}

// The sheet is built afresh on each call, so nothing from an earlier card carries over.
void renderPdf(const QString& albumName, const CardTexts& texts, const Photo& photo,
               const QString& path)
{
    Report sheet = design();
    fill(sheet, albumName, texts, photo);
    // Must follow fill: the prepared page holds copies of the objects taken now, so later changes
    // would not print. No object here fills variables, so the print date never enters the sheet.
    sheet.prepare();
    ReportPdf::write(sheet, path);
}

} // namespace CardSheet
