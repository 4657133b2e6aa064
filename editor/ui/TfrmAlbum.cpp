/*
 * Runs the card editor window. It builds its controls with AlbumLayout, binds every command button
 * and shortcut to a handler run under ErrorReport::guarded, and moves a card between the screen
 * edits and m_scheda. Browsing, finding and importing put a record into m_scheda, and
 * subMostraScheda copies it to the edits; saving reads the edits back with screenTexts, and
 * AlbumAccess::save writes m_scheda together with the photo. m_position is empty for a card not
 * yet stored. m_storedRecord holds the card as last shown or saved and goes to save with the new
 * card. m_keepStoredPhoto makes save leave alone a stored photo that this program could not show.
 */
#include "editor/ui/TfrmAlbum.h"

#include "common/AlbumMessages.h"
#include "common/FormatSettings.h"
#include "common/Logging.h"
#include "common/TextRules.h"
#include "editor/ImportOrder.h"
#include "editor/PhotoCopy.h"
#include "editor/PhotoFacts.h"
#include "editor/PhotoImport.h"
#include "editor/ui/EditorKeys.h"
#include "editor/ui/PhotoImportRun.h"
#include "editor/ui/TfrmAllegaCartella.h"
#include "editor/ui/TfrmCalendario.h"
#include "editor/ui/TfrmZoom.h"
#include "kit/AppContext.h"
#include "kit/DesignedForm.h"
#include "kit/Dialogs.h"
#include "kit/ErrorReport.h"
#include "kit/FileDrop.h"
#include "kit/InfoBar.h"
#include "kit/PhotoView.h"
#include "outputs/QtSlideTimer.h"
#include "outputs/ui/TfrmAnteprimaAlbum.h"
#include "outputs/ui/TfrmExpAlbum.h"
#include "outputs/ui/TfrmSlideshow_Album.h"
#include "outputs/ui/TfrmStampaAlbum.h"
#include "overview/ui/TfrmProvini.h"
#include "search/ui/TfrmTrovaAlbum.h"
#include "shell/ui/HelpWindow.h"
#include "storage/IoError.h"
#include "storage/PhotoExif.h"
#include "storage/PhotoStore.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {
// Shown when save reports that the stored card changed after it was shown.
const char* const changedElsewhere =
    "Attenzione: dopo la sua visualizzazione la scheda è stata modificata da un altro "
    "programma, quindi le modifiche non sono state salvate.\n\r\n\rPer vedere la scheda "
    "aggiornata utilizzare i pulsanti di scorrimento delle schede.";

// What "Carica foto" offers, told by the file's content.
bool isJpegOrBitmap(const QString& path)
{
    // The file's content decides, not its extension.
    const QByteArray format = PhotoReader::format(path);
    return format == "jpeg" || format == "bmp";
}

// The pictures of the dropped files and folders: a folder gives those directly in it.
QStringList filesAndFolderPictures(const QStringList& paths)
{
    QStringList files;
    for (const QString& path : paths)
        files << (QFileInfo(path).isDir() ? ImportOrder::picturesIn(path) : QStringList{path});
    return files;
}

// Not in the EditorKeys table, so the event filter does not claim it from the edits and no status
// text shows it.
constexpr auto ImportKey = Qt::CTRL | Qt::Key_I;
} // namespace

