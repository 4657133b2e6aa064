/*
 * Lists the album files of the program folder so the user can open or delete one. Each
 * non-spontaneous show clears the previous choice and refills the list from disk. "Apri archivio"
 * checks that there is a selection, keeps the item's text in m_chosenFile and closes the window.
 * closeEvent then emits albumChosen instead of closing plainly. Deleting asks for confirmation,
 * removes only the album file, reports the outcome and refills the list.
 */
#include "catalogue/ui/TfrmApriAlbum.h"

#include "catalogue/AlbumCatalogue.h"
#include "catalogue/AlbumNaming.h"
#include "catalogue/ui/CatalogueFrame.h"
#include "common/FormatSettings.h"
#include "kit/AppContext.h"
#include "kit/DesignedForm.h"
#include "kit/Dialogs.h"
#include "kit/Picture.h"
#include "kit/PictureButton.h"
#include "shell/ui/HelpWindow.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>

using CatalogueFrame::art;
using DesignedForm::place;

namespace {
const QString emptyList =
    QStringLiteral("Attenzione: l'elenco non contiene nessun album fotografico.");
const QString nothingToOpen =
    QStringLiteral("Attenzione: selezionare dall'elenco l'album fotografico prima di premere il "
                   "pulsante Apri archivio.");
const QString nothingToDelete =
    QStringLiteral("Attenzione: selezionare dall'elenco l'album fotografico da eliminare prima "
                   "di premere il pulsante del cestino.");
// "\r\n\r\n" leaves a blank line between the warning and the question in the dialog.
const QString confirmDeletion = QStringLiteral(
    "Si sta per eliminare l'album fotografico selezionato. Si ricorda che il file eliminato non "
    "potrà essere recuperato.\r\n\r\nSi conferma l'eliminazione dell'archivio?");
const QString deleted = QStringLiteral("L'album fotografico è stato eliminato con successo.");
const QString notDeleted =
    QStringLiteral("Attenzione: non è stato possibile eliminare l'album fotografico selezionato.");
} // namespace

// The constructor only builds the controls. The list is filled at each showing by showEvent, not
// here.
TfrmApriAlbum::TfrmApriAlbum(AppContext& context) : PersistentWindow(context, Placement::Maximised)
{
    setObjectName(QStringLiteral("TfrmApriAlbum"));
    setWindowTitle(QStringLiteral(" Pellicora 5.0 - Apertura album fotografico"));
    FormatSettings::apply();

    QWidget* panel =
        CatalogueFrame::build(*this, QStringLiteral("icoIstruzioniApri.svg"), QSize(576, 103));

    // The box reaches y 555, so it lies behind both the list (y 210 to 508) and the count label at
    // y 518.
    CatalogueFrame::whiteBox(*panel, QRect(10, 145, 975, 410));
    auto* btnElimina =
        new PictureButton(art(QStringLiteral("btnElimina.svg")), QSize(46, 45),
                          QStringLiteral("Elimina l'album fotografico selezionato"), panel);
    place(btnElimina, QStringLiteral("btnElimina"), QPoint(34, 157));
    place(new Picture(art(QStringLiteral("icoMano.svg")), QSize(30, 58), panel),
          QStringLiteral("icoMano"), QPoint(96, 148));
    auto* imgGuida = new PictureButton(QStringLiteral(":/kit/art/guida.svg"), QSize(29, 28),
                                       HelpWindow::buttonFunction(), panel);
    place(imgGuida, QStringLiteral("imgGuida"), QPoint(931, 170));

    m_lstFiles = new QListWidget(panel);
    m_lstFiles->setFixedSize(926, 298);
    // With single selection, the first selected item that selectedFileName returns is the only
    // one.
    m_lstFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstFiles->setAccessibleName(QStringLiteral("Album fotografici"));
    // The order is ours (letters a-z folded), not the locale's: items go in already sorted.
    m_lstFiles->setSortingEnabled(false);
    m_lstFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_lstFiles->setStyleSheet(
        QStringLiteral("QListWidget { background: white; border: 3px solid #FFEBCD; }"));
    place(m_lstFiles, QStringLiteral("lstFiles"), QPoint(34, 210));

    // Starts at a count of zero; fillList sets the real count at each showing.
    m_lblCreati = new QLabel(AlbumCatalogue::countText(0), panel);
    m_lblCreati->setFont(QFont(QStringLiteral("Verdana"), 12));
    QPalette green = m_lblCreati->palette();
    green.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x00));
    m_lblCreati->setPalette(green);
    m_lblCreati->setFixedWidth(926);
    place(m_lblCreati, QStringLiteral("lblCreati"), QPoint(34, 518));

    auto* btnAnnulla = new PictureButton(art(QStringLiteral("btnAnnulla.svg")), QSize(193, 58),
                                         QStringLiteral("Annulla"), panel);
    place(btnAnnulla, QStringLiteral("btnAnnulla"), QPoint(20, 614));
    auto* btnApri = new PictureButton(art(QStringLiteral("btnApriArchivio.svg")), QSize(193, 58),
                                      QStringLiteral("Apri archivio"), panel);
    place(btnApri, QStringLiteral("btnApri"), QPoint(782, 614));

    connect(btnApri, &PictureButton::clicked, this, &TfrmApriAlbum::btnApriClick);
    connect(btnElimina, &PictureButton::clicked, this, &TfrmApriAlbum::btnEliminaClick);
    // At this point m_chosenFile is empty, because showEvent cleared it and only btnApriClick sets
    // it. Annulla therefore gives a plain closing.
    connect(btnAnnulla, &PictureButton::clicked, this, &TfrmApriAlbum::close);
    connect(imgGuida, &PictureButton::clicked, this,
            [this] { HelpWindow::open(*this, this->context(), HelpTopic::GestioneAlbum); });
}

