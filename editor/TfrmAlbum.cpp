/*
 * The album card editor's window. It connects each command button to its handler by objectName,
 * keeps the card on screen in its edits, attachment labels and photo view, and moves cards between
 * the screen and the album through AlbumAccess. The card's album position exists only as the text
 * of lblPosizione, and the album's path and name only as the texts of lblFile and lblNome;
 * position(), albumPath() and albumName() read them back trimmed. Browsing reads a record into
 * m_scheda, then copies it to the screen, and saving goes the other way.
 */
#include "editor/TfrmAlbum.h"

#include "kit/AppContext.h"
#include "kit/Dialogs.h"
#include "kit/ErrorReport.h"
#include "common/FormatSettings.h"
#include "common/TextRules.h"
#include "kit/WindowPlacement.h"
#include "app/WindowSet.h"
#include "editor/PhotoCopy.h"
#include "editor/PhotoView.h"
#include "editor/TfrmZoom.h"
#include "shell/HelpWindow.h"
#include "shell/TfrmAvvio.h"
#include "storage/IoError.h"
#include "storage/PhotoStore.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const char* const accessError =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
    "possedere i privilegi di scrittura nella cartella di installazione del programma.";
const char* const emptyAlbum = "L'archivio non contiene nessuna scheda.";
} // namespace

TfrmAlbum::TfrmAlbum(WindowSet& windows) : m_windows(windows)
{
    FormatSettings::apply();
    setObjectName(QStringLiteral("TfrmAlbum"));
    setWindowTitle(QStringLiteral(" Pellicora 5.0 - Gestione album fotografico"));
    m_ui = AlbumLayout::build(*this);
    m_ui.panInfo->setText(QStringLiteral("Pronto per archiviare una nuova scheda..."));

    // Each control with a status text is watched, so eventFilter can put its text in panInfo on
    // Enter or on mouse movement.
    for (auto it = m_ui.statusTexts.cbegin(); it != m_ui.statusTexts.cend(); ++it) {
        it.key()->installEventFilter(this);
        // A background piece gets no Enter when the pointer comes back to it from a control
        // lying on it, so it reacts to every movement over it.
        if (it->isEmpty())
            it.key()->setMouseTracking(true);
    }

    const auto& edits = CardForm::edits();
    // Return on edit i moves the focus to edit i+1, and the modulo wraps the last edit (Note,
    // index 11) back to Title at index 0. The date edit gets no such connection: its keys go to
    // txtDataKeyDown.
    for (std::size_t i = 0; i < edits.size(); ++i) {
        QLineEdit* next = m_ui.edits[(i + 1) % edits.size()];
        if (edits[i].field == SchedaField::Data)
            m_ui.edits[i]->installEventFilter(this); // Return there is a key like any other
        else
            connect(m_ui.edits[i], &QLineEdit::returnPressed, this,
                    [next] { next->setFocus(Qt::TabFocusReason); });
    }
    // Clicking btnFocus trims the blanks around the title in its edit.
    connect(m_ui.btnFocus, &QPushButton::clicked, this, [this] {
        QLineEdit* title = edit(SchedaField::Titolo);
        title->setText(TextRules::trimmed(title->text()));
    });

    onClick("cmdNuovo", [this] { cmdNuovoClick(); });
    onClick("cmdDuplica", [this] { cmdDuplicaClick(); });
    onClick("cmdSalva", [this] { cmdSalvaClick(); });
    onClick("cmdTrova", [this] { openFindWindow(); });
    onClick("cmdFile", [this] { openAttachFilesWindow(); });
    onClick("cmdAnteprima", [this] { openPrintPreview(); });
    onClick("cmdStampa", [this] { openCardPrint(); });
    onClick("cmdPrimo", [this] { browse(AlbumAccess::Move::First); });
    onClick("cmdIndietro", [this] { browse(AlbumAccess::Move::Previous); });
    onClick("cmdAvanti", [this] { browse(AlbumAccess::Move::Next); });
    onClick("cmdUltimo", [this] { browse(AlbumAccess::Move::Last); });
    onClick("cmdEsporta", [this] { openExportWindow(); });
    onClick("cmdSlideshow", [this] { openSlideshow(); });
    onClick("cmdGuida", [this] { HelpWindow::open(*this, context(), HelpTopic::GestioneAlbum); });
    onClick("cmdEsci", [this] { close(); });
    onClick("btnCaricaFoto", [this] { btnCaricaFotoClick(); });
    onClick("btnSalvaFoto", [this] { btnSalvaFotoClick(); });
    onClick("btnCancFoto", [this] { showPlaceholder(); });
    onClick("btnZoomFoto", [this] { btnZoomFotoClick(); });
}