TfrmAlbum::TfrmAlbum(AppContext& context) : PersistentWindow(context, Placement::Maximised)
{
    FormatSettings::apply();
    setObjectName(QStringLiteral("TfrmAlbum"));
    setWindowTitle(QStringLiteral(" Pellicora 5.0 - Gestione album fotografico"));
    // Built before anything else, because every step below uses m_ui.
    m_ui = AlbumLayout::build(*this);
    m_ui.panInfo->setText(QStringLiteral("Pronto per archiviare una nuova scheda..."));

    // Each hover text from the layout is registered with the info bar.
    m_info = new InfoBar(*m_ui.panInfo);
    for (auto it = m_ui.statusTexts.cbegin(); it != m_ui.statusTexts.cend(); ++it)
        m_info->describe(*it.key(), *it);

    const auto& edits = CardForm::edits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // The index wraps around, so Return in the last of 12 edits (i = 11) goes to edit 0.
        QLineEdit* next = m_ui.edits[(i + 1) % edits.size()];
        // Installed on every edit for the shortcut claim; key presses are handled only for the
        // date edit.
        m_ui.edits[i]->installEventFilter(this);
        // In the date field Return is a key like any other.
        if (edits[i].field != SchedaField::Data)
            connect(m_ui.edits[i], &QLineEdit::returnPressed, this,
                    [next] { next->setFocus(Qt::TabFocusReason); });
    }
    // A click on btnFocus trims the title text in place.
    connect(m_ui.btnFocus, &QPushButton::clicked, this, [this] {
        QLineEdit* title = edit(SchedaField::Titolo);
        title->setText(TextRules::trimmed(title->text()));
    });

    using Move = AlbumAccess::Move;
    // Every handler runs inside ErrorReport::guarded, through onClick.
    onClick(EditorCommand::Nuovo, [this] { cmdNuovoClick(); });
    onClick(EditorCommand::Duplica, [this] { cmdDuplicaClick(); });
    onClick(EditorCommand::Salva, [this] { cmdSalvaClick(); });
    onClick(EditorCommand::Trova, [this] { openFindWindow(); });
    onClick(EditorCommand::File, [this] { openAttachFilesWindow(); });
    onClick(EditorCommand::Anteprima, [this] { openPrintPreview(); });
    onClick(EditorCommand::Stampa, [this] { openCardPrint(); });
    onClick(EditorCommand::Primo, [this] { browse(Move::First); });
    onClick(EditorCommand::Indietro, [this] { browse(Move::Previous); });
    onClick(EditorCommand::Avanti, [this] { browse(Move::Next); });
    onClick(EditorCommand::Ultimo, [this] { browse(Move::Last); });
    onClick(EditorCommand::Esporta, [this] { openExportWindow(); });
    onClick(EditorCommand::Slideshow, [this] { openSlideshow(); });
    onClick(EditorCommand::Guida,
            [this] { HelpWindow::open(*this, this->context(), HelpTopic::GestioneAlbum); });
    onClick(EditorCommand::Esci, [this] { close(); });
    onClick(EditorCommand::CaricaFoto, [this] { btnCaricaFotoClick(); });
    onClick(EditorCommand::SalvaFoto, [this] { btnSalvaFotoClick(); });
    onClick(EditorCommand::CancFoto, [this] { showPlaceholder(); });
    onClick(EditorCommand::ZoomFoto, [this] { btnZoomFotoClick(); });
    onClick(EditorCommand::Provini, [this] { openOverview(); });
    // Shortcuts click these buttons, so they run exactly the handlers bound above.
    addShortcuts();

    // Only files whose content is JPEG or BMP are accepted for dropping on the photo.
    auto* photoDrop = new FileDrop(*m_ui.imgFoto, isJpegOrBitmap);
    photoDrop->onDrop([this](const QString& path) {
        ErrorReport::guarded(this->context().dialogs, this, [this, path] { loadPhoto(path); });
    });
    // Folders are expanded to their pictures and the whole list is imported.
    photoDrop->onDropMany([this](const QStringList& paths) {
        ErrorReport::guarded(this->context().dialogs, this,
                             [this, paths] { importPhotos(filesAndFolderPictures(paths)); });
    });
}

void TfrmAlbum::addShortcuts()
{
    for (const EditorKey& key : EditorKeys::all())
        connect(new QShortcut(QKeySequence(key.keys), this), &QShortcut::activated,
                command(key.command), &QAbstractButton::click);
    connect(new QShortcut(QKeySequence(ImportKey), this), &QShortcut::activated, this, [this] {
        // Guarded the same way as the button handlers.
        ErrorReport::guarded(context().dialogs, this, [this] { chooseAndImportPhotos(); });
    });
}

void TfrmAlbum::setAlbum(const QString& filePath, const QString& albumName)
{
    // Every later album access uses this path and name. The card on screen is neither cleared nor
    // reloaded here.
    m_albumPath = filePath;
    m_albumName = albumName;
    m_ui.lblNome->setText(albumName);
}

QAbstractButton* TfrmAlbum::command(EditorCommand which) const
{
    return m_ui.commands[static_cast<std::size_t>(which)];
}

void TfrmAlbum::onClick(EditorCommand which, std::function<void()> handler)
{
    // The handler is moved into the lambda and run under ErrorReport::guarded on every click.
    connect(command(which), &QAbstractButton::clicked, this, [this, handler = std::move(handler)] {
        ErrorReport::guarded(context().dialogs, this, handler);
    });
}

void TfrmAlbum::showEvent(QShowEvent* event)
{
    // Every opening of the editor starts on an empty new card.
    if (!event->spontaneous())
        subPulisciScheda();
    QWidget::showEvent(event);
}

