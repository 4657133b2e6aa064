#pragma once

#include "editor/AlbumAccess.h"
#include "editor/CardForm.h"
#include "editor/ui/AlbumLayout.h"
#include "kit/PersistentWindow.h"
#include "storage/TScheda.h"

#include <functional>

class InfoBar;
class Photo;

// The card editor: one card of the open album at a time, with its photo.
class TfrmAlbum : public PersistentWindow
{
    Q_OBJECT

public:
    explicit TfrmAlbum(AppContext& context);

    // The album to work on: its file's full path and its name.
    void setAlbum(const QString& filePath, const QString& albumName);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* command(EditorCommand which) const;
    void onClick(EditorCommand which, std::function<void()> handler);

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void browse(AlbumAccess::Move move);

    void btnCaricaFotoClick();
    // Shows the picture of the file and fills the empty date and camera from its EXIF block.
    void loadPhoto(const QString& path);
    // Several photos become new cards at once, in the order they were taken; the editor
    // then shows the first new card as browsing to it would.
    void chooseAndImportPhotos();
    void importPhotos(const QStringList& files);
    // The stored card at position, read and shown as browsing shows it.
    void showStoredCard(qint64 position);
    void btnSalvaFotoClick();
    void btnZoomFotoClick();
    void openPrintPreview();
    void openCardPrint();

    // The card's attachments and its date, and a card found in the album, come back from
    // these dialogs.
    void openAttachFilesWindow();
    void openDateImport();
    void openFindWindow();
    void openOverview();

    // Windows of their own that the editor opens.
    void openExportWindow();
    void openSlideshow();

    void addShortcuts();
    bool txtDataKeyDown(const QKeyEvent& key);
    void subPulisciScheda();
    void subMostraScheda(qint64 position);
    void subApriFoto();
    // The placeholder when the photo is null or does not decode; false when it does not.
    bool showPhoto(const Photo& photo);
    void showPlaceholder();
    // Shows the access error; the cause goes to the log.
    void reportAccessError(const std::exception& cause);

    void setPosition(AlbumAccess::Position position);
    CardTexts screenTexts() const;
    QLineEdit* edit(SchedaField field) const;

    AlbumWidgets m_ui;
    InfoBar* m_info = nullptr; // the status line
    QString m_albumPath;
    QString m_albumName;
    AlbumAccess::Position m_position; // shown in lblPosizione
    CardForm::Attachments m_attachments;
    // The card's photo file holds a picture this program does not show (too large, or not
    // decodable): the placeholder on screen stands in for it, and saving the card leaves the
    // file alone.
    bool m_keepStoredPhoto = false;
    TScheda m_scheda; // the card buffer: reads and saves go through it, it is never cleared
    // The stored card on screen as the album held it when read or saved: a save over it
    // checks that nobody changed it meanwhile.
    TScheda m_storedRecord;
};
