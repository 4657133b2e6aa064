/*
 * Defines the print form of the card output window. look() supplies the caption, artwork, areas
 * and texts that CardOutputDialog builds from. output() hands the prepared sheet to ReportPrinting
 * along with the context's dialogs.
 */
#include "outputs/ui/TfrmStampaAlbum.h"

#include "kit/AppContext.h"
#include "report/ui/ReportPrinting.h"

namespace {

// Top and bottom use the same blue, so the separator is one flat band.
const QColor SeparatorBlue(0x42, 0x7A, 0xA8);

CardOutputDialog::Look look()
{
    // Areas are x, y, width, height: the separator begins at 120, below the information area,
    // which ends at 28 + 83 = 111, and is 311 wide and 4 high.
    return {
        .name = QStringLiteral("TfrmStampaAlbum"),
        .caption = QStringLiteral(" Stampa scheda"),
        .information = QStringLiteral("icoStampa01.svg"),
        .informationArea = {28, 28, 240, 83},
        .separatorArea = {26, 120, 311, 4},
        .separatorTop = SeparatorBlue,
        .separatorBottom = SeparatorBlue,
        .section = QStringLiteral("imgStampa.svg"),
        .sectionArea = {30, 140, 82, 72},
        .instructions = QStringLiteral("icoStampa02.svg"),
        .instructionsArea = {122, 140, 206, 71},
        .command = QStringLiteral("Stampa"),
        .failure = QString::fromUtf8("Attenzione: la stampa non è andata a buon fine.\n\r\n\rSi "
                                     "consiglia di ridurre le dimensioni della foto."),
    };
}

} // namespace

TfrmStampaAlbum::TfrmStampaAlbum(QWidget* owner, AppContext& context, const QString& albumName,
                                 const CardTexts& texts, const Photo& photo)
    : CardOutputDialog(owner, context, look(), albumName, texts, photo)
{
}

// Cancelling the printer dialog prints nothing, and the window closes all the same.
void TfrmStampaAlbum::output(const Report& sheet)
{
    ReportPrinting::print(this, context().dialogs, sheet);
}
