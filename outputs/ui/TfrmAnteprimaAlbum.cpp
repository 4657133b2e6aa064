/*
 * Makes the card output dialog the print preview. It supplies the preview's Look and, as its last
 * step, shows the prepared sheet in a modal report preview.
 */
#include "outputs/ui/TfrmAnteprimaAlbum.h"

#include "kit/AppContext.h"
#include "kit/DesignedForm.h"
#include "kit/Dialogs.h"
#include "report/ui/ReportPreview.h"

namespace {

CardOutputDialog::Look look()
{
    // The failure text is the single warning the base class shows when designing, filling or
    // previewing the sheet throws.
    return {
        .name = QStringLiteral("TfrmAnteprimaAlbum"),
        .caption = QStringLiteral(" Anteprima di stampa"),
        .information = QStringLiteral("icoAnteprima01.svg"),
        .informationArea = {28, 28, 225, 83},
        .separatorArea = {26, 120, 311, 6},
        .separatorTop = DesignedForm::SteelBlue,
        .separatorBottom = Qt::white,
        .section = QStringLiteral("imgAnteprima.svg"),
        .sectionArea = {30, 140, 66, 69},
        .instructions = QStringLiteral("icoAnteprima02.svg"),
        .instructionsArea = {112, 140, 209, 67},
        .command = QStringLiteral("Mostra anteprima"),
        .failure =
            QString::fromUtf8("Attenzione: la visualizzazione dell'anteprima di stampa non è "
                              "andata a buon fine.\n\r\n\rSi consiglia di ridurre le "
                              "dimensioni della foto."),
    };
}

} // namespace

TfrmAnteprimaAlbum::TfrmAnteprimaAlbum(QWidget* owner, AppContext& context,
                                       const QString& albumName, const CardTexts& texts,
                                       const Photo& photo)
    : CardOutputDialog(owner, context, look(), albumName, texts, photo)
{
}

void TfrmAnteprimaAlbum::output(const Report& sheet)
{
    // The preview is a local object, destroyed once runModal has come back and this method
    // returns.
    ReportPreview preview(this, context(), sheet);
    context().dialogs.runModal(preview);
}