bool TfrmAlbum::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Left unclaimed, so that the editor's shortcuts win over an edit's own use of a
        // key (Ctrl+Home in an edit) and the date field never sees them as a key press.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // The keypad flag is dropped, so PageUp on the numeric keypad matches the plain PageUp
        // entry.
        const QKeyCombination pressed(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
        for (const EditorKey& shortcut : EditorKeys::all())
            if (shortcut.keys == pressed)
                return true;
    }
    // Only the date edit handles key presses here; the other edits treat keys normally.
    if (event->type() == QEvent::KeyPress && watched == edit(SchedaField::Data))
        return txtDataKeyDown(static_cast<const QKeyEvent&>(*event));
    return QWidget::eventFilter(watched, event);
}

bool TfrmAlbum::txtDataKeyDown(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // Backspace and Delete empty the whole date, since it is never typed.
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
        // Returning true keeps the key from the edit; the calendar decides the date instead.
        ErrorReport::guarded(context().dialogs, this, [this] { openDateImport(); });
        return true;
    }
}

void TfrmAlbum::subPulisciScheda()
{
    for (QLineEdit* field : m_ui.edits)
        field->clear();
    // m_scheda and m_storedRecord are left as they were; only the screen, the attachments and the
    // position are reset.
    m_attachments = {};
    showPlaceholder();
    // An empty position leaves the position label blank.
    setPosition(std::nullopt);
    edit(SchedaField::Titolo)->setFocus(Qt::OtherFocusReason);
}

void TfrmAlbum::cmdNuovoClick()
{
    // A failure while clearing the form is of no consequence to the user's data.
    try {
        subPulisciScheda();
    } catch (const std::exception& error) {
        qCInfo(lcEditor) << "clearing the card:" << error.what();
    }
}

void TfrmAlbum::cmdDuplicaClick()
{
    // Without a position there is no stored card to copy.
    if (!m_position) {
        context().dialogs.warning(
            this, QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                 "soltanto dopo che questa è stata inserita in archivio."));
        return;
    }
    // The texts stay on screen, but the attachments, the position and the photo are dropped.
    m_attachments = {};
    setPosition(std::nullopt);
    try {
        showPlaceholder();
        edit(SchedaField::Titolo)->setFocus(Qt::OtherFocusReason);
        context().dialogs.information(
            this, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                                 "corrente.\n\r\n\rAl termine premere Salva per inserire la "
                                 "scheda in archivio."));
    } catch (const std::exception& error) {
        reportAccessError(error);
    }
}

