/*
 * Builds the export window: a command strip, the grid of the album's cards over an ExportTable,
 * and an information bar that describes each command. The grid is filled from the album when the
 * program first shows the window, and albums longer than a window lists are refused. Export
 * commits any cell still being typed, asks for confirmation, saves the table as an Excel sheet in
 * the data folder and then offers to open it. A save failure gives one message and leaves the file
 * unopened.
 */
#include "outputs/ui/TfrmExpAlbum.h"

#include "common/AlbumMessages.h"
#include "common/FormatSettings.h"
#include "common/Logging.h"
#include "common/TextRules.h"
#include "kit/AppContext.h"
#include "kit/DesignedForm.h"
#include "kit/Dialogs.h"
#include "kit/ErrorReport.h"
#include "kit/GradientWidget.h"
#include "kit/InfoBar.h"
#include "kit/Picture.h"
#include "kit/PictureButton.h"
#include "kit/ShellOpen.h"
#include "kit/WindowPlacement.h"
#include "outputs/ExcelSheet.h"
#include "outputs/ExportTable.h"
#include "outputs/ui/ExportGrid.h"
#include "shell/ui/HelpWindow.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"

#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>

namespace {

const QColor windowColour(0xEE, 0xED, 0xED);
const QColor slateBlue(0x6A, 0x5A, 0xCD);

// What each command does, in the words of the information bar.
const QString Esporta = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
const QString Guida = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
const QString Esci = QStringLiteral("Esci da questo ambiente di lavoro.");

PictureButton* command(QWidget* panel, const char* name, const QRect& geometry,
                       const QString& function)
{
    const QString objectName = QLatin1String(name);
    return DesignedForm::place(
        new PictureButton(DesignedForm::art(u"outputs", objectName + QStringLiteral(".svg")),
                          geometry.size(), function, panel),
        objectName, geometry);
}

} // namespace

// The album path is trimmed once here and reused by every fill.
TfrmExpAlbum::TfrmExpAlbum(QWidget* owner, AppContext& context, const QString& albumPath)
    : QDialog(owner), m_context(context), m_albumPath(TextRules::trimmed(albumPath))
{
    FormatSettings::apply();
    setObjectName(QStringLiteral("TfrmExpAlbum"));
    QWidget* background = DesignedForm::fixedBackground(
        *this, QStringLiteral(" Esporta album fotografico in Microsoft Excel"), {862, 560},
        windowColour, windowColour);
    WindowPlacement::centre(*this, context.screen);
    QWidget* panel = DesignedForm::centredPanel(*background, {837, 533});

    QWidget* shpSfondo = DesignedForm::shape(panel, QStringLiteral("shpSfondo"), {8, 8, 821, 65},
                                             Qt::white, Qt::white);
    DesignedForm::place(
        new Picture(DesignedForm::art(u"outputs", u"imgLogo.svg"), {505, 55}, panel),
        QStringLiteral("imgLogo"), QPoint(13, 13));
    DesignedForm::place(new Picture(DesignedForm::art(u"outputs", u"icoHand.svg"), {31, 25}, panel),
                        QStringLiteral("icoHand"), QPoint(528, 32));
    PictureButton* cmdEsporta = command(panel, "cmdEsporta", {566, 15, 49, 50}, Esporta);
    PictureButton* cmdGuida = command(panel, "cmdGuida", {670, 13, 50, 55}, Guida);
    PictureButton* cmdEsci = command(panel, "cmdEsci", {766, 15, 40, 50}, Esci);

    // The table's parent is the dialog, not the grid, so it lives as long as the window.
    m_table = new ExportTable(this);
    m_grdRecords =
        DesignedForm::place(new ExportGrid(panel), QStringLiteral("grdRecords"), {8, 80, 821, 409});
    m_grdRecords->setModel(m_table);
    m_grdRecords->setAccessibleName(QStringLiteral("Schede dell'album fotografico"));

    QWidget* shpInfo = DesignedForm::shape(panel, QStringLiteral("shpInfo"), {8, 493, 821, 32},
                                           slateBlue, slateBlue);
    QLabel* panInfo = DesignedForm::label(panel, QStringLiteral("panInfo"), {14, 499, 809, 20},
                                          QFont(QStringLiteral("Tahoma"), 12), Qt::white);
    panInfo->setText(QStringLiteral("Esportazione archivio in Microsoft Excel."));

    auto* info = new InfoBar(*panInfo);
    info->describe(*cmdEsporta, Esporta);
    info->describe(*cmdGuida, Guida);
    info->describe(*cmdEsci, Esci);
    for (QWidget* piece :
         {background, panel, shpSfondo, shpInfo, static_cast<QWidget*>(m_grdRecords),
          m_grdRecords->viewport(), static_cast<QWidget*>(m_grdRecords->horizontalHeader())})
        info->describe(*piece, QString());

    // Export runs through ErrorReport::guarded with the window's dialogs; cmdEsportaClick itself
    // handles only the IoError of the save.
    connect(cmdEsporta, &QAbstractButton::clicked, this, [this] {
        ErrorReport::guarded(m_context.dialogs, this, [this] { cmdEsportaClick(); });
    });
    connect(cmdGuida, &QAbstractButton::clicked, this,
            [this] { HelpWindow::open(*this, m_context, HelpTopic::Esportazione); });
    connect(cmdEsci, &QAbstractButton::clicked, this, &QDialog::accept);
}

void TfrmExpAlbum::showEvent(QShowEvent* event)
{
    // Only a show the program asks for fills the grid, so restoring the window does not read the
    // album again; the fill comes before the base show.
    if (!event->spontaneous())
        fillGrid();
    QDialog::showEvent(event);
}

void TfrmExpAlbum::fillGrid()
{
    try {
        AlbumFile album(m_albumPath);
        // With more cards than MostListed, a message gives the count and the table is left as it
        // was, with its initial empty rows.
        if (const qint64 cards = album.count(); cards > AlbumMessages::MostListed) {
            m_context.dialogs.plain(this, AlbumMessages::tooManyCards(cards));
            return;
        }
        // fill raises IoError when the album cannot be read whole; the catch below keeps what was
        // read.
        m_table->fill(album);
    } catch (const IoError& error) {
        // The rows read so far stay, without a message.
        qCInfo(lcOutputs) << "export grid:" << error.what();
    }
}

void TfrmExpAlbum::cmdEsportaClick()
{
    // Committing first lets a cell still being typed reach the table before the save reads it.
    m_grdRecords->commitOpenEditor();
    if (!m_context.dialogs.confirm(
            this, QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti "
                                 "a seconda del numero di schede presenti in archivio.\r\n\r\nSi "
                                 "vuole esportare i dati adesso?")))
        return;
    // The sheet goes to the data folder under ExcelSheet's file name.
    const QString path = m_context.dataPath(ExcelSheet::fileName());
    try {
        // A failed save brings a message advising that the file may already be open in Excel, and
        // returns before the offer to open it.
        ExcelSheet::save(*m_table, path);
    } catch (const IoError& error) {
        qCInfo(lcOutputs) << "export:" << error.what();
        m_context.dialogs.plain(
            this, QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                 "Accertarsi che il file di Excel non sia già aperto."));
        return;
    }
    // Only a confirmed answer opens the file; the path is wrapped in double quotes so that spaces
    // do not split it.
    if (m_context.dialogs.confirm(this,
                                  QStringLiteral("Le schede in archivio sono state esportate con "
                                                 "successo.\r\n\r\nSi vuole aprire il file di "
                                                 "Excel?")))
        m_context.shell.open(QLatin1Char('"') + path + QLatin1Char('"'));
}
