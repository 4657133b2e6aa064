#pragma once

#include "editor/AlbumAccess.h"
#include "editor/AlbumLayout.h"
#include "editor/CardForm.h"
#include "storage/TScheda.h"

#include <QWidget>
#include <functional>

class Photo;
class WindowSet;
struct AppContext;

// The card editor: one card of the open album at a time, with its photo.
class TfrmAlbum : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmAlbum(WindowSet& windows);

    // Shows the window in its designed form (centred or maximised); its show handler runs.
    void present();

    // The open-album window's hand-over: the album file's full path and the album name
    // go into `lblFile` and `lblNome`.
    void setAlbum(const QString& filePath, const QString& albumName);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppContext& context() const;
    void onClick(const char* name, std::function<void()> handler);

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void browse(AlbumAccess::Move move);

    void btnCaricaFotoClick();
    void btnSalvaFotoClick();
    void btnZoomFotoClick();

    // Windows opened from the editor that are not part of it yet.
    void openFindWindow();
    void openAttachFilesWindow();
    void openPrintPreview();
    void openCardPrint();
    void openExportWindow();
    void openSlideshow();
    void openDateImport();

    bool txtDataKeyDown(const QKeyEvent& key);
    void subPulisciScheda();
    void subMostraScheda(int position);
    void subApriFoto();
    void subSalvaFoto();
    void showPhoto(const Photo& photo); // the placeholder when the photo is null
    void showPlaceholder();
    void reportAccessError();

    QString albumPath() const;
    QString albumName() const;
    QString position() const;
    CardTexts screenTexts() const;
    QLineEdit* edit(SchedaField field) const;

    WindowSet& m_windows;
    AlbumWidgets m_ui;
    TScheda m_scheda; // the card buffer: reads and saves go through it, it is never cleared
};
