#include "outputs/ui/TfrmStampaAlbum.h"

#include "kit/AppContext.h"
#include "report/ui/ReportPrinting.h"

namespace {

const QColor SeparatorBlue(0x42, 0x7A, 0xA8);

CardOutputDialog::Look look()
{
    return {QStringLiteral("TfrmStampaAlbum"),
            QStringLiteral(" Stampa scheda"),
            QStringLiteral("icoStampa01.svg"),
            {28, 28, 240, 83},
            {26, 120, 311, 4},
            SeparatorBlue,
            SeparatorBlue,
            QStringLiteral("imgStampa.svg"),
            {30, 140, 82, 72},
            QStringLiteral("icoStampa02.svg"),
            {122, 140, 206, 71},
            QStringLiteral("Stampa"),
            QString::fromUtf8("Attenzione: la stampa non è andata a buon fine.\n\r\n\rSi "
                              "consiglia di ridurre le dimensioni della foto.")};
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