void TfrmAlbum::cmdSalvaClick()
{
    // No edit holds the focus while the card is taken from the screen.
    m_ui.btnFocus->setFocus(Qt::OtherFocusReason);
    const CardTexts texts = screenTexts();
    // On the first missing field, a warning is shown and that edit gets the focus; nothing is
    // saved.
    if (const auto missing = CardForm::firstMissing(texts)) {
        context().dialogs.warning(this, QString::fromUtf8(missing->warning));
        edit(missing->field)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // m_scheda takes the screen texts only after the check has passed.
    CardFields::fill(m_scheda, texts);
    // A stored photo this program cannot show stays as it is.
    const Photo photo = m_keepStoredPhoto ? Photo() : m_ui.imgFoto->photo();
    AlbumAccess::SaveStep step;
    try {
        // m_storedRecord goes in with the new card so that save can report Changed.
        step = AlbumAccess::save(m_albumPath, m_position, m_storedRecord, m_scheda, photo,
                                 {context().programFolder, m_albumName});
    } catch (const IoError& error) {
        reportAccessError(error);
        return;
    }
    // On Changed, the position and m_storedRecord stay as they were.
    if (step.outcome == AlbumAccess::SaveStep::Outcome::Changed) {
        context().dialogs.warning(this, QString::fromUtf8(changedElsewhere));
        return;
    }
    setPosition(step.position);
    // A photo that cannot be written is no failure of the save.
    if (!photo.isNull() && !step.photoStored)
        showPlaceholder();
    // The saved card becomes the reference for the next save.
    m_storedRecord = m_scheda;
    context().dialogs.information(
        this, step.outcome == AlbumAccess::SaveStep::Outcome::Appended
                  ? QStringLiteral("La scheda corrente è stata inserita in archivio.")
                  : QStringLiteral("Le modifiche apportate alla scheda corrente sono state "
                                   "salvate in archivio."));
}

void TfrmAlbum::browse(AlbumAccess::Move move)
{
    using Outcome = AlbumAccess::MoveStep::Outcome;
    AlbumAccess::MoveStep step;
    try {
        // move reads the target card into m_scheda and reports what to do.
        step = AlbumAccess::move(m_albumPath, move, m_position, m_scheda);
    } catch (const IoError& error) {
        reportAccessError(error);
        return;
    }
    switch (step.outcome) {
    case Outcome::Show:
        subMostraScheda(step.position);
        break;
    case Outcome::EmptyAlbum:
        // Only when move asks for it is the position cleared; otherwise the card on screen keeps
        // its number.
        if (step.clearPosition)
            setPosition(std::nullopt);
        context().dialogs.information(this, AlbumMessages::emptyAlbum());
        break;
    case Outcome::Stay:
        break;
    }
}

void TfrmAlbum::subMostraScheda(qint64 position)
{
    // The edits are filled from m_scheda in table order.
    const CardTexts texts = CardFields::texts(m_scheda);
    for (std::size_t i = 0; i < m_ui.edits.size(); ++i) {
        m_ui.edits[i]->setText(CardFields::at(texts, CardForm::edits()[i].field));
        m_ui.edits[i]->setCursorPosition(0); // a long text shows its beginning
    }
    m_attachments = CardForm::attachments(texts);
    // The card as read becomes the reference for the next save.
    m_storedRecord = m_scheda;
    setPosition(position);
    // subApriFoto reads *m_position, so the position must be set first.
    subApriFoto();
}

void TfrmAlbum::subApriFoto()
{
    // The photo file is found by program folder, album name and card position.
    const PhotoReader::Result stored =
        PhotoStore::readPhotoFile(context().programFolder, m_albumName, *m_position);
    // A picture that stands there but cannot be shown (too large, not decodable here) is the
    // photographer's own: saving the card must not put the placeholder in its place.
    const bool unshownPicture = stored.outcome == PhotoReader::Outcome::TooLarge ||
                                stored.outcome == PhotoReader::Outcome::Undecodable;
    // Assigned after showPhoto, which resets the flag. A photo that was not shown, or a stored
    // picture that could not be shown, keeps the stored file on save.
    m_keepStoredPhoto = !showPhoto(stored.photo) || unshownPicture;
}

bool TfrmAlbum::showPhoto(const Photo& photo)
{
    // Every new display resets the flag, so save writes whatever picture is now shown.
    m_keepStoredPhoto = false;
    // The placeholder from imgBianco is shown when photo has nothing to show.
    return m_ui.imgFoto->setPhotoOr(photo, m_ui.imgBianco->photo());
}

void TfrmAlbum::showPlaceholder()
{
    // A null photo makes showPhoto fall back to the placeholder.
    showPhoto({});
}

void TfrmAlbum::btnCaricaFotoClick()
{
    const QString path = context().dialogs.openFileName(
        this, {QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."),
               {QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"),
                QStringLiteral("Immagine Bitmap (*.bmp)")},
               {},
               {}});
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        loadPhoto(path);
}

void TfrmAlbum::loadPhoto(const QString& path)
{
    const Photo photo = Photo::fromFile(path);
    // The method stops here when the photo was not shown or is null.
    if (!showPhoto(photo) || photo.isNull())
        return;
    CardTexts texts = screenTexts();
    // Starting from the current screen texts, only empty fields are filled from the EXIF data.
    // Just the fields that fillEmpty returns are written back to their edits.
    const QList<SchedaField> filled =
        PhotoFacts::fillEmpty(texts, PhotoExif::read(photo.jpegBytes()));
    for (SchedaField field : filled) {
        edit(field)->setText(CardFields::at(texts, field));
        edit(field)->setCursorPosition(0);
    }
    if (!filled.isEmpty())
        m_info->announce(PhotoFacts::describe(filled));
}

void TfrmAlbum::chooseAndImportPhotos()
{
    const QString pictures =
        QStringLiteral("Immagini (%1)").arg(ImportOrder::picturePatterns().join(u' '));
    importPhotos(
        context().dialogs.openFileNames(this, {QStringLiteral("Importa foto come nuove schede"),
                                               {pictures, QStringLiteral("Tutti i file (*.*)")},
                                               {},
                                               {}}));
}

void TfrmAlbum::importPhotos(const QStringList& files)
{
    // A cancelled dialog gives an empty list.
    if (files.isEmpty())
        return;
    PhotoImport import(context().programFolder, m_albumPath, m_albumName);
    const PhotoImportRun::Result result =
        PhotoImportRun::run(*this, import, ImportOrder::byDateTaken(files));
    // The reason is logged and shown first; the summary below still counts the cards added before
    // the stop.
    if (result.stoppedBy) {
        qCInfo(lcEditor) << "import into" << m_albumPath << "stopped:" << *result.stoppedBy;
        context().dialogs.error(this, QStringLiteral("Attenzione: l'importazione delle foto si è "
                                                     "interrotta.\n\r\n\rMotivo: %1")
                                          .arg(*result.stoppedBy));
    }
    context().dialogs.information(this, PhotoImportRun::summary(result));
    // When any card was made, the first new card is shown.
    if (result.first > 0)
        showStoredCard(result.first);
}

void TfrmAlbum::showStoredCard(qint64 position)
{
    // Shown as browsing shows it; nothing is saved.
    try {
        // read fills m_scheda; on failure the screen is left as it was.
        AlbumAccess::read(m_albumPath, position, m_scheda);
    } catch (const IoError& error) {
        reportAccessError(error);
        return;
    }
    subMostraScheda(position);
}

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

void TfrmAlbum::btnZoomFotoClick()
{
    // The dialog lives on the stack until runModal returns.
    TfrmZoom zoom(this, context().screen, m_ui.imgFoto->photo());
    context().dialogs.runModal(zoom);
}

void TfrmAlbum::openFindWindow()
{
    TfrmTrovaAlbum window(this, context(), m_albumPath, Opener::Album);
    if (const auto found = window.run()) {
        // The card is shown as browsing shows it; nothing is saved.
        m_scheda = found->record;
        subMostraScheda(found->position);
    }
}

void TfrmAlbum::openOverview()
{
    // The current position goes in; a chosen position is read from the album and shown.
    TfrmProvini window(this, context(), m_albumPath, m_albumName, m_position);
    if (const auto position = window.run())
        showStoredCard(*position);
}

void TfrmAlbum::openAttachFilesWindow()
{
    TfrmAllegaCartella window(this, context(), Opener::Album, m_attachments);
    // Attachments change only when the window returns a list.
    if (const auto attachments = window.run())
        m_attachments = *attachments;
}

void TfrmAlbum::openPrintPreview()
{
    // Built from the screen texts, so unsaved edits appear in the preview.
    TfrmAnteprimaAlbum preview(this, context(), m_albumName, screenTexts(), m_ui.imgFoto->photo());
    context().dialogs.runModal(preview);
}

void TfrmAlbum::openCardPrint()
{
    TfrmStampaAlbum print(this, context(), m_albumName, screenTexts(), m_ui.imgFoto->photo());
    context().dialogs.runModal(print);
}

void TfrmAlbum::openExportWindow()
{
    TfrmExpAlbum window(this, context(), m_albumPath);
    context().dialogs.runModal(window);
}

void TfrmAlbum::openSlideshow()
{
    TfrmSlideshow_Album slideshow(this, context(), m_albumName, m_albumPath,
                                  std::make_unique<QtSlideTimer>());
    context().dialogs.runModal(slideshow);
}

void TfrmAlbum::openDateImport()
{
    // The calendar opens on today's date, and the chosen date is written in the short date format.
    TfrmCalendario calendar(this, context().dialogs, Opener::DataAlbum, QDate::currentDate());
    if (const auto date = calendar.run())
        edit(SchedaField::Data)->setText(FormatSettings::shortDate(*date));
}

void TfrmAlbum::reportAccessError(const std::exception& cause)
{
    // The cause goes to the log; the user sees the generic access message.
    qCInfo(lcEditor) << "album" << m_albumPath << "not reachable:" << cause.what();
    context().dialogs.error(this, AlbumMessages::accessError());
}

void TfrmAlbum::setPosition(AlbumAccess::Position position)
{
    m_position = position;
    // An empty position shows a blank label; the number is fitted to the label starting from the
    // position font.
    DesignedForm::setFittedText(*m_ui.lblPosizione,
                                position ? QString::number(*position) : QString(),
                                AlbumLayout::positionFont());
}

CardTexts TfrmAlbum::screenTexts() const
{
    CardTexts texts;
    // Each edit's text goes to its field in table order, and then the attachments are added.
    for (std::size_t i = 0; i < m_ui.edits.size(); ++i)
        CardFields::at(texts, CardForm::edits()[i].field) = m_ui.edits[i]->text();
    CardForm::setAttachments(texts, m_attachments);
    return texts;
}

QLineEdit* TfrmAlbum::edit(SchedaField field) const
{
    // A linear search in table order; null when no edit has that field.
    for (std::size_t i = 0; i < m_ui.edits.size(); ++i)
        if (CardForm::edits()[i].field == field)
            return m_ui.edits[i];
    return nullptr;
}