void TfrmApriAlbum::showEvent(QShowEvent* event)
{
    // The base handler runs first in every case, including a restore from minimised.
    QWidget::showEvent(event);
    // A restore from minimised is no new opening: the list and its selection stay.
    if (event->spontaneous())
        return;
    // Clearing here keeps a choice from an earlier opening from making a later Annulla emit
    // albumChosen.
    m_chosenFile.clear();
    fillList();
}

// Both branches accept the event, so the window always closes. The base closing handler runs only
// when no album was chosen.
void TfrmApriAlbum::closeEvent(QCloseEvent* event)
{
    // Only a closing without an album to open is a plain closing.
    if (m_chosenFile.isEmpty())
        PersistentWindow::closeEvent(event);
    else
        emit albumChosen(context().dataPath(m_chosenFile), AlbumNaming::albumNameOf(m_chosenFile));
    event->accept();
}

void TfrmApriAlbum::btnApriClick()
{
    if (!hasChoice(nothingToOpen))
        return;
    // The item's own text, untrimmed: it is the file name on disk, and a trimmed copy could
    // name another album.
    m_chosenFile = selectedFileName();
    // close() leads to closeEvent, which sees the non-empty m_chosenFile and emits albumChosen.
    close();
}

void TfrmApriAlbum::btnEliminaClick()
{
    Dialogs& dialogs = context().dialogs;
    // Thanks to short-circuiting, the confirmation appears only after hasChoice has passed, so no
    // question is asked about an empty list or a missing selection.
    if (!hasChoice(nothingToDelete) || !dialogs.confirm(this, confirmDeletion))
        return;
    // Only the album file goes; its photos and attachments stay on disk.
    if (QFile::remove(context().dataPath(selectedFileName())))
        dialogs.information(this, deleted);
    else
        dialogs.warning(this, notDeleted);
    // The list is refilled whether or not the removal succeeded, so it shows what is now on disk.
    m_chosenFile.clear();
    fillList();
}

void TfrmApriAlbum::fillList()
{
    // Removes the earlier items, so repeated showings never list an album twice.
    m_lstFiles->clear();
    const QFont itemFont(QStringLiteral("Courier New"), 14);
    // Items keep the order albumFiles returns, since sorting is disabled in the constructor.
    for (const QString& file : AlbumCatalogue::albumFiles(context().programFolder)) {
        auto* item = new QListWidgetItem(file, m_lstFiles);
        item->setFont(itemFont);
        item->setForeground(Qt::black);
    }
    // The label counts the items actually listed, not a separate tally.
    m_lblCreati->setText(AlbumCatalogue::countText(m_lstFiles->count()));
}

bool TfrmApriAlbum::hasChoice(const QString& noSelectionWarning)
{
    Dialogs& dialogs = context().dialogs;
    // The empty-list warning takes priority: with no albums, the caller's own no-selection warning
    // is never shown.
    if (m_lstFiles->count() == 0) {
        dialogs.warning(this, emptyList);
        return false;
    }
    if (m_lstFiles->selectedItems().isEmpty()) {
        dialogs.warning(this, noSelectionWarning);
        return false;
    }
    return true;
}

QString TfrmApriAlbum::selectedFileName() const
{
    const QList<QListWidgetItem*> selected = m_lstFiles->selectedItems();
    // Returns an empty string when nothing is selected. Both callers pass hasChoice first.
    return selected.isEmpty() ? QString() : selected.first()->text();
}