void TfrmAlbum::present()
{
    WindowPlacement::showMaximised(*this);
}

void TfrmAlbum::setAlbum(const QString& filePath, const QString& albumName)
{
    m_ui.lblFile->setText(filePath);
    m_ui.lblNome->setText(albumName);
}

AppContext& TfrmAlbum::context() const
{
    return m_windows.context();
}

// Looks the button up by objectName and runs its handler through ErrorReport::guarded with the
// window's dialogs, so an exception raised by a command is reported there. The handler is moved
// into the lambda, which keeps it for as long as the connection lasts.
void TfrmAlbum::onClick(const char* name, std::function<void()> handler)
{
    auto* button = findChild<QAbstractButton*>(QLatin1String(name));
    connect(button, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] {
        ErrorReport::guarded(context().dialogs, this, handler);
    });
}

// Spontaneous show events, which come from the window system, leave the card on screen as it was.
void TfrmAlbum::showEvent(QShowEvent* event)
{
    // Every opening of the editor starts on an empty new card.
    if (!event->spontaneous())
        subPulisciScheda();
    QWidget::showEvent(event);
}

// Closing presents the start window and only hides the editor, so the same window object is shown
// again on the next opening.
void TfrmAlbum::closeEvent(QCloseEvent* event)
{
    m_windows.avvio().present();
    hide();
    QWidget::closeEvent(event);
}

// Enter and MouseMove only update the status line and then fall through to the base filter, so the
// control still receives them. For a key on the date edit, the return of txtDataKeyDown decides
// whether the edit sees the key.
bool TfrmAlbum::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        const auto text = m_ui.statusTexts.constFind(static_cast<QWidget*>(watched));
        if (text != m_ui.statusTexts.cend())
            m_ui.panInfo->setText(*text);
    } else if (event->type() == QEvent::KeyPress && watched == edit(SchedaField::Data)) {
        return txtDataKeyDown(static_cast<const QKeyEvent&>(*event));
    }
    return QWidget::eventFilter(watched, event);
}

// The date edit takes no typing. Backspace and Delete empty it. Any key other than a focus move or
// a bare modifier opens the date import and is swallowed.
bool TfrmAlbum::txtDataKeyDown(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        edit(SchedaField::Data)->clear();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return false; // focus moves and modifiers on their own are no request for a date
    default:
        ErrorReport::guarded(context().dialogs, this, [this] { openDateImport(); });
        return true;
    }
}

// Empties every edit and attachment, shows the placeholder photo and clears the position, which
// makes the card on screen a new one; focus then goes to the title.
void TfrmAlbum::subPulisciScheda()
{
    for (QLineEdit* field : m_ui.edits)
        field->clear();
    for (QLabel* attachment : m_ui.attachments)
        attachment->clear();
    showPlaceholder();
    m_ui.lblPosizione->clear();
    edit(SchedaField::Titolo)->setFocus(Qt::OtherFocusReason);
}

void TfrmAlbum::cmdNuovoClick()
{
    subPulisciScheda();
}

