/*
 * Builds the byte fixtures that the output tests compare against. It makes cards from field and
 * text pairs, albums as each card's bytes joined in order, and the export sheet's fixed head, rows
 * and tail. A full expected sheet is SheetHead, then one sheetRow per card, then SheetTail.
 * filesIn lists a folder so that tests can spot files left behind.
 */
#include "OutputFixtures.h"

#include <QDir>

namespace OutputFixtures {

TScheda card(const Fields& fields)
{
    TScheda record;
    // Fields that are not listed keep whatever a default TScheda holds.
    for (const auto& [field, text] : fields)
        record.setText(field, text);
    return record;
}

QByteArray albumOf(const QList<TScheda>& cards)
{
    QByteArray bytes;
    // An album file is just its cards' bytes back to back, with nothing in between, so an empty
    // list gives an empty array.
    for (const TScheda& record : cards)
        bytes += record.bytes();
    return bytes;
}

QByteArray numberedAlbum(int count)
{
    QList<TScheda> cards;
    // For count 3 the titles are Scheda 1, Scheda 2 and Scheda 3, and a count of 0 or less gives
    // an empty album.
    for (int number = 1; number <= count; ++number)
        cards += card({{SchedaField::Titolo, QString("Scheda %1").arg(number)}});
    return albumOf(cards);
}

// Ends after the header row of twelve bold column titles, one for each of the twelve cells
// sheetRow requires.
const QByteArray SheetHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Album Fotografico</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
    "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
    "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str><tr>"
    "<td style=\"text-align: left; font-weight: bold;\" width=350>Titolo foto</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=400>Descrizione</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=180>Data scatto</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Fotocamera</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Location</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Fotografo</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=400>Destinatari</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=400>Fotoritocco</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Genere fotografico</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=400>Pubblicazioni</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=350>Giudizio</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=400>Note</td>"
    "</tr>";

const QByteArray SheetTail = "</table></body></html>";

QByteArray sheetRow(const QList<QByteArray>& cells)
{
    // Every row must have exactly twelve cells, one per header column.
    Q_ASSERT(cells.size() == 12);
    QByteArray row = "<tr>";
    for (const QByteArray& cell : cells)
        row += "<td style=\"text-align: left;\">" + cell + "</td>";
    return row + "</tr>";
}

QByteArray emptyRow()
{
    // Twelve empty byte arrays give a row of twelve empty cells.
    return sheetRow(QList<QByteArray>(12));
}

QStringList filesIn(const QString& folder)
{
    // Hidden and system entries are listed and dot entries left out, so any leftover file shows
    // up, and name order keeps the list stable for comparison.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace OutputFixtures