// Keeps the texts of the card on screen but clears its attachments, photo and position, so it is
// treated as a new card. Only a card that has a position can be duplicated.
void TfrmAlbum::cmdDuplicaClick()
{
    if (position().isEmpty()) {
        context().dialogs.warning(
            this, QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                 "soltanto dopo che questa è stata inserita in archivio."));
        return;
    }
    for (QLabel* attachment : m_ui.attachments)
        attachment->clear();
    m_ui.lblPosizione->clear();
    showPlaceholder();
    edit(SchedaField::Titolo)->setFocus(Qt::OtherFocusReason);
    context().dialogs.information(
        this, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                             "corrente.\n\r\n\rAl termine premere Salva per inserire la scheda "
                             "in archivio."));
}

void TfrmAlbum::cmdSalvaClick()
{
    // No edit holds the focus while the card is taken from the screen.
    m_ui.btnFocus->setFocus(Qt::OtherFocusReason);
    // Mandatory fields are checked on the screen's texts before anything is written. The first
    // missing field gets its warning and the focus.
    const CardTexts texts = screenTexts();
    if (const auto missing = CardForm::firstMissing(texts)) {
        context().dialogs.warning(this, QString::fromUtf8(missing->warning));
        edit(missing->field)->setFocus(Qt::OtherFocusReason);
        return;
    }
    CardForm::fill(m_scheda, texts);
    AlbumAccess::SaveStep step;
    try {
        step = AlbumAccess::save(albumPath(), position(), m_scheda);
    } catch (const IoError&) {
        reportAccessError();
        return;
    }
    if (step.outcome == AlbumAccess::SaveStep::Outcome::BadPosition) {
        reportAccessError();
        return;
    }
    // The photo takes its name from the position, so the position is set first.
    m_ui.lblPosizione->setText(QString::number(step.position));
    // Writes the photo on screen under the position just shown.
    subSalvaFoto();
    // The message tells an appended card from an overwritten one.
    context().dialogs.information(
        this, step.outcome == AlbumAccess::SaveStep::Outcome::Appended
                  ? QStringLiteral("La scheda corrente è stata inserita in archivio.")
                  : QStringLiteral("Le modifiche apportate alla scheda corrente sono state "
                                   "salvate in archivio."));
}

// Reads the card that the command names into m_scheda, then shows it. When the album holds no
// card, the position may be cleared and the user is told; at either end of the album nothing
// changes. An IoError shows the access error and leaves the screen's texts untouched.
void TfrmAlbum::browse(AlbumAccess::Move move)
{
    using Outcome = AlbumAccess::MoveStep::Outcome;
    AlbumAccess::MoveStep step;
    try {
        step = AlbumAccess::move(albumPath(), move, position(), m_scheda);
    } catch (const IoError&) {
        reportAccessError();
        return;
    }
    switch (step.outcome) {
    case Outcome::Show:
        subMostraScheda(step.position());
        break;
    case Outcome::EmptyAlbum:
        if (step.clearPosition)
            m_ui.lblPosizione->clear();
        context().dialogs.information(this, QString::fromUtf8(emptyAlbum));
        break;
    case Outcome::Stay:
        break;
    case Outcome::BadPosition:
        reportAccessError();
        break;
    }
}

// Copies m_scheda's texts to the screen and sets the position before loading the photo, because
// subApriFoto finds the photo by the position now shown.
void TfrmAlbum::subMostraScheda(int position)
{
    const CardTexts texts = CardForm::texts(m_scheda);
    for (std::size_t i = 0; i < m_ui.edits.size(); ++i) {
        m_ui.edits[i]->setText(CardForm::at(texts, CardForm::edits()[i].field));
        m_ui.edits[i]->setCursorPosition(0); // a long text shows its beginning
    }
    for (std::size_t i = 0; i < m_ui.attachments.size(); ++i)
        m_ui.attachments[i]->setText(CardForm::at(texts, CardForm::attachmentLabels()[i].field));
    m_ui.lblPosizione->setText(QString::number(position));
    subApriFoto();
}

// An empty position text converts to 0 through toLongLong.
void TfrmAlbum::subApriFoto()
{
    showPhoto(PhotoStore::readPhoto(context().programFolder, albumName(), position().toLongLong()));
}

// On failure the placeholder is shown, so the screen no longer shows a photo that the album does
// not hold.
void TfrmAlbum::subSalvaFoto()
{
    // A photo that cannot be written is no failure of the save.
    if (!PhotoStore::writePhoto(m_ui.imgFoto->photo(), context().programFolder, albumName(),
                                position().toLongLong()))
        showPlaceholder();
}

// A null photo is replaced by the picture of the hidden imgBianco, so "no photo" is shown as the
// placeholder rather than as an empty view.
void TfrmAlbum::showPhoto(const Photo& photo)
{
    m_ui.imgFoto->setPhoto(photo.isNull() ? m_ui.imgBianco->photo() : photo);
}

void TfrmAlbum::showPlaceholder()
{
    showPhoto({});
}

// A cancelled dialog gives an empty path and leaves the photo as it is. A loaded photo is only
// shown here; it reaches the album when the card is saved.
void TfrmAlbum::btnCaricaFotoClick()
{
    const QString path = context().dialogs.openFileName(
        this, {QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."),
               {QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"),
                QStringLiteral("Immagine Bitmap (*.bmp)")},
               {},
               {}});
    if (!path.isEmpty())
        showPhoto(Photo::fromFile(path));
}

// Writes the photo on screen to the chosen file; a failed write shows the placeholder instead.
void TfrmAlbum::btnSalvaFotoClick()
{
    const QString path = context().dialogs.saveFileName(
        this, {QStringLiteral("Selezionare la cartella in cui si desidera salvare il file Jpeg."),
               {QStringLiteral("File Jpeg (*.jpg)")},
               QStringLiteral("Foto.jpg"),
               QStringLiteral("jpg")});
    if (path.isEmpty())
        return;
    if (!PhotoCopy::save(m_ui.imgFoto->photo(), path))
        showPlaceholder();
}

// The zoom window lives on the stack and is run modally, so it exists only until it is closed.
void TfrmAlbum::btnZoomFotoClick()
{
    TfrmZoom zoom(this, context().screen, m_ui.imgFoto->photo());
    context().dialogs.runModal(zoom);
}

void TfrmAlbum::openFindWindow() {}

void TfrmAlbum::openAttachFilesWindow() {}

void TfrmAlbum::openPrintPreview() {}

void TfrmAlbum::openCardPrint() {}

void TfrmAlbum::openExportWindow() {}

void TfrmAlbum::openSlideshow() {}

void TfrmAlbum::openDateImport() {}

void TfrmAlbum::reportAccessError()
{
    context().dialogs.error(this, QString::fromUtf8(accessError));
}

// albumPath, albumName and position read their labels trimmed, so blanks around a label's text
// never reach a path or a number.
QString TfrmAlbum::albumPath() const
{
    return TextRules::trimmed(m_ui.lblFile->text());
}

QString TfrmAlbum::albumName() const
{
    return TextRules::trimmed(m_ui.lblNome->text());
}

QString TfrmAlbum::position() const
{
    return TextRules::trimmed(m_ui.lblPosizione->text());
}

// The reverse of subMostraScheda: edit i supplies the field of CardForm::edits()[i].
CardTexts TfrmAlbum::screenTexts() const
{
    CardTexts texts;
    for (std::size_t i = 0; i < m_ui.edits.size(); ++i)
        CardForm::at(texts, CardForm::edits()[i].field) = m_ui.edits[i]->text();
    for (std::size_t i = 0; i < m_ui.attachments.size(); ++i)
        CardForm::at(texts, CardForm::attachmentLabels()[i].field) = m_ui.attachments[i]->text();
    return texts;
}

// Linear search through the twelve edits. Returns nullptr for a field that has no edit, such as an
// attachment field.
QLineEdit* TfrmAlbum::edit(SchedaField field) const
{
    for (std::size_t i = 0; i < m_ui.edits.size(); ++i)
        if (CardForm::edits()[i].field == field)
            return m_ui.edits[i];
    return nullptr;
}
